// "Recent model receipts": the latest records with their source, tokens and status.

import { mergeClassNames, rowKey } from "../../../../core/ui";
import type { ReceiptRow } from "./usage-values";
import { EmptyLine, UsageBlock } from "./usage-block";
import { USAGE_TEXTS } from "./usage-values";

export function ModelReceipts({ count, rows }: { count: number; rows: ReceiptRow[] }) {
  return (
    <UsageBlock title="Recent model receipts" count={`${count} recorded`}>
      {rows.length === 0 ? (
        <EmptyLine>{USAGE_TEXTS.noRecords}</EmptyLine>
      ) : (
        <ul className="flex flex-col gap-1.5">
          {rows.map((row, i) => (
            <li key={rowKey(rows, i, "id")} className="flex items-start gap-2 text-xs" data-testid="usage-receipt">
              <span
                className={mergeClassNames("mt-1.5 h-1.5 w-1.5 shrink-0 rounded-full", row.failed ? "bg-destructive" : "bg-primary")}
                aria-hidden="true"
              />
              <span className="min-w-0 flex-1">
                <span className="block font-medium">{row.purpose}</span>
                <span className="block text-[11px] text-muted-foreground">
                  <bdi>{row.detail}</bdi>
                </span>
              </span>
              <span className="min-w-0 text-right">
                <span className="block text-[11px] daemon-text">
                  <bdi>{row.source}</bdi>
                </span>
                <span className="block font-mono text-[11px]">{row.tokens}</span>
              </span>
              <span className="shrink-0 text-right text-[10px] text-muted-foreground">
                <span className="block">{row.accessPath}</span>
                <span className={mergeClassNames("block", row.failed && "text-destructive")}>
                  <bdi>{row.status}</bdi>
                </span>
              </span>
            </li>
          ))}
        </ul>
      )}
    </UsageBlock>
  );
}
