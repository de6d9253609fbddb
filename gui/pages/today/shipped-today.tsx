// "What shipped today": each entry opens the vault; a partial or failed receipt offers a review.

import { ArrowRight, Check, ShieldAlert, ShieldCheck } from "lucide-react";
import type { TodayBrief } from "../../core/store/records";
import { mergeClassNames, formatClockTime, rowKey } from "../../core/ui";
import { needsReview, receiptMarkOf, type ReceiptTone } from "./today-brief";
import { SectionHeading } from "./section-heading";

type Shipped = TodayBrief["shippedToday"][number];

const TONE_TEXT: Record<ReceiptTone, string> = {
  verified: "text-primary",
  partial: "text-amber-500",
  failed: "text-destructive",
};

function RowIcon({ status }: { status?: string }) {
  if (status === "failed" || status === "partial") {
    return <ShieldAlert className={mergeClassNames("h-4 w-4 shrink-0", TONE_TEXT[status])} aria-hidden="true" />;
  }
  return <Check className="h-4 w-4 shrink-0 text-primary" aria-hidden="true" />;
}

function ReceiptMark({ status }: { status?: string }) {
  const mark = receiptMarkOf(status);
  if (!mark) return null;
  const Icon = mark.tone === "verified" ? ShieldCheck : ShieldAlert;
  return (
    <span title={mark.tooltip} className={mergeClassNames("inline-flex", TONE_TEXT[mark.tone])}>
      <Icon className="h-3.5 w-3.5" aria-label={mark.tooltip} />
    </span>
  );
}

export function ShippedToday({
  entries,
  onOpenVault,
  onReview,
}: {
  entries: readonly Shipped[];
  onOpenVault: () => void;
  onReview: () => void;
}) {
  return (
    <section aria-label="What shipped today" className="min-w-0">
      <SectionHeading title="What shipped today" count={entries.length} />
      <ul className="flex flex-col gap-1.5">
        {entries.map((entry, i) => (
          <li
            key={rowKey(entries, i, "taskId")}
            className="flex items-center gap-2 rounded-md border border-border/50 bg-card/40 pr-2 hover:bg-secondary/60"
            data-testid="shipped-row"
          >
            <button type="button" className="flex min-w-0 flex-1 items-center gap-3 px-3 py-2 text-left" onClick={onOpenVault}>
              <RowIcon status={entry.receiptStatus} />
              <span className="min-w-0 flex-1">
                <span className="block truncate text-sm">{entry.summary}</span>
                <span className="flex items-center gap-1.5 text-[11px] text-muted-foreground">
                  <bdi className="truncate">{entry.byName}</bdi>
                  <span className="shrink-0">· {entry.at ? formatClockTime(entry.at) : ""}</span>
                  <ReceiptMark status={entry.receiptStatus} />
                </span>
              </span>
              {!needsReview(entry.receiptStatus) && <ArrowRight className="h-4 w-4 shrink-0 text-muted-foreground" aria-hidden="true" />}
            </button>
            {needsReview(entry.receiptStatus) && (
              <button
                type="button"
                className="shrink-0 rounded-md border border-amber-500/50 px-2 py-1 text-xs text-amber-500 hover:bg-amber-500/10"
                onClick={onReview}
              >
                Review
              </button>
            )}
          </li>
        ))}
      </ul>
    </section>
  );
}
