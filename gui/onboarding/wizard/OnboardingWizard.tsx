import { useCallback, useEffect, useReducer, type CSSProperties } from "react";
import { connectionsOf, connectionsReducer, initialConnectionsState } from "../connections/connections";
import { ConnectionsStep } from "../connections/ConnectionsStep";
import { isPetCareBeginner } from "../../core/planning/planner";
import { clampTeaserWidth } from "../preview/preview-model";
import { PreviewPanel } from "../preview/PreviewPanel";
import { FactoryOnlineStep } from "../steps/FactoryOnlineStep";
import { HandoffStep } from "../steps/HandoffStep";
import { IntentStep } from "../steps/IntentStep";
import { OperatingStyleStep } from "../steps/OperatingStyleStep";
import { ProjectNameStep } from "../steps/ProjectNameStep";
import type { StepNav } from "../steps/StepFrame";
import { TeamProposalStep } from "../steps/TeamProposalStep";
import { TellUsMoreStep } from "../steps/TellUsMoreStep";
import { WelcomeStep } from "../steps/WelcomeStep";
import { YourRoleStep } from "../steps/YourRoleStep";
import { currentPlan, currentStep } from "./reducer";
import { FULL_SCREEN_STEPS, isDeveloperIntent } from "./steps";
import { useWizardController } from "./use-wizard-controller";
import { WizardRail, WizardTitleBar } from "./WizardChrome";

/** The setup wizard shown at /onboarding: a new owner's road to a launched project. */
export function OnboardingWizard() {
  const controller = useWizardController();
  const state = controller.getState();
  const dispatch = controller.dispatch;
  const step = currentStep(state);
  const developer = isDeveloperIntent(state.intent);
  const team = controller.team();
  const plan = currentPlan(state);

  const [connStep, connDispatch] = useReducer(connectionsReducer, undefined, initialConnectionsState);
  useEffect(() => connDispatch({ type: "reset" }), [state.resets]);
  useEffect(() => {
    const next = connectionsOf(connStep);
    const now = controller.getState().connections;
    if (JSON.stringify(next) !== JSON.stringify(now)) dispatch({ type: "setConnections", connections: next });
  }, [connStep, controller, dispatch]);

  const nav: StepNav = {
    back: () => dispatch({ type: "back" }),
    save: controller.saveDraft,
    next: () => void controller.continueFrom(),
  };
  const toHandoff = useCallback(() => dispatch({ type: "goTo", step: "handoff" }), [dispatch]);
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
          onRetryPlan={() => void controller.plan()}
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
          onRetry={() => void controller.launch()}
        />
      );
      break;
  }

  const fullScreen = FULL_SCREEN_STEPS.has(step);
  const teaserWidth = state.teaserWidth ? clampTeaserWidth(state.teaserWidth, window.innerWidth) : undefined;
  const style = teaserWidth ? ({ "--wz-teaser-width": `${teaserWidth}px` } as CSSProperties) : undefined;
  return (
    <div className="wizard" style={style} data-step={step}>
      <div className="wz-window">
        <WizardTitleBar />
        {fullScreen ? (
          <main className="wz-content">{screen}</main>
        ) : (
          <div className="wz-main">
            <WizardRail intent={state.intent} stepIndex={state.stepIndex} savedNotice={state.savedAt !== undefined} dispatch={dispatch} />
            <div className="wz-stage">
              <main className="wz-content">{screen}</main>
              <PreviewPanel
                step={step}
                intent={state.intent}
                team={team}
                projectName={state.projectName}
                detail={state.intentDetail}
                userName={state.userName}
                preview={state.preview}
                avatarStyle={state.avatarStyle}
                width={teaserWidth}
                onWidth={(width) => dispatch({ type: "setTeaserWidth", width })}
              />
            </div>
          </div>
        )}
      </div>
    </div>
  );
}
