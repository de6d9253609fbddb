import { BrandLockup, mergeClassNames } from "./kit";
import type { WizardAction } from "./reducer";
import { buildRail } from "./steps";

export function WizardTitleBar() {
  return (
    <header className="wz-titlebar">
      <div className="wz-traffic-lights" aria-hidden="true">
        <span />
        <span />
        <span />
      </div>
      <div className="wz-titlebar-meta">
        <span className="wz-titlebar-zelk">ZELK</span>
        <span className="wz-titlebar-ulvek">POWERED BY ZELK</span>
        <span className="wz-titlebar-trust">THE TRUST LAYER FOR AUTONOMOUS SYSTEMS</span>
        <span className="wz-step-time">v0.2.1-b6</span>
      </div>
    </header>
  );
}

export interface WizardRailProps {
  intent?: string;
  stepIndex: number;
  savedNotice: boolean;
  dispatch(action: WizardAction): void;
}

/** The step rail: progress, phases and steps; done steps lead back. */
export function WizardRail({ intent, stepIndex, savedNotice, dispatch }: WizardRailProps) {
  const rail = buildRail(intent, stepIndex);
  return (
    <nav className="wz-sidebar" aria-label="Setup steps">
      <div className="wz-sidebar-zelk">
        <span className="wz-sidebar-brand">
          <BrandLockup size="sm" />
        </span>
        <div className="wz-sidebar-progress-label">{rail.progressLabel}</div>
      </div>
      {rail.phases.map((phase) => (
        <div key={phase.phase} className={mergeClassNames("wz-phase", phase.current && "current", phase.done && "done")}>
          <div className="wz-phase-title">{phase.phase}</div>
          <ol className="wz-step-list">
            {phase.steps.map((s) => (
              <li key={s.id}>
                <button
                  type="button"
                  className={mergeClassNames("wz-step", s.current && "current", s.done && "done clickable")}
                  aria-current={s.current ? "step" : undefined}
                  disabled={!s.done}
                  onClick={() => s.done && dispatch({ type: "goTo", step: s.id })}
                >
                  <span className="dot" aria-hidden="true" />
                  <span className="label">{s.label}</span>
                </button>
              </li>
            ))}
          </ol>
        </div>
      ))}
      {savedNotice ? (
        <div className="wz-notice mint" role="status">
          <span className="wz-notice-text">Draft saved</span>
        </div>
      ) : null}
      {intent === "developer" ? null : (
        <button type="button" className="wz-sidebar-dev-switch" onClick={() => dispatch({ type: "developerLane" })}>
          <span className="wz-sidebar-dev-q">Developer?</span>
          <span className="wz-sidebar-dev-main">Bring your own stack</span>
        </button>
      )}
    </nav>
  );
}
