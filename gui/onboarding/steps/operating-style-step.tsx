import { isPetCareBeginner } from "../../core/planning/planner";
import { mergeClassNames } from "../wizard/kit";
import { OPERATING_STYLES } from "./catalogue";
import { StepFrame } from "./step-frame";
import type { StepProps } from "./step-props";

const GUIDE_CARDS = ["ZELK picks a small team", "Mirel keeps you in the loop", "ZELK helps protect the run"];

export function OperatingStyleStep({ state, dispatch, nav }: StepProps) {
  if (isPetCareBeginner(state.intentDetail, state.userTitle)) {
    const next = () => {
      if (!state.operatingStyle) dispatch({ type: "setStyle", style: "hands-on" });
      nav.next();
    };
    return (
      <StepFrame
        eyebrow="Start / How ZELK helps"
        title="Here is how this will work."
        subhead="Mirel, your Chief of Staff, keeps the helpers moving and brings the important choices back to you."
        nav={{ ...nav, next }}
      >
        <div className="wz-brief-summary">
          <div className="wz-field-label">Your project</div>
          <p>A summer dog-walking and pet-sitting business with neighbor outreach, scheduling, and a $1,000 goal.</p>
        </div>
        <div className="wz-beginner-guide-grid">
          {GUIDE_CARDS.map((c) => (
            <div key={c} className="wz-beginner-guide-card">
              {c}
            </div>
          ))}
        </div>
      </StepFrame>
    );
  }
  return (
    <StepFrame
      eyebrow="Start / Your style"
      title="How hands-on do you want to be?"
      subhead="Choose how close you want to stay to the work. You can change this later."
      nav={nav}
    >
      <div className="wz-notice mint">
        <span className="wz-notice-text">Mirel brings back decisions, blockers, and finished work in the style you choose.</span>
      </div>
      <div className="wz-style-options" role="radiogroup">
        {OPERATING_STYLES.map((s) => {
          const selected = state.operatingStyle === s.id;
          return (
            <button
              key={s.id}
              type="button"
              role="radio"
              aria-checked={selected}
              className={mergeClassNames("wz-style-option", selected && "selected")}
              onClick={() => dispatch({ type: "setStyle", style: s.id })}
            >
              <span className="wz-style-radio" aria-hidden="true" />
              <span className="wz-style-info">
                <span className="wz-style-name-row">
                  <span className="wz-style-name">{s.name}</span>
                  <span className={mergeClassNames("wz-style-tag", s.recommended && "recommended")}>{s.tag}</span>
                </span>
                <span className="wz-style-desc">{s.description}</span>
              </span>
              <span className="wz-style-vis" aria-hidden="true">
                {[1, 2, 3, 4, 5].map((n) => (
                  <span key={n} className={mergeClassNames("wz-bar-segment", n <= s.meter && "on")} />
                ))}
              </span>
            </button>
          );
        })}
      </div>
    </StepFrame>
  );
}
