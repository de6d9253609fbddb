// The tunable rules of the constitution, once: the label the page shows, whether it is a number
// or a switch, where the steward keeps it (none for the settings the page alone holds), and
// the description an amendment of it carries.

import type { ConstitutionRules, RuleField, RuleValue, StewardConstitution } from "./records";

export type SectionName = "communication" | "escalation" | "operational";

interface BaseDefinition {
  field: RuleField;
  label: string;
  /** The steward's section and member; absent when the live constitution has no place for it. */
  daemon?: { section: SectionName; member: string };
}

export interface NumberDefinition extends BaseDefinition {
  kind: "number";
  /** Kept in seconds, shown and entered in minutes. */
  minutes?: boolean;
  change(from: number, to: number): string;
}

export interface SwitchDefinition extends BaseDefinition {
  kind: "switch";
  enabled: string;
  disabled: string;
}

export type RuleDefinition = NumberDefinition | SwitchDefinition;

export const RULE_DEFINITIONS: readonly RuleDefinition[] = [
  {
    field: "maxRoundsPerConversation",
    label: "Max rounds per conversation",
    kind: "number",
    daemon: { section: "communication", member: "max_rounds_per_conversation" },
    change: (from, to) => `Changed max conversation rounds from ${from} to ${to}`,
  },
  {
    field: "maxConcurrentPerAgent",
    label: "Max concurrent per agent",
    kind: "number",
    daemon: { section: "communication", member: "max_concurrent_conversations_per_agent" },
    change: (from, to) => `Changed max concurrent conversations per agent from ${from} to ${to}`,
  },
  {
    field: "allowCrossDepartmentDirect",
    label: "Allow cross-department direct",
    kind: "switch",
    daemon: { section: "communication", member: "allow_cross_department_direct" },
    enabled: "Enabled cross-department direct messaging",
    disabled: "Disabled cross-department direct messaging",
  },
  {
    field: "loopThresholdRounds",
    label: "Loop threshold (rounds)",
    kind: "number",
    daemon: { section: "escalation", member: "loop_threshold_rounds" },
    change: (from, to) => `Changed loop escalation threshold from ${from} to ${to} rounds`,
  },
  {
    field: "autoEscalateOnLoop",
    label: "Auto-escalate on loop",
    kind: "switch",
    daemon: { section: "escalation", member: "auto_escalate_on_loop" },
    enabled: "Enabled auto-escalation on conversation loops",
    disabled: "Disabled auto-escalation on conversation loops",
  },
  {
    field: "autoEscalateOnAuthorityBreach",
    label: "Auto-escalate on authority breach",
    kind: "switch",
    daemon: { section: "escalation", member: "auto_escalate_on_authority_breach" },
    enabled: "Enabled auto-escalation on authority breach",
    disabled: "Disabled auto-escalation on authority breach",
  },
  {
    field: "escalationTimeoutSeconds",
    label: "Escalation timeout (seconds)",
    kind: "number",
    daemon: { section: "escalation", member: "escalation_timeout_seconds" },
    change: (from, to) => `Changed escalation timeout from ${from}s to ${to}s`,
  },
  {
    field: "staleConversationTimeout",
    label: "Stale timeout (minutes)",
    kind: "number",
    minutes: true,
    daemon: { section: "operational", member: "stale_conversation_timeout_seconds" },
    change: (from, to) => `Changed stale conversation timeout from ${from} to ${to} minutes`,
  },
  {
    field: "requireOutcomeOnClose",
    label: "Require outcome on close",
    kind: "switch",
    daemon: { section: "operational", member: "require_outcome_on_close" },
    enabled: "Enabled outcome requirement on conversation close",
    disabled: "Disabled outcome requirement on conversation close",
  },
  {
    field: "maxOpenConversations",
    label: "Max open conversations",
    kind: "number",
    daemon: { section: "operational", member: "max_open_conversations_per_quorvant" },
    change: (from, to) => `Changed max open conversations from ${from} to ${to}`,
  },
  {
    field: "taskRetentionDays",
    label: "Task retention (days)",
    kind: "number",
    change: (from, to) => `Changed task retention from ${from} to ${to} days`,
  },
  {
    field: "memoryInheritance",
    label: "Memory inheritance on swap",
    kind: "switch",
    enabled: "Enabled memory inheritance on agent swap",
    disabled: "Disabled memory inheritance on agent swap",
  },
];

const BY_FIELD = new Map<RuleField, RuleDefinition>(RULE_DEFINITIONS.map((definition) => [definition.field, definition]));

export function ruleDefinition(field: RuleField): RuleDefinition {
  const definition = BY_FIELD.get(field);
  if (!definition) throw new Error(`no rule ${field}`);
  return definition;
}

/** The daemon's value of a rule when the constitution holds one of the right type. */
export function daemonValueOf(raw: StewardConstitution, definition: RuleDefinition): RuleValue | undefined {
  if (!definition.daemon) return undefined;
  const section = raw[definition.daemon.section];
  if (typeof section !== "object" || section === null) return undefined;
  const value = (section as Record<string, unknown>)[definition.daemon.member];
  if (definition.kind === "switch") return typeof value === "boolean" ? value : undefined;
  return typeof value === "number" && Number.isFinite(value) ? value : undefined;
}

/** The value as the page shows it: minutes for the stale timeout, the rule's own unit otherwise. */
export function shownValue(rules: ConstitutionRules, definition: NumberDefinition): number {
  const value = rules[definition.field] as number;
  return definition.minutes ? Math.round((value / 60) * 100) / 100 : value;
}
