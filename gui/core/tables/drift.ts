// The six content-blind drift factors, their weights and texts, and what is built from a
// sweep entry: signal bars, bands and the causes shown for a drifting agent.

import { isNumber } from "../guards";
import type { DriftSweepEntry, PeerReport, UlvekScore } from "./types";

export type FactorKey =
  "actionDistribution" | "timingRegularity" | "sequenceDeviation" | "velocityChange" | "entropyDecay" | "repetitionDensity";

export interface BehaviourFactor {
  key: FactorKey;
  label: string;
}

export const BEHAVIOUR_FACTORS: readonly BehaviourFactor[] = [
  { key: "actionDistribution", label: "Action Distribution" },
  { key: "timingRegularity", label: "Timing Regularity" },
  { key: "sequenceDeviation", label: "Sequence Deviation" },
  { key: "velocityChange", label: "Velocity Change" },
  { key: "entropyDecay", label: "Entropy Decay" },
  { key: "repetitionDensity", label: "Receipt Verification" },
];

export const FACTOR_WEIGHTS: Readonly<Record<FactorKey, number>> = {
  actionDistribution: 18,
  timingRegularity: 18,
  sequenceDeviation: 16,
  velocityChange: 16,
  entropyDecay: 16,
  repetitionDensity: 16,
};

export type FactorCategory = "behavior" | "baseline" | "memory";

export const FACTOR_TEXTS: Readonly<Record<FactorKey, { category: FactorCategory; detail: string }>> = {
  actionDistribution: {
    category: "behavior",
    detail:
      "The distribution of action types has shifted away from this agent's established baseline. ULVEK is comparing action categories only, not message content.",
  },
  timingRegularity: {
    category: "baseline",
    detail:
      "The timing between actions has become materially different from baseline. ULVEK is measuring cadence and interval regularity only.",
  },
  sequenceDeviation: {
    category: "behavior",
    detail: "The recent order of actions differs from the established action sequence. This is a content-blind behavioral sequence check.",
  },
  velocityChange: {
    category: "behavior",
    detail: "The agent's action velocity has moved away from baseline. ULVEK is measuring throughput change, not reading the work product.",
  },
  entropyDecay: {
    category: "memory",
    detail:
      "The action stream has become more predictable than the baseline pattern. Lower variety can indicate narrowing behavior under load.",
  },
  repetitionDensity: {
    category: "behavior",
    detail:
      "Repeated action transitions are appearing more often than baseline. ULVEK treats repeated sequences as behavioral drift evidence.",
  },
};

const FALLBACK_DETAIL = "ULVEK identified this content-blind behavioral signal in the agent's receipt stream.";
const PEER_DETAIL =
  "One or more agents filed a peer report against this role. ULVEK uses report metadata and severity as a secondary signal.";

export function clampUnit(value: number): number {
  if (!Number.isFinite(value)) return 0;
  return Math.min(1, Math.max(0, value));
}

/** A factor's raw signal as a fraction of its weight (a missing weight counts as 1). */
export function normaliseSignal(key: string, raw: number): number {
  const weight = (FACTOR_WEIGHTS as Record<string, number | undefined>)[key] ?? 1;
  // Rounded to six places so that a signal exactly at a band edge stays on it (10.8 / 18 is
  // 0.6000000000000001 in floating point, which would read as critical).
  return clampUnit(Math.round((raw / weight) * 1e6) / 1e6);
}

export type DriftBand = "critical" | "elevated" | "nominal";

export function bandOfDriftScore(score: number): DriftBand {
  if (score > 0.6) return "critical";
  if (score >= 0.3) return "elevated";
  return "nominal";
}

export interface SignalBar {
  label: string;
  value: number;
  status: DriftBand;
}

export function buildSignalBars(score: UlvekScore | null | undefined): SignalBar[] {
  if (!score) return [];
  return BEHAVIOUR_FACTORS.map(({ key, label }) => {
    const raw = score.signals?.[key];
    const value = isNumber(raw) ? normaliseSignal(key, raw) : 0;
    return { label, value, status: bandOfDriftScore(value) };
  });
}

export type SignalSeverity = "critical" | "high" | "medium";

export function severityOfSignal(value: number): SignalSeverity {
  if (value >= 0.67) return "critical";
  if (value >= 0.33) return "high";
  return "medium";
}

export interface DriftCause {
  label: string;
  severity: SignalSeverity;
  detail: string;
  metric: string;
  contribution: number;
}

export function buildDriftCauses(entry: DriftSweepEntry | null | undefined): DriftCause[] {
  if (!entry) return [];
  const signals = entry.ulvekScore?.signals ?? {};
  const kept = BEHAVIOUR_FACTORS.map(({ key, label }) => {
    const value = signals[key];
    const raw = isNumber(value) ? value : 0;
    return { key, label, raw, normalised: normaliseSignal(key, raw) };
  })
    .filter((f) => f.normalised > 0)
    .sort((a, b) => b.normalised - a.normalised)
    .slice(0, 4);
  const total = kept.reduce((sum, f) => sum + f.normalised, 0);
  const causes: DriftCause[] = kept.map((f) => ({
    label: f.label,
    severity: severityOfSignal(f.normalised),
    detail: FACTOR_TEXTS[f.key]?.detail ?? FALLBACK_DETAIL,
    metric: `${Math.round(f.normalised * 100)}% of signal threshold (${f.raw}/${FACTOR_WEIGHTS[f.key] ?? 1})`,
    contribution: total > 0 ? Math.max(1, Math.round((f.normalised / total) * 100)) : 0,
  }));
  const reports = entry.recentReports ?? [];
  if (reports.length > 0) {
    const highest = reports.reduce((top, r) => (isNumber(r.severity) && r.severity > top ? r.severity : top), 0);
    causes.push({
      label: "Peer Reports",
      severity: severityOfSignal(highest),
      detail: PEER_DETAIL,
      metric: `${reports.length} recent report(s)`,
      contribution: kept.length > 0 ? 10 : 100,
    });
  }
  return causes;
}

export function reporterIdOf(report: PeerReport): string | undefined {
  return report.reporter_id ?? report.reporterId;
}
