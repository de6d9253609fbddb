// Proposing and authorizing an amendment: one rule changes, exactly one section of the live
// constitution goes to the steward, and the signed reply replaces what the page shows.

import { withHexPrefix } from "./derive";
import type { AmendmentRecord, ConstitutionRules, PendingAmendment, RuleField, RuleValue, StewardConstitution } from "./records";
import { ruleDefinition, shownValue, type NumberDefinition, type SwitchDefinition } from "./rule-definitions";
import { ADVISOR_TEXTS } from "./texts";

/**
 * The amendment a number field proposes for what the owner typed, or null (the field then
 * shows its old value again): only a whole number above 0 that differs from the current one.
 */
export function proposeNumber(rules: ConstitutionRules, field: RuleField, typed: string): PendingAmendment | null {
  const definition = ruleDefinition(field);
  if (definition.kind !== "number") return null;
  const trimmed = typed.trim();
  const entered = trimmed === "" ? Number.NaN : Number(trimmed);
  if (!Number.isSafeInteger(entered) || entered <= 0) return null;
  const current = shownValue(rules, definition);
  if (entered === current) return null;
  return {
    field,
    oldValue: rules[field] as number,
    newValue: definition.minutes ? entered * 60 : entered,
    description: definition.change(current, entered),
  };
}

/** A switch proposes its opposite value at once. */
export function proposeSwitch(rules: ConstitutionRules, field: RuleField): PendingAmendment | null {
  const definition = ruleDefinition(field);
  if (definition.kind !== "switch") return null;
  const current = rules[field] as boolean;
  return { field, oldValue: current, newValue: !current, description: current ? definition.disabled : definition.enabled };
}

/** A number rule's definition, for views that know they hold one. */
export const numberDefinition = (field: RuleField) => ruleDefinition(field) as NumberDefinition;
export const switchDefinition = (field: RuleField) => ruleDefinition(field) as SwitchDefinition;

/**
 * The body of the update: one member, the section that holds the field, with the current
 * section's members and that one replaced. Null for a setting the live constitution cannot hold.
 */
export function buildSectionUpdate(raw: StewardConstitution, field: RuleField, value: RuleValue): Record<string, unknown> | null {
  const definition = ruleDefinition(field);
  if (!definition.daemon) return null;
  const { section, member } = definition.daemon;
  const current = typeof raw[section] === "object" && raw[section] !== null ? raw[section] : {};
  return { [section]: { ...current, [member]: definition.kind === "number" ? Number(value) : Boolean(value) } };
}

export type AuthorizeOutcome =
  { kind: "signed"; constitution: StewardConstitution; record: AmendmentRecord; text: string } | { kind: "dropped"; text: string };

export interface AuthorizeInputs {
  raw: StewardConstitution | null;
  amendment: PendingAmendment;
  ownerName: string;
  post(route: string, body: unknown): Promise<unknown>;
}

/** Sends the amendment; whatever happens the pending amendment is dropped afterwards. */
export async function authorizeAmendment({ raw, amendment, ownerName, post }: AuthorizeInputs): Promise<AuthorizeOutcome> {
  if (!raw) return { kind: "dropped", text: ADVISOR_TEXTS.notLoaded };
  const body = buildSectionUpdate(raw, amendment.field, amendment.newValue);
  if (!body) return { kind: "dropped", text: ADVISOR_TEXTS.noWritePath };
  let reply: unknown;
  try {
    reply = await post("steward/constitution/update", body);
  } catch {
    return { kind: "dropped", text: ADVISOR_TEXTS.failed };
  }
  // A reply that is not a constitution cannot be shown as the signed one.
  if (typeof reply !== "object" || reply === null || Array.isArray(reply)) return { kind: "dropped", text: ADVISOR_TEXTS.failed };
  const constitution = reply as StewardConstitution;
  const version = typeof constitution.version === "number" ? constitution.version : 0;
  const record: AmendmentRecord = {
    version,
    at: typeof constitution.signed_at === "string" ? constitution.signed_at : "",
    change: amendment.description,
    by: ownerName.trim() || "CEO",
    hash: withHexPrefix(constitution.hash),
  };
  return { kind: "signed", constitution, record, text: ADVISOR_TEXTS.authorized(version, amendment.description) };
}

/** The history with a new record on top, replacing any entry of the same version. */
export function withRecord(history: readonly AmendmentRecord[], record: AmendmentRecord): AmendmentRecord[] {
  return [record, ...history.filter((entry) => entry.version !== record.version)];
}
