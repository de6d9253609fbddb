// The wizard's transitions as one pure reducer. After every action the state is settled:
// the developer track gets the "peer" style when none is chosen, and a kept plan or preview
// whose signature no longer matches the inputs is dropped.

import type { SetupPlan } from "../../core/planning/records";
import { chosenSeed, seedAfterRename } from "./avatar-seed";
import type { WizardDraft } from "./draft";
import { planSignature, previewSignature } from "./signatures";
import { emptyConnections, type AvatarStyle, type Connections, type PreviewReply, type WizardState } from "./state";
import { indexOfStep, isDeveloperIntent, LAST_STEP_INDEX, stepIdAt, type StepId } from "./steps";

export type WizardAction =
  | { type: "next" }
  | { type: "back" }
  | { type: "goTo"; step: StepId }
  | { type: "chooseIntent"; intent: string }
  | { type: "setFreeText"; text: string }
  | { type: "developerLane" }
  | { type: "backToGuided" }
  | { type: "setDetail"; text: string }
  | { type: "setProjectName"; text: string }
  | { type: "setUserName"; text: string }
  | { type: "setUserTitle"; text: string }
  | { type: "setStyle"; style: string }
  | { type: "chooseAvatar"; seed: string; style: AvatarStyle }
  | { type: "setConnections"; connections: Connections }
  | { type: "restoreDraft"; draft: WizardDraft }
  | { type: "planStarted" }
  | { type: "planKept"; plan: SetupPlan; signature: string }
  | { type: "planFinished" }
  | { type: "previewKept"; preview: PreviewReply; signature: string }
  | { type: "launchStarted" }
  | { type: "launchFailed"; error: string }
  | { type: "launchFinished" }
  | { type: "saved"; at: string }
  | { type: "savedCleared" }
  | { type: "setTeaserWidth"; width: number };

export function currentStep(state: WizardState): StepId {
  return stepIdAt(state.stepIndex);
}

/** Continue's target: the standard order, with the developer track's own detours. */
export function nextStepOf(step: StepId, developer: boolean): StepId {
  if (developer && step === "project-name") return "your-role";
  if (developer && step === "your-role") return "team-proposal";
  return stepIdAt(indexOfStep(step) + 1);
}

export function backStepOf(step: StepId, developer: boolean): StepId {
  if (developer) {
    if (step === "connections") return "intent";
    if (step === "team-proposal") return "connections";
    if (step === "project-name") return "connections";
    if (step === "your-role") return "project-name";
  }
  return stepIdAt(indexOfStep(step) - 1);
}

/** Drops plan, preview and connections; detail and project name only when asked. */
function reset(state: WizardState, keepTexts: boolean): WizardState {
  return {
    ...state,
    intentDetail: keepTexts ? state.intentDetail : "",
    projectName: keepTexts ? state.projectName : "",
    plan: undefined,
    planSignature: undefined,
    planningError: undefined,
    preview: undefined,
    previewSignature: undefined,
    connections: emptyConnections(),
    resets: state.resets + 1,
  };
}

function goTo(state: WizardState, step: StepId): WizardState {
  return { ...state, stepIndex: indexOfStep(step) };
}

function chooseIntent(state: WizardState, intent: string): WizardState {
  const switching = isDeveloperIntent(state.intent) !== isDeveloperIntent(intent);
  return { ...(switching ? reset(state, false) : state), intent };
}

function transition(state: WizardState, action: WizardAction): WizardState {
  const developer = isDeveloperIntent(state.intent);
  const step = currentStep(state);
  switch (action.type) {
    case "next":
      return goTo(state, nextStepOf(step, developer));
    case "back":
      return goTo(state, backStepOf(step, developer));
    case "goTo":
      return goTo(state, action.step);
    case "chooseIntent":
      return chooseIntent(state, action.intent);
    case "setFreeText": {
      const chosen = action.text.trim() !== "" && state.intent !== "other" ? chooseIntent(state, "other") : state;
      return { ...chosen, intentDetail: action.text };
    }
    case "developerLane": {
      const base = developer ? state : reset(state, true);
      return goTo({ ...base, intent: "developer", operatingStyle: base.operatingStyle ?? "peer" }, "connections");
    }
    case "backToGuided":
      return goTo({ ...reset(state, true), intent: undefined, operatingStyle: undefined }, "intent");
    case "setDetail":
      return { ...state, intentDetail: action.text };
    case "setProjectName":
      return { ...state, projectName: action.text };
    case "setUserName":
      return {
        ...state,
        userName: action.text,
        avatarSeed: seedAfterRename(state.avatarSeed, state.userName, action.text),
      };
    case "setUserTitle":
      return { ...state, userTitle: action.text };
    case "setStyle":
      return { ...state, operatingStyle: action.style };
    case "chooseAvatar":
      return { ...state, avatarSeed: chosenSeed(action.seed, state.userName), avatarStyle: action.style };
    case "setConnections":
      return { ...state, connections: action.connections };
    case "restoreDraft": {
      const d = action.draft;
      return {
        ...state,
        stepIndex: Math.min(LAST_STEP_INDEX, Math.max(0, d.currentStepIndex)),
        intent: d.intent,
        intentDetail: d.intentDetail,
        projectName: d.projectName,
        userName: d.userName,
        userTitle: d.userTitle,
        avatarSeed: d.ownerAvatarSeed,
        avatarStyle: d.ownerAvatarStyle,
        operatingStyle: d.operatingStyle,
      };
    }
    case "planStarted":
      return { ...state, planning: true, planningError: undefined };
    case "planKept":
      return { ...state, plan: action.plan, planSignature: action.signature };
    case "planFinished":
      return { ...state, planning: false };
    case "previewKept":
      return { ...state, preview: action.preview, previewSignature: action.signature };
    case "launchStarted":
      return { ...state, launching: true, launchError: undefined };
    case "launchFailed":
      return { ...state, launching: false, launchError: action.error };
    case "launchFinished":
      return { ...state, launching: false };
    case "saved":
      return { ...state, savedAt: action.at };
    case "savedCleared":
      return { ...state, savedAt: undefined };
    case "setTeaserWidth":
      return { ...state, teaserWidth: action.width };
  }
}

function settle(state: WizardState): WizardState {
  let next = state;
  if (isDeveloperIntent(next.intent) && !next.operatingStyle) next = { ...next, operatingStyle: "peer" };
  if (next.plan !== undefined && next.planSignature !== planSignature(next)) {
    next = { ...next, plan: undefined, planSignature: undefined, planningError: undefined };
  }
  if (next.preview !== undefined && next.previewSignature !== previewSignature(next)) {
    next = { ...next, preview: undefined, previewSignature: undefined };
  }
  return next;
}

export function wizardReducer(state: WizardState, action: WizardAction): WizardState {
  return settle(transition(state, action));
}

/** The kept plan when it was made for the current inputs. */
export function currentPlan(state: WizardState): SetupPlan | undefined {
  return state.plan !== undefined && state.planSignature === planSignature(state) ? state.plan : undefined;
}
