import type { IntentId } from "../records";
import { calibrateExpertise } from "./calibrate";
import { DOMAIN_CONTEXTS } from "./domain-contexts";
import { INTENT_PHRASE_GROUPS } from "./intent-phrases";
import { anyTermMatches, containsAny } from "./match-term";
import { BEGINNER_PHRASES, YOUTH_TERMS } from "./vocabulary";

export const PET_CARE_CONTEXT = "local pet-care services";

/** The first domain context whose keywords appear in the text, or undefined. */
export function domainContextOf(text: string): string | undefined {
  const lower = text.toLowerCase();
  return DOMAIN_CONTEXTS.find((row) => anyTermMatches(lower, row.keywords))?.context;
}

/** Whether the wizard should switch on its guided, plain-language texts. */
export function needsBeginnerGuide(detail: string, title: string): boolean {
  if (detail.trim() === "" && title.trim() === "") return false;
  if (calibrateExpertise(detail, title).level !== "beginner") return false;
  const lowerDetail = detail.toLowerCase();
  return (
    anyTermMatches(lowerDetail, YOUTH_TERMS) ||
    anyTermMatches(title.toLowerCase(), YOUTH_TERMS) ||
    containsAny(lowerDetail, BEGINNER_PHRASES)
  );
}

/** A beginner describing a pet-care business: the wizard shows its worked example. */
export function isPetCareBeginner(detail: string, title: string): boolean {
  return needsBeginnerGuide(detail, title) && domainContextOf(detail) === PET_CARE_CONTEXT;
}

/** The intent a text implies by its phrasing, or undefined. */
export function inferIntentFromText(text: string): IntentId | undefined {
  const lower = text.toLowerCase();
  return INTENT_PHRASE_GROUPS.find((group) => containsAny(lower, group.phrases))?.intent;
}
