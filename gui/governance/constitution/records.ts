// What the constitution page reads from the steward (snake_case, as the daemon sends it) and
// the page's own models of it, with the values shown before the live constitution loads.

export interface StewardSection {
  [member: string]: unknown;
}

export interface StewardConstitution {
  version?: number;
  hash?: string;
  previous_hash?: string;
  signed_by?: string;
  signed_at?: string;
  quorvant?: { created_at?: string; [member: string]: unknown };
  communication?: StewardSection;
  escalation?: StewardSection;
  operational?: StewardSection;
  [member: string]: unknown;
}

export interface ConstitutionVersion {
  version?: number;
  signed_at?: string;
  signed_by?: string;
  hash?: string;
}

export interface ComplianceReport {
  stale_conversations?: string[];
  unresolved_escalations?: string[];
  overloaded_agents?: string[];
  checked_at?: string;
}

export interface ConstitutionMeta {
  version: number;
  hash: string;
  previousHash: string;
  signedBy: string;
  signedAt: string;
  createdAt: string;
  amendments: number;
}

export interface ConstitutionRules {
  maxRoundsPerConversation: number;
  maxConcurrentPerAgent: number;
  allowCrossDepartmentDirect: boolean;
  loopThresholdRounds: number;
  autoEscalateOnLoop: boolean;
  autoEscalateOnAuthorityBreach: boolean;
  escalationTimeoutSeconds: number;
  /** Seconds; shown and entered in minutes. */
  staleConversationTimeout: number;
  requireOutcomeOnClose: boolean;
  maxOpenConversations: number;
  taskRetentionDays: number;
  memoryInheritance: boolean;
  commitmentCategories: readonly string[];
}

export type RuleField = Exclude<keyof ConstitutionRules, "commitmentCategories">;
export type RuleValue = number | boolean;

export interface ComplianceSummary {
  violations: string[];
  warnings: string[];
  checkedAt: string;
  totalChecks: number;
  passRate: number;
}

export interface AmendmentRecord {
  version: number;
  at: string;
  change: string;
  by: string;
  hash: string;
}

export interface PendingAmendment {
  field: RuleField;
  oldValue: RuleValue;
  newValue: RuleValue;
  description: string;
}

export interface AdvisorMessage {
  id: string;
  from: "advisor" | "owner";
  text: string;
  amendment?: { field: RuleField; description: string };
}

export const EMPTY_META: ConstitutionMeta = {
  version: 0,
  hash: "",
  previousHash: "",
  signedBy: "",
  signedAt: "",
  createdAt: "",
  amendments: 0,
};

export const COMMITMENT_CATEGORIES: readonly string[] = [
  "Scope change",
  "External communication",
  "Data deletion",
  "Legal filing",
  "Hiring / firing",
  "Third-party contract",
  "New integration",
];

export const DEFAULT_RULES: ConstitutionRules = {
  maxRoundsPerConversation: 25,
  maxConcurrentPerAgent: 3,
  allowCrossDepartmentDirect: false,
  loopThresholdRounds: 5,
  autoEscalateOnLoop: true,
  autoEscalateOnAuthorityBreach: true,
  escalationTimeoutSeconds: 300,
  staleConversationTimeout: 1800,
  requireOutcomeOnClose: true,
  maxOpenConversations: 20,
  taskRetentionDays: 90,
  memoryInheritance: true,
  commitmentCategories: COMMITMENT_CATEGORIES,
};

export const EMPTY_COMPLIANCE: ComplianceSummary = {
  violations: [],
  warnings: [],
  checkedAt: "",
  totalChecks: 0,
  passRate: 100,
};
