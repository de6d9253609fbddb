// The wizard's screen for one step: the step's own view with what it reads from the wizard's
// state and controller.

import type { Dispatch } from "react";
import type { ConnectionsAction, ConnectionsStepState } from "../connections/connections";
import { ConnectionsStep } from "../connections/connections-step";
import { isPetCareBeginner } from "../../core/planning/planner";
import type { PlannedAgent, SetupPlan } from "../../core/planning/records";
import { FactoryOnlineStep } from "../steps/factory-online-step";
import { HandoffStep } from "../steps/handoff-step";
import { IntentStep } from "../steps/intent-step";
import { OperatingStyleStep } from "../steps/operating-style-step";
import { ProjectNameStep } from "../steps/project-name-step";
import type { StepNav } from "../steps/step-frame";
import { TeamProposalStep } from "../steps/team-proposal-step";
import { TellUsMoreStep } from "../steps/tell-us-more-step";
import { WelcomeStep } from "../steps/welcome-step";
import { YourRoleStep } from "../steps/your-role-step";
import type { WizardAction } from "./reducer";
import type { WizardState } from "./state";
import type { StepId } from "./steps";

export interface WizardStepScreenProps {
  step: StepId;
  state: WizardState;
  dispatch: Dispatch<WizardAction>;
  nav: StepNav;
  team: PlannedAgent[];
  plan: SetupPlan | undefined;
  developer: boolean;
  /** The connections step's own state, kept by the wizard so that a reset clears it. */
  connStep: ConnectionsStepState;
  connDispatch: Dispatch<ConnectionsAction>;
  onRetryPlan: () => void;
  onRetryLaunch: () => void;
  toHandoff: () => void;
}

export function WizardStepScreen({
  step,
  state,
  dispatch,
  nav,
  team,
  plan,
  developer,
  connStep,
  connDispatch,
  onRetryPlan,
  onRetryLaunch,
  toHandoff,
}: WizardStepScreenProps) {
  const props = { state, dispatch, nav };
  let screen;
  switch (step) {
    case "welcome":
      screen = <WelcomeStep {...props} />;
      break;
    case "intent":
      screen = <IntentStep {...props} />;
      break;
    case "tell-us-more":
      screen = <TellUsMoreStep {...props} />;
      break;
    case "project-name":
      screen = <ProjectNameStep {...props} />;
      break;
    case "your-role":
      screen = <YourRoleStep {...props} />;
      break;
    case "operating-style":
      screen = <OperatingStyleStep {...props} />;
      break;
    case "connections":
      screen = (
        <ConnectionsStep
          {...props}
          step={connStep}
          stepDispatch={connDispatch}
          petCare={isPetCareBeginner(state.intentDetail, state.userTitle)}
        />
      );
      break;
    case "team-proposal":
      screen = (
        <TeamProposalStep
          nav={nav}
          team={team}
          waitingForPlan={!plan}
          planning={state.planning}
          planningError={state.planningError}
          onRetryPlan={onRetryPlan}
          firstSteps={plan ? plan.firstTasks.length : team.length}
          safetyStatus="Active"
          avatarStyle={state.avatarStyle}
          developer={developer}
          projectName={state.projectName}
          userName={state.userName}
        />
      );
      break;
    case "factory-online":
      screen = <FactoryOnlineStep team={team} projectName={state.projectName} onDone={toHandoff} />;
      break;
    case "handoff":
      screen = (
        <HandoffStep
          error={state.launchError}
          launching={state.launching}
          onBack={() => dispatch({ type: "back" })}
          onRetry={onRetryLaunch}
        />
      );
      break;
  }

  return screen;
}
