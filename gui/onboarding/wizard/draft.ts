// The saved draft under `zelk:wizard:draft:v1`: typed values and the step, never the
// connections or keys.

import { DEFAULT_AVATAR_SEED, type AvatarStyle, type WizardState } from "./state";
import { defaultSeedFor } from "./avatar-seed";
import { LAST_STEP_INDEX } from "./steps";

export const DRAFT_KEY = "zelk:wizard:draft:v1";

export interface WizardDraft {
  currentStepIndex: number;
  intent?: string;
  intentDetail: string;
  projectName: string;
  userName: string;
  userTitle: string;
  ownerAvatarSeed: string;
  ownerAvatarStyle: AvatarStyle;
  operatingStyle?: string;
  savedAt: string;
}

export function draftOf(state: WizardState, now: Date): WizardDraft {
  return {
    currentStepIndex: state.stepIndex,
    intent: state.intent,
    intentDetail: state.intentDetail,
    projectName: state.projectName,
    userName: state.userName,
    userTitle: state.userTitle,
    ownerAvatarSeed: state.avatarSeed,
    ownerAvatarStyle: state.avatarStyle,
    operatingStyle: state.operatingStyle,
    savedAt: now.toISOString(),
  };
}

function text(value: unknown): string {
  return typeof value === "string" ? value : "";
}

function optionalText(value: unknown): string | undefined {
  return typeof value === "string" && value !== "" ? value : undefined;
}

/**
 * Reads a stored draft. Answers "invalid" for a text that is not a JSON object (the caller
 * removes it) and "none" when nothing is stored.
 */
export function parseDraft(stored: string | null): WizardDraft | "none" | "invalid" {
  if (stored === null) return "none";
  let raw: unknown;
  try {
    raw = JSON.parse(stored);
  } catch {
    return "invalid";
  }
  if (typeof raw !== "object" || raw === null || Array.isArray(raw)) return "invalid";
  const d = raw as Record<string, unknown>;
  const index =
    typeof d.currentStepIndex === "number" && Number.isFinite(d.currentStepIndex)
      ? Math.min(LAST_STEP_INDEX, Math.max(0, Math.trunc(d.currentStepIndex)))
      : 0;
  const userName = text(d.userName);
  const seed = optionalText(d.ownerAvatarSeed) ?? (userName ? defaultSeedFor(userName) : DEFAULT_AVATAR_SEED);
  return {
    currentStepIndex: index,
    intent: optionalText(d.intent),
    intentDetail: text(d.intentDetail),
    projectName: text(d.projectName),
    userName,
    userTitle: text(d.userTitle),
    ownerAvatarSeed: seed,
    ownerAvatarStyle: d.ownerAvatarStyle === "toon-head" ? "toon-head" : "pixel-art",
    operatingStyle: optionalText(d.operatingStyle),
    savedAt: text(d.savedAt),
  };
}
