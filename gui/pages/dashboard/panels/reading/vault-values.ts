// The vault's summary line and each row's receipt badge.

import type { TaskReceipt } from "../../../../core/store/records";
import type { Deliverable } from "../../computed";

/** "<n> deliverable(s)" and, when there is one, the time of the first listed entry. */
export function vaultSummary(list: readonly Pick<Deliverable, "time">[]): string {
  const count = `${list.length} ${list.length === 1 ? "deliverable" : "deliverables"}`;
  return list.length > 0 ? `${count} · last updated ${list[0].time}` : count;
}

export type BadgeTone = "destructive" | "amber" | "primary";

export function receiptBadge(receipt: TaskReceipt | undefined): { label: string; tone: BadgeTone } {
  const status = receipt?.status;
  if (!receipt || !status) return { label: "Approved", tone: "primary" };
  return { label: status, tone: status === "failed" ? "destructive" : status === "partial" ? "amber" : "primary" };
}
