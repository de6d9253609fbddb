import type { WizardAction } from "../wizard/reducer";
import type { WizardState } from "../wizard/state";
import type { StepNav } from "./step-frame";

/** What the controller hands every step screen. */
export interface StepProps {
  state: WizardState;
  dispatch(action: WizardAction): void;
  nav: StepNav;
}
