import type { ReactNode } from "react";
import { enterContinues } from "./step-keys";

export interface StepNav {
  back(): void;
  save(): void;
  next(): void;
}

export interface StepFrameProps {
  eyebrow: string;
  title: string;
  subhead?: ReactNode;
  nav: StepNav;
  continueDisabled?: boolean;
  continueLabel?: string;
  /** Under the buttons, e.g. a planning error. */
  note?: ReactNode;
  children?: ReactNode;
}

/** The frame of every rail step: eyebrow, title, subhead, fields and the action row. */
export function StepFrame({ eyebrow, title, subhead, nav, continueDisabled, continueLabel, note, children }: StepFrameProps) {
  return (
    <div className="wz-content-inner">
      {/* Fixed under the title bar; the scroll area starts below it, so it covers nothing. */}
      <div className="wz-actions" data-layout-fixed="">
        <button type="button" className="wz-btn wz-btn-ghost" onClick={nav.back}>
          Back
        </button>
        <div className="wz-actions-right">
          <button type="button" className="wz-btn wz-btn-secondary" onClick={nav.save}>
            Save &amp; continue later
          </button>
          <button type="button" className="wz-btn wz-btn-primary" disabled={continueDisabled} onClick={nav.next}>
            {continueLabel ?? "Continue"}
          </button>
        </div>
      </div>
      <div className="wz-eyebrow rise rise-1">
        <span className="wz-pulse" aria-hidden="true" />
        {eyebrow}
      </div>
      <h1 className="wz-h1 rise rise-2" tabIndex={-1}>
        {title}
      </h1>
      {subhead ? <p className="wz-subhead rise rise-3">{subhead}</p> : null}
      <div
        className="fields rise rise-4"
        onKeyDown={(event) => {
          const press = {
            key: event.key,
            target: event.target,
            isComposing: event.nativeEvent.isComposing,
            defaultPrevented: event.defaultPrevented,
          };
          if (!enterContinues(press, !continueDisabled)) return;
          event.preventDefault();
          nav.next();
        }}
      >
        {children}
      </div>
      {note ? <div className="wz-setup-error">{note}</div> : null}
    </div>
  );
}
