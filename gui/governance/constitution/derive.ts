// The page's models derived from the steward's records, and the small formatting rules the
// constitution page uses (signer, hashes, "minutes ago", the compliance badge).

import { isText } from "../../core/guards";
import {
  DEFAULT_RULES,
  type AmendmentRecord,
  type ComplianceReport,
  type ComplianceSummary,
  type ConstitutionMeta,
  type ConstitutionRules,
  type ConstitutionVersion,
  type StewardConstitution,
} from "./records";
import { RULE_DEFINITIONS, daemonValueOf } from "./rule-definitions";

const text = (value: unknown): string => (isText(value) ? value : "");

/** A hash with its "0x" prefix; an empty hash stays empty. */
export function withHexPrefix(hash: unknown): string {
  const value = text(hash);
  return value === "" || value.startsWith("0x") ? value : `0x${value}`;
}

/** Who signed: "not loaded" when nobody, ZELK for the trust layer's own signer. */
export function signerLabel(signer: unknown): string {
  const value = text(signer);
  if (value === "") return "not loaded";
  return value.toLowerCase() === "ulvek" ? "ZELK" : value;
}

export function shortenHash(hash?: unknown): string {
  const value = text(hash);
  return value.length <= 16 ? value : `${value.slice(0, 8)}…${value.slice(-6)}`;
}

/** Whole minutes since `time`: "<m>m ago", "<h>h ago", "<d>d ago"; "not loaded" without one. */
export function formatMinutesAgo(time: string | undefined | null, now: number): string {
  const at = time ? Date.parse(time) : Number.NaN;
  if (!Number.isFinite(at)) return "not loaded";
  const minutes = Math.max(0, Math.floor((now - at) / 60_000));
  if (minutes < 60) return `${minutes}m ago`;
  const hours = Math.floor(minutes / 60);
  if (hours < 24) return `${hours}h ago`;
  return `${Math.floor(hours / 24)}d ago`;
}

function versionOf(value: unknown): number {
  return typeof value === "number" && Number.isFinite(value) ? value : 0;
}

export function constitutionMetaFrom(raw: StewardConstitution): ConstitutionMeta {
  const version = versionOf(raw.version);
  return {
    version,
    hash: withHexPrefix(raw.hash),
    previousHash: withHexPrefix(raw.previous_hash),
    signedBy: signerLabel(raw.signed_by),
    signedAt: text(raw.signed_at),
    createdAt: text(raw.quorvant?.created_at),
    amendments: Math.max(0, version - 1),
  };
}

/** The defaults, overwritten by each daemon member the constitution holds with the right type. */
export function constitutionRulesFrom(raw: StewardConstitution): ConstitutionRules {
  const rules: ConstitutionRules = { ...DEFAULT_RULES };
  for (const definition of RULE_DEFINITIONS) {
    const value = daemonValueOf(raw, definition);
    if (value !== undefined) (rules as unknown as Record<string, unknown>)[definition.field] = value;
  }
  return rules;
}

export function amendmentHistoryFrom(list: readonly ConstitutionVersion[]): AmendmentRecord[] {
  return list
    .filter((entry): entry is ConstitutionVersion => typeof entry === "object" && entry !== null)
    .map((entry) => ({ entry, version: versionOf(entry.version) }))
    .sort((a, b) => b.version - a.version)
    .map(({ entry, version }, index) => ({
      version,
      at: text(entry.signed_at),
      change: index === 0 ? "Current constitution signed" : `Constitution v${version} in hash chain`,
      by: signerLabel(entry.signed_by),
      hash: withHexPrefix(entry.hash),
    }));
}

const list = (value: unknown): string[] => (Array.isArray(value) ? value.filter(isText) : []);

export function complianceSummaryFrom(report: ComplianceReport): ComplianceSummary {
  const checks = [
    list(report.stale_conversations).map((id) => `Conversation ${id} is stale.`),
    list(report.unresolved_escalations).map((id) => `Conversation ${id} has an unresolved escalation.`),
    list(report.overloaded_agents).map((id) => `Agent ${id} is over the concurrent conversation limit.`),
  ];
  const passed = checks.filter((found) => found.length === 0).length;
  return {
    violations: [],
    warnings: checks.flat(),
    checkedAt: text(report.checked_at),
    totalChecks: checks.length,
    passRate: Math.round((passed / checks.length) * 1000) / 10,
  };
}

export type ComplianceState = "red" | "yellow" | "green";

export function complianceState(summary: ComplianceSummary): ComplianceState {
  if (summary.violations.length > 0) return "red";
  if (summary.warnings.length > 0) return "yellow";
  return "green";
}

/** The header's badge, with the real number of warnings. */
export function complianceBadge(summary: ComplianceSummary): string {
  switch (complianceState(summary)) {
    case "red":
      return "violations";
    case "yellow":
      return summary.warnings.length === 1 ? "1 warning" : `${summary.warnings.length} warnings`;
    default:
      return "compliant";
  }
}
