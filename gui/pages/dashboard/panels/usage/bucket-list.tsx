// The purpose ledger and the harness usage: a row per bucket with its calls, tokens and share.

import type { UsageBucketRow } from "./usage-values";
import { EmptyLine, UsageBlock } from "./usage-block";

export function BucketList({ title, rows, empty }: { title: string; rows: UsageBucketRow[]; empty: string }) {
  return (
    <UsageBlock title={title}>
      {rows.length === 0 ? (
        <EmptyLine>{empty}</EmptyLine>
      ) : (
        <ul className="flex flex-col gap-1.5">
          {rows.map((row) => (
            <li key={row.key} className="flex items-baseline gap-2 text-xs">
              <span className="flex-1 daemon-text">
                <bdi>{row.label}</bdi>
              </span>
              <span className="shrink-0 text-muted-foreground">{row.detail}</span>
              <span className="w-12 shrink-0 text-right font-mono text-primary">{row.share}</span>
            </li>
          ))}
        </ul>
      )}
    </UsageBlock>
  );
}
