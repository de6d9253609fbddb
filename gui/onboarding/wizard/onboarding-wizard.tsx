import { useCallback, useEffect, useReducer, useRef, type CSSProperties } from "react";
import { connectionsOf, connectionsReducer, initialConnectionsState } from "../connections/connections";
import { clampTeaserWidth } from "../preview/preview-model";
import { PreviewPanel } from "../preview/preview-panel";
import type { StepNav } from "../steps/step-frame";
import { focusStepStart } from "../steps/step-keys";
import { currentPlan, currentStep } from "./reducer";
import { FULL_SCREEN_STEPS, isDeveloperIntent } from "./steps";
import { useWizardController } from "./use-wizard-controller";
import { WizardRail, WizardTitleBar } from "./wizard-chrome";
import { WizardStepScreen } from "./wizard-step-screen";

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
  // A new step takes the focus (the one before it has gone from the page with its buttons).
  const content = useRef<HTMLElement>(null);
  const shownStep = useRef(step);
  useEffect(() => {
    if (shownStep.current === step) return;
    shownStep.current = step;
    focusStepStart(content.current);
  }, [step]);

  const toHandoff = useCallback(() => dispatch({ type: "goTo", step: "handoff" }), [dispatch]);

  const screen = (
    <WizardStepScreen
      step={step}
      state={state}
      dispatch={dispatch}
      nav={nav}
      team={team}
      plan={plan}
      developer={developer}
      connStep={connStep}
      connDispatch={connDispatch}
      onRetryPlan={() => void controller.plan()}
      onRetryLaunch={() => void controller.launch()}
      toHandoff={toHandoff}
    />
  );

  const fullScreen = FULL_SCREEN_STEPS.has(step);
  const teaserWidth = state.teaserWidth ? clampTeaserWidth(state.teaserWidth, window.innerWidth) : undefined;
  const style = teaserWidth ? ({ "--wz-teaser-width": `${teaserWidth}px` } as CSSProperties) : undefined;
  return (
    <div className="wizard" style={style} data-step={step}>
      <div className="wz-window">
        <WizardTitleBar />
        {fullScreen ? (
          <main ref={content} className="wz-content">
            {screen}
          </main>
        ) : (
          <div className="wz-main">
            <WizardRail intent={state.intent} stepIndex={state.stepIndex} savedNotice={state.savedAt !== undefined} dispatch={dispatch} />
            <div className="wz-stage">
              <main ref={content} className="wz-content">
                {screen}
              </main>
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
