// "Quality Receipts": today's shipped work by this teammate, what its receipts found, and
// what each failed check means.

import { storeSelectors, useStore } from "../../../../core/store";
import { formatTimeAgo } from "../../../../core/ui";
import { ReceiptMark } from "../receipt-mark";
import { AgentSection } from "./agent-section";
import type { QualityReceipts as Receipts } from "./agent-values";

export interface QualityReceiptsProps {
  receipts: Receipts;
  open: boolean;
  onToggle: () => void;
}

const BADGE: Readonly<Record<string, string>> = {
  verified: "border-primary/40 text-primary",
  partial: "border-amber-500/50 text-amber-500",
  failed: "border-destructive/50 text-destructive",
};

export function QualityReceipts({ receipts, open, onToggle }: QualityReceiptsProps) {
  const nowMs = useStore(storeSelectors.nowMs);
  if (!receipts.show) return null;
  return (
    <AgentSection title="Quality Receipts" value={receipts.header} open={open} onToggle={onToggle}>
      <ul className="flex flex-col gap-2">
        {receipts.lines.map(({ entry, task, failed, unreceipted }, i) => (
          <li key={`${i}:${entry.taskId}`} className="text-xs">
            <div className="flex items-center gap-2">
              <ReceiptMark status={entry.receiptStatus} />
              <span className="flex-1 daemon-text">
                <bdi>{entry.summary}</bdi>
              </span>
              <span
                className={`shrink-0 rounded border px-1.5 py-0.5 font-mono text-[9px] uppercase ${BADGE[entry.receiptStatus ?? ""] ?? "border-border text-muted-foreground"}`}
              >
                {entry.receiptStatus}
              </span>
            </div>
            {failed.length > 0 && (
              <ul className="mt-1 flex flex-col gap-1 pl-6" aria-label="Failed checks">
                {failed.map((check, i) => (
                  <li key={`${check.name}-${i}`} className="text-[11px]">
                    <span className="font-medium text-destructive">{check.name}</span>{" "}
                    <span className="text-muted-foreground">
                      <bdi>{check.text}</bdi>
                    </span>
                  </li>
                ))}
              </ul>
            )}
            {unreceipted && <p className="mt-1 pl-6 text-[11px] text-muted-foreground">This task needs review. Check inbox for details.</p>}
            <p className="mt-0.5 pl-6 font-mono text-[10px] text-muted-foreground">
              {entry.at ? formatTimeAgo(entry.at, nowMs) : ""}
              {task?.receipt && <span className="text-destructive"> · −{task.receipt.healthPenalty ?? 0} health</span>}
            </p>
          </li>
        ))}
      </ul>
    </AgentSection>
  );
}
