import { mergeClassNames } from "../wizard/kit";
import { TITLE_CHOICES } from "./catalogue";
import { StepFrame } from "./step-frame";
import { TextField } from "./text-field";
import type { StepProps } from "./step-props";

export function YourRoleStep({ state, dispatch, nav }: StepProps) {
  return (
    <StepFrame
      eyebrow="Start / Your role"
      title="How should ZELK refer to you?"
      subhead="You are in charge. Add the name and role your team should use for you."
      nav={nav}
      continueDisabled={state.userName.trim() === ""}
    >
      <TextField
        label="Your name"
        placeholder="First name"
        value={state.userName}
        onChange={(text) => dispatch({ type: "setUserName", text })}
      />
      <div className="wz-field">
        <div className="wz-field-label-row">
          <span className="wz-field-label">Your title</span>
          <span className="wz-field-optional">Choose one or enter your own</span>
        </div>
        <div className="wz-harness-grid">
          {TITLE_CHOICES.map((title) => (
            <button
              key={title}
              type="button"
              aria-pressed={state.userTitle === title}
              className={mergeClassNames("wz-harness-chip", state.userTitle === title && "selected")}
              onClick={() => dispatch({ type: "setUserTitle", text: title })}
            >
              {title}
            </button>
          ))}
        </div>
        <input
          aria-label="Custom title"
          placeholder="Custom title"
          value={TITLE_CHOICES.includes(state.userTitle) ? "" : state.userTitle}
          onChange={(e) => dispatch({ type: "setUserTitle", text: e.target.value })}
        />
      </div>
    </StepFrame>
  );
}
