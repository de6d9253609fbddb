// The trust centre's figures, computed from the dashboard's trust profiles and the store's
// personas, audit list and settings on every rendering.

import { isNumber } from "../../core/guards";
import type { AuditEntry, ControlRoomSettings, Persona, UlvekBand } from "../../core/store/records";
import { bandOfDriftScore, type DriftBand } from "../../core/tables/drift";
import type { HealthState } from "../../core/tables/health";
import { healthTone, orgHealth, type HealthTone } from "../../core/tables/team-health";
import type { ScopeViolation } from "./signed-actions-panel";
import type { AgentTrustProfile } from "../../core/tables/trust-profiles";

const countOf = (value: unknown): number => (isNumber(value) ? value : 0);

export function criticalProfiles(profiles: readonly AgentTrustProfile[]): AgentTrustProfile[] {
  return profiles.filter((p) => p.status === "critical");
}

/** Alerts of the profiles that are critical or on alert. */
export function activeAlertsOf(profiles: readonly AgentTrustProfile[]): number {
  return profiles.filter((p) => p.status === "critical" || p.status === "alert").reduce((n, p) => n + countOf(p.activeAlerts), 0);
}

export function totalObservationsOf(profiles: readonly AgentTrustProfile[]): number {
  return profiles.reduce((n, p) => n + countOf(p.totalObservations), 0);
}

export function peerReportTotal(profiles: readonly AgentTrustProfile[]): number {
  return profiles.reduce((n, p) => n + countOf(p.peerReportsFiled) + countOf(p.peerReportsReceived), 0);
}

export function signedEntriesOf(audit: readonly AuditEntry[]): AuditEntry[] {
  return audit.filter((entry) => !!entry.signature);
}

/** Who an audit entry names: the persona's name, else its role code, else ULVEK itself. */
export function actorName(roleCode: string | undefined, personas: readonly Pick<Persona, "roleCode" | "name">[]): string {
  return personas.find((p) => p.roleCode === roleCode)?.name ?? (roleCode || "ULVEK");
}

export function scopeViolationsOf(
  signed: readonly AuditEntry[],
  personas: readonly Pick<Persona, "roleCode" | "name">[],
): ScopeViolation[] {
  return signed
    .filter((entry) => entry.kind === "drift_flagged")
    .map((entry) => ({
      at: entry.at,
      agent: actorName(entry.byRoleCode, personas),
      action: entry.sentence ?? "",
      jdClause: entry.jdHash || (entry.kind ?? ""),
      signature: entry.signature,
    }));
}

/** The Scope Adherence Log's header count; never below 0 signed. */
export function scopeLogCount(signed: number, violations: number): string {
  return `${Math.max(0, signed - violations)} signed · ${violations} violations`;
}

export function swapSubtitle(swaps: number): string {
  return `${swaps} swap${swaps === 1 ? "" : "s"} in the last 7 days`;
}

/** How far a critical agent's health is above the swap threshold. */
export function swapMarginLabel(health: number, swapThreshold: number): string {
  const margin = Math.round(health - swapThreshold);
  if (margin <= 0) return "at threshold";
  return `${margin} pt${margin === 1 ? "" : "s"} to auto-swap`;
}

/** Observation counts as thousands with one decimal: 1,234 → "1.2k". */
export function formatThousands(value: unknown): string {
  return isNumber(value) ? `${(value / 1000).toFixed(1)}k` : "pending";
}

// ---- the four metrics of a profile card ---------------------------------------------------

export function baselineCaption(value: unknown): string {
  if (!isNumber(value)) return "no receipts";
  if (value >= 90) return "normal";
  if (value >= 80) return "watch";
  return "degraded";
}

export function scopeCaption(value: unknown): string {
  if (!isNumber(value)) return "pending";
  if (value >= 95) return "tight";
  if (value >= 85) return "acceptable";
  return "drifting";
}

export function contextCaption(value: unknown): string {
  if (!isNumber(value)) return "pending";
  if (value <= 40) return "plenty";
  if (value <= 60) return "healthy";
  if (value <= 80) return "warm";
  return "saturated";
}

/** Text colour of a metric: red where the card marks it, the foreground otherwise. */
export function metricTone(metric: "baseline" | "scope" | "context", value: unknown): string {
  if (!isNumber(value)) return "text-muted-foreground";
  if (metric === "baseline") return value < 80 ? "text-destructive" : "text-foreground";
  if (metric === "scope") return value < 85 ? "text-destructive" : "text-foreground";
  if (value > 80) return "text-destructive";
  return value > 60 ? "text-orange-400" : "text-foreground";
}

// ---- the health view ----------------------------------------------------------------------

export interface HealthGroups {
  healthy: number;
  watching: number;
  critical: number;
}

export function healthGroupsOf(profiles: readonly AgentTrustProfile[]): HealthGroups {
  const count = (states: readonly HealthState[]) => profiles.filter((p) => (states as readonly string[]).includes(p.status)).length;
  return { healthy: count(["nominal"]), watching: count(["watching", "alert"]), critical: count(["critical"]) };
}

/** The rounded mean of the profiles that have a number, or null when none has. */
export function roundedMean(values: readonly unknown[]): number | null {
  const numbers = values.filter(isNumber);
  if (numbers.length === 0) return null;
  return Math.round(numbers.reduce((a, b) => a + b, 0) / numbers.length);
}

export interface MetricAverages {
  baseline: number | null;
  scope: number | null;
  context: number | null;
}

export function metricAveragesOf(profiles: readonly AgentTrustProfile[]): MetricAverages {
  return {
    baseline: roundedMean(profiles.map((p) => p.behavioralBaseline)),
    scope: roundedMean(profiles.map((p) => p.scopeAdherence)),
    context: roundedMean(profiles.map((p) => p.contextWindowPct)),
  };
}

// ---- signal rows --------------------------------------------------------------------------

export interface SignalRow {
  label: string;
  value: number;
  status: DriftBand;
}

/** A profile's signal rows; the band of each comes from its value (0-1) by the drift buckets. */
export function signalRowsOf(signals: readonly unknown[] | undefined): SignalRow[] {
  if (!Array.isArray(signals)) return [];
  return signals.flatMap((s) => {
    const row = s as { label?: unknown; value?: unknown } | null;
    if (!row || typeof row.label !== "string" || !isNumber(row.value)) return [];
    return [{ label: row.label, value: row.value, status: bandOfDriftScore(row.value) }];
  });
}

export const SIGNAL_TONE: Readonly<Record<DriftBand, HealthTone>> = {
  critical: "destructive",
  elevated: "orange",
  nominal: "primary",
};

/** The settings' figures the notes name. */
export type Thresholds = Pick<ControlRoomSettings, "swapThreshold" | "alertThreshold">;

// ---- everything at once -------------------------------------------------------------------

export interface TrustFigures {
  orgHealth: number;
  orgTone: HealthTone;
  critical: AgentTrustProfile[];
  activeAlerts: number;
  totalObservations: number;
  /** Actions signed today; the same figure counts the hash verifications. */
  signed: number;
  signedEntries: AuditEntry[];
  scopeViolations: ScopeViolation[];
}

export function buildTrustFigures(input: {
  personas: readonly Persona[];
  profiles: readonly AgentTrustProfile[];
  audit: readonly AuditEntry[];
  ulvek: Pick<UlvekBand, "signedActionsToday">;
}): TrustFigures {
  const health = orgHealth(input.personas);
  const signedEntries = signedEntriesOf(input.audit);
  return {
    orgHealth: health,
    orgTone: healthTone(health),
    critical: criticalProfiles(input.profiles),
    activeAlerts: activeAlertsOf(input.profiles),
    totalObservations: totalObservationsOf(input.profiles),
    signed: countOf(input.ulvek.signedActionsToday),
    signedEntries,
    scopeViolations: scopeViolationsOf(signedEntries, input.personas),
  };
}
