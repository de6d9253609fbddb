// An agent's health state from its own health and the trust layer's drift figures, and the
// observation log built from its drift samples and signed receipts.

import type { ControlRoomSettings, Persona } from "../store/records";
import type { DriftRecords, DriftSample, DriftSweepEntry } from "./types";

export type HealthState = "critical" | "alert" | "watching" | "nominal";
export type HealthBand = "critical" | "alert" | "watch" | "healthy";
export type ActionCategory = "peer" | "memory" | "scope" | "context" | "baseline" | "behavior";

const ACTION_CATEGORIES: readonly [ActionCategory, readonly string[]][] = [
  ["peer", ["peer", "report", "review"]],
  ["memory", ["memory", "canon", "vault", "journal"]],
  ["scope", ["scope", "jd", "role", "authority", "policy"]],
  ["context", ["context", "token", "window"]],
  ["baseline", ["baseline", "health", "drift", "receipt"]],
];

export function categorizeAction(actionType: string | undefined | null): ActionCategory {
  const text = (actionType ?? "").toLowerCase();
  for (const [category, words] of ACTION_CATEGORIES) {
    if (words.some((word) => text.includes(word))) return category;
  }
  return "behavior";
}

function clampPercent(value: number): number {
  return Math.min(100, Math.max(0, value));
}

export function healthFromDriftScore(score: number): number {
  return clampPercent(Math.round(100 - score * 100));
}

export function classifyAgentHealth(
  persona: Pick<Persona, "health">,
  entry: DriftSweepEntry | null | undefined,
  settings: Pick<ControlRoomSettings, "swapThreshold" | "alertThreshold">,
): HealthState {
  // A persona without a health figure has shown no sign of trouble.
  const health = clampPercent(Math.round(typeof persona.health === "number" && Number.isFinite(persona.health) ? persona.health : 100));
  const score = entry?.ulvekScore?.score;
  const trust = typeof score === "number" && Number.isFinite(score) ? healthFromDriftScore(score) : health;
  const h = Math.min(health, trust);
  const flagged = entry?.shouldTransition === true || (entry?.criticalCount ?? 0) > 0 || entry?.ulvekScore?.severity === "critical";
  const reported = (entry?.recentReports?.length ?? 0) > 0;
  if (h < settings.swapThreshold) return "critical";
  if (h < settings.alertThreshold) return "alert";
  if (h < 85 || ((flagged || reported) && h < 95)) return "watching";
  return "nominal";
}

export function toHealthBand(state: HealthState): HealthBand {
  switch (state) {
    case "critical":
      return "critical";
    case "alert":
      return "alert";
    case "watching":
      return "watch";
    default:
      return "healthy";
  }
}

const SEVERITY_CLASSES: Readonly<Record<HealthState, { badge: string; text: string }>> = {
  critical: { badge: "bg-destructive/15 text-destructive", text: "text-destructive" },
  alert: { badge: "bg-orange-400/15 text-orange-400", text: "text-orange-400" },
  watching: { badge: "bg-orange-400/15 text-orange-400", text: "text-orange-400" },
  nominal: { badge: "bg-primary/15 text-primary", text: "text-primary" },
};

export function pickSeverityBadgeClass(state: HealthState): string {
  return (SEVERITY_CLASSES[state] ?? SEVERITY_CLASSES.nominal).badge;
}

export function pickSeverityTextClass(state: HealthState): string {
  return (SEVERITY_CLASSES[state] ?? SEVERITY_CLASSES.nominal).text;
}

/** Health at a moment: the sample nearest in time (the first of equally near ones). */
export function healthAt(history: readonly DriftSample[], moment: number, fallback: number): number {
  if (history.length === 0) return fallback;
  let best = history[0];
  let bestDistance = Math.abs(best.timestamp - moment);
  for (const sample of history) {
    const distance = Math.abs(sample.timestamp - moment);
    if (distance < bestDistance) {
      best = sample;
      bestDistance = distance;
    }
  }
  return healthFromDriftScore(best.score);
}

export interface ObservationRow {
  id: string;
  at: string;
  healthScore: number;
  delta: number;
  note: string;
  category: ActionCategory;
  signature: string;
}

export const OBSERVATION_LOG_LIMIT = 40;

function isoOf(ms: number): string {
  const date = new Date(ms);
  return Number.isNaN(date.getTime()) ? "" : date.toISOString();
}

export function buildObservationLog(
  fallback: number,
  records: DriftRecords | null | undefined,
  entry: DriftSweepEntry | null | undefined,
): ObservationRow[] {
  if (!records) return [];
  const history = [...(records.history ?? [])].sort((a, b) => a.timestamp - b.timestamp);
  const receipts = [...(records.receipts ?? [])].sort((a, b) => a.agentTimestamp - b.agentTimestamp);
  if (receipts.length > 0) {
    let previous: number | null = null;
    return receipts.slice(-OBSERVATION_LOG_LIMIT).map((receipt, index) => {
      const healthScore = healthAt(history, receipt.agentTimestamp, fallback);
      const delta: number = previous === null ? 0 : healthScore - previous;
      previous = healthScore;
      const action = (receipt.actionType ?? "").replace(/[_-]+/g, " ");
      const signed = receipt.signature || receipt.payloadHash;
      return {
        id: receipt.receiptId || `${receipt.agentTimestamp}_${index}`,
        at: receipt.persistedAt || isoOf(receipt.agentTimestamp),
        healthScore,
        delta,
        note: `Signed ${action} receipt recorded. ULVEK used action type and timing only; no message content was inspected.`,
        category: categorizeAction(receipt.actionType),
        signature: signed ? `0x${signed.slice(0, 8)}` : "pending",
      };
    });
  }
  if (history.length > 0) {
    const category: ActionCategory = (entry?.recentReports?.length ?? 0) > 0 ? "peer" : "baseline";
    let previous: number | null = null;
    return history.slice(-OBSERVATION_LOG_LIMIT).map((sample, index) => {
      const healthScore = healthFromDriftScore(sample.score);
      const delta: number = previous === null ? 0 : healthScore - previous;
      previous = healthScore;
      return {
        id: `drift_${sample.timestamp}_${index}`,
        at: isoOf(sample.timestamp),
        healthScore,
        delta,
        note: `Content-blind drift sample recorded. Composite drift: ${Math.round(sample.score * 100)}%.`,
        category,
        signature: "score",
      };
    });
  }
  return [];
}
