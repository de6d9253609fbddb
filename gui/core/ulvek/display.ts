// Display rules of the trust layer's panels: category colours, severity chips, the paging of
// the observation table, deltas, score colours, clock times and the health trend.

import { isNumber } from "../guards";
import type { ActionCategory } from "../tables/health";

export type ObservationCategory = ActionCategory;

/** One row of the observation log as the panels show it. */
export interface ObservationInput {
  id: string;
  at: string;
  healthScore: number;
  /** Signed change against the previous row; may be absent. */
  delta?: number;
  note: string;
  category: ObservationCategory | (string & {});
  signature: string;
}

/** The legend, in the order it is shown. */
export const CATEGORY_LEGEND: readonly { category: ObservationCategory; label: string }[] = [
  { category: "context", label: "Context" },
  { category: "behavior", label: "Behavior" },
  { category: "scope", label: "Scope" },
  { category: "memory", label: "Memory" },
  { category: "peer", label: "Peer report" },
  { category: "baseline", label: "Baseline" },
];

/** Category → text colour class; the legend's dots take the same colour. */
export type CategoryColors = Readonly<Record<string, string>>;

export const ULVEK_CATEGORY_COLORS: CategoryColors = {
  context: "text-orange-400",
  behavior: "text-destructive",
  scope: "text-yellow-400",
  memory: "text-purple-400",
  peer: "text-sky-400",
  baseline: "text-primary",
};

export function categoryLabel(category: string): string {
  return CATEGORY_LEGEND.find((c) => c.category === category)?.label ?? category;
}

/** The chip of a cause's severity in the cause lists: critical red, high orange, else yellow. */
export function causeSeverityChipClass(severity: string): string {
  if (severity === "critical") return "bg-destructive/15 text-destructive";
  if (severity === "high") return "bg-orange-400/15 text-orange-400";
  return "bg-yellow-400/15 text-yellow-400";
}

export const OBSERVATION_PAGE = 10;

export interface NumberedRow<T> {
  row: T;
  /** Position in the whole list, from 1. */
  number: number;
}

/** The rows the table shows (the last ten unless all are asked for) and the toggle's label. */
export function observationWindow<T>(rows: readonly T[], showAll: boolean): { shown: NumberedRow<T>[]; toggle: string | null } {
  const numbered = rows.map((row, i) => ({ row, number: i + 1 }));
  if (rows.length <= OBSERVATION_PAGE) return { shown: numbered, toggle: null };
  return {
    shown: showAll ? numbered : numbered.slice(-OBSERVATION_PAGE),
    toggle: showAll ? `Show last ${OBSERVATION_PAGE} of ${rows.length}` : `Show all ${rows.length} observations`,
  };
}

/** "+d" for a rise, the negative number for a fall, `zero` for no change, a dash when absent. */
export function formatDelta(delta: number | undefined, zero: "0" | "—"): string {
  if (!isNumber(delta)) return "—";
  if (delta > 0) return `+${delta}`;
  if (delta < 0) return String(delta);
  return zero;
}

export function deltaTintClass(delta: number | undefined): string {
  if (!isNumber(delta) || delta === 0) return "";
  return delta < 0 ? "bg-destructive/5" : "bg-primary/5";
}

export function scoreTextClass(score: number): string {
  if (score < 75) return "text-destructive";
  if (score < 85) return "text-orange-400";
  return "text-foreground";
}

/** Hours and minutes (and seconds when asked) in the user's locale; "" for no valid time. */
export function formatLocaleTime(at: string | number | undefined, withSeconds = false, locale?: string): string {
  if (at === undefined || at === "") return "";
  const date = new Date(at);
  if (Number.isNaN(date.getTime())) return "";
  return date.toLocaleTimeString(locale, { hour: "2-digit", minute: "2-digit", ...(withSeconds ? { second: "2-digit" } : {}) });
}

/** The fixed starting point of the health trend. */
export const HEALTH_BASELINE = 92;

/** "(-22)" for 70, "(+3)" for 95, "(0)" for 92: the signed change from the baseline, with a plain hyphen-minus. */
export function healthTrendChange(health: number): string {
  const change = Math.round(health) - HEALTH_BASELINE;
  if (change > 0) return `(+${change})`;
  if (change < 0) return `(-${-change})`;
  return "(0)";
}

export function contextWindowClass(ctxPct: number | null | undefined): string {
  if (!isNumber(ctxPct)) return "text-muted-foreground";
  return ctxPct > 80 ? "text-destructive" : "text-foreground";
}
