// The Today page's words and choices: the steward's lines, when all is clear, the receipt
// marks of shipped work and which persona a running row belongs to.

import type { Persona, TodayBrief } from "../../core/store/records";
import { formatTimeAgo } from "../../core/ui/time";

export interface TodayTexts {
  eyebrow: string;
  title: string;
  subtitle: string;
  lastAction: string;
  allClearLine: string;
}

export function todayTexts(steward: string, today: TodayBrief, nowMs: number): TodayTexts {
  const { counts, lastAction } = today;
  return {
    eyebrow: `// ${steward.toLowerCase()}'s daily brief`,
    title: `${steward} has been running things for ${today.unattendedFor}.`,
    subtitle: `${counts.shipped} shipped · ${counts.inFlight} in flight · ${counts.needsYou} needs you · ${counts.drifting} drifting.`,
    lastAction: `last action ${formatTimeAgo(lastAction.at, nowMs)} by ${lastAction.byName} · ${lastAction.byTitle}`,
    allClearLine: `${steward} has nothing for you. Last action ${today.unattendedFor} ago.`,
  };
}

/** Nothing waits on the owner and nothing is running: the brief shows only its all-clear. */
export function isAllClear(today: Pick<TodayBrief, "decisions" | "runningNow">): boolean {
  return today.decisions.length === 0 && today.runningNow.length === 0;
}

export type ReceiptTone = "verified" | "partial" | "failed";

export interface ReceiptMark {
  tone: ReceiptTone;
  tooltip: string;
}

export const RECEIPT_MARKS: Readonly<Record<ReceiptTone, ReceiptMark>> = {
  verified: { tone: "verified", tooltip: "ULVEK verified" },
  partial: { tone: "partial", tooltip: "Partial — needs review" },
  failed: { tone: "failed", tooltip: "Verification failed" },
};

export function receiptMarkOf(status: string | undefined): ReceiptMark | undefined {
  return status && Object.hasOwn(RECEIPT_MARKS, status) ? RECEIPT_MARKS[status as ReceiptTone] : undefined;
}

/** A partial or failed receipt asks for a review (the drift panel). */
export function needsReview(status: string | undefined): boolean {
  return status === "partial" || status === "failed";
}

// Each list of personas gets its index of names once: the list is the same object while the
// team is unchanged, and every running row asks of it.
const byNameOf = new WeakMap<readonly Persona[], ReadonlyMap<string, Persona>>();

/** The first persona of each name and of each name's first word. */
function personasByName(personas: readonly Persona[]): ReadonlyMap<string, Persona> {
  const known = byNameOf.get(personas);
  if (known) return known;
  const names = new Map<string, Persona>();
  for (const p of personas) {
    for (const name of [p.name, p.name.trim().split(/\s+/)[0]]) if (!names.has(name)) names.set(name, p);
  }
  byNameOf.set(personas, names);
  return names;
}

/** The first persona whose name, or the first word of it, is exactly `byName`. */
export function personaByFirstOrFullName(personas: readonly Persona[], byName: string | undefined): Persona | undefined {
  if (!byName) return undefined;
  return personasByName(personas).get(byName);
}
