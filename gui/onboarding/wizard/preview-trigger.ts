// When the wizard asks `wizard/preview`: not on the developer track, and only once the
// owner has written enough (more is needed past the intent step) or named the project.

import type { StepId } from "./steps";

export const PREVIEW_DEBOUNCE_MS = 900;
const INTENT_STEP_THRESHOLD = 16;
const LATER_STEP_THRESHOLD = 48;
const PROJECT_NAME_THRESHOLD = 3;

export function shouldRequestPreview(input: { step: StepId; intent?: string; detail: string; projectName: string }): boolean {
  if (input.intent === "developer") return false;
  const threshold = input.step === "intent" ? INTENT_STEP_THRESHOLD : LATER_STEP_THRESHOLD;
  return input.detail.trim().length >= threshold || input.projectName.trim().length >= PROJECT_NAME_THRESHOLD;
}
