// Agent Health's rules: the drift buckets with their colours, the tiles' counts, the order of
// the cards, and how slopes, signals, severities and peer reports read.

import { BEHAVIOUR_FACTORS, bandOfDriftScore, normaliseSignal, reporterIdOf, type DriftBand } from "../../core/tables/drift";
import { isNumber } from "../../core/guards";
import type { DriftSweepEntry } from "../../core/tables/types";
import type { StatusTone } from "../../core/ui";

export const DRIFT_SWEEP_INTERVAL_MS = 30_000;

export type { DriftRate } from "../../core/tables/types";

export function scoreOf(entry: DriftSweepEntry): number {
  return isNumber(entry.compositeDriftScore) ? entry.compositeDriftScore : 0;
}

export interface BucketStyle {
  word: string;
  dot: StatusTone;
  text: string;
  fill: string;
  /** The chart's dot colour. */
  svgFill: string;
}

/** The drift buckets: below 0.3 healthy, 0.3 to 0.6 elevated, above 0.6 critical. */
export const BUCKET_STYLE: Readonly<Record<DriftBand, BucketStyle>> = {
  nominal: { word: "healthy", dot: "primary", text: "text-primary", fill: "bg-primary/15", svgFill: "fill-primary" },
  elevated: { word: "elevated", dot: "muted", text: "text-yellow-400", fill: "bg-yellow-400/15", svgFill: "fill-yellow-400" },
  critical: { word: "critical", dot: "destructive", text: "text-destructive", fill: "bg-destructive/15", svgFill: "fill-destructive" },
};

export function bucketOf(score: number): BucketStyle {
  return BUCKET_STYLE[bandOfDriftScore(score)];
}

export interface BucketCounts {
  observed: number;
  healthy: number;
  elevated: number;
  critical: number;
}

export function bucketCounts(entries: readonly DriftSweepEntry[]): BucketCounts {
  const bands = entries.map((e) => bandOfDriftScore(scoreOf(e)));
  return {
    observed: entries.length,
    healthy: bands.filter((b) => b === "nominal").length,
    elevated: bands.filter((b) => b === "elevated").length,
    critical: bands.filter((b) => b === "critical").length,
  };
}

/** Highest composite score first; equal scores keep the sweep's order. */
export function sortByScore(entries: readonly DriftSweepEntry[]): DriftSweepEntry[] {
  return [...entries].sort((a, b) => scoreOf(b) - scoreOf(a));
}

/** A slope with "+" for zero and above: three decimals on the card, four in the detail. */
export function formatSlope(slope: number, decimals: 3 | 4): string {
  return `${slope >= 0 ? "+" : ""}${slope.toFixed(decimals)}`;
}

/** Two decimals, or a dash for a figure that did not come. */
export function twoDecimals(value: unknown): string {
  return isNumber(value) ? value.toFixed(2) : "—";
}

export function discText(agentId: string | undefined): string {
  return (agentId ?? "").slice(0, 2).toUpperCase();
}

export function peerReportLabel(count: number): string {
  return `${count} peer report${count === 1 ? "" : "s"}`;
}

/** The chip of a drift score's severity on the health cards: critical red, high yellow,
 *  medium lighter yellow, else neutral. */
export function scoreSeverityChipClass(severity: string | undefined): string {
  switch (severity) {
    case "critical":
      return "bg-destructive/15 text-destructive";
    case "high":
      return "bg-yellow-400/15 text-yellow-400";
    case "medium":
      return "bg-yellow-200/10 text-yellow-200";
    default:
      return "bg-muted text-muted-foreground";
  }
}

export interface SignalReading {
  key: string;
  label: string;
  /** The signal as a fraction of its factor's weight, 0-1. */
  value: number;
}

/**
 * The sweep's signals in the reply's order. The daemon gives each factor's signal against the
 * factor's weight (8 of 16 is half way), so the page shows it as a fraction of the weight, as
 * the dashboard's trust tables do; a key the page does not know keeps its label and counts
 * against a weight of 1.
 */
export function signalReadings(signals: Record<string, unknown> | undefined): SignalReading[] {
  if (!signals || typeof signals !== "object") return [];
  return Object.entries(signals).map(([key, raw]) => ({
    key,
    label: BEHAVIOUR_FACTORS.find((f) => f.key === key)?.label ?? key,
    value: isNumber(raw) ? normaliseSignal(key, raw) : 0,
  }));
}

export interface PeerReportLine {
  reason: string;
  reporter: string;
  severity: number | undefined;
  timestamp: number | string | undefined;
}

/** Peer reports with the reporter read from either form the daemon sends. */
export function peerReportsOf(entry: DriftSweepEntry): PeerReportLine[] {
  return (entry.recentReports ?? []).map((r) => ({
    reason: r.reason ?? "",
    reporter: reporterIdOf(r) ?? "unknown",
    severity: r.severity,
    timestamp: r.timestamp,
  }));
}
