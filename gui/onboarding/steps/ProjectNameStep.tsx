import { StepFrame } from "./StepFrame";
import type { StepProps } from "./step-props";

export function ProjectNameStep({ state, dispatch, nav }: StepProps) {
  return (
    <StepFrame
      eyebrow="Start / Name it"
      title="Give it a name."
      subhead="This is what you will see in the dashboard and on saved work. Pick something you will recognize later."
      nav={nav}
      continueDisabled={state.projectName.trim() === ""}
    >
      <label className="wz-field">
        <span className="wz-field-label">Project name</span>
        <input
          className="wz-textarea"
          placeholder="Candle Co., Side Project Alpha, My First App"
          value={state.projectName}
          onChange={(e) => dispatch({ type: "setProjectName", text: e.target.value })}
        />
        <span className="wz-field-optional">You can rename it later.</span>
      </label>
    </StepFrame>
  );
}
