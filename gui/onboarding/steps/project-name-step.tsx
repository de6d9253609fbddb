import { StepFrame } from "./step-frame";
import { TextField } from "./text-field";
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
      <TextField
        label="Project name"
        placeholder="Candle Co., Side Project Alpha, My First App"
        note="You can rename it later."
        value={state.projectName}
        onChange={(text) => dispatch({ type: "setProjectName", text })}
      />
    </StepFrame>
  );
}
