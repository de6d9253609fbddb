// "Model choices": the first routing decisions with what was picked and the fallback route.

import { rowKey } from "../../../../core/ui";
import type { RoutingRow } from "./usage-values";
import { EmptyLine, UsageBlock } from "./usage-block";
import { USAGE_TEXTS } from "./usage-values";

export function ModelChoices({ count, rows }: { count: number; rows: RoutingRow[] }) {
  return (
    <UsageBlock title="Model choices" count={`${count} recorded`}>
      {rows.length === 0 ? (
        <EmptyLine>{USAGE_TEXTS.noDecisions}</EmptyLine>
      ) : (
        <ul className="flex flex-col gap-2">
          {rows.map((row, i) => (
            <li key={rowKey(rows, i, "id")} className="rounded border border-border/40 px-2 py-1.5 text-xs">
              <p className="font-medium daemon-text">
                <bdi>{row.title}</bdi>
              </p>
              <p className="text-[11px] text-muted-foreground">
                <bdi>{row.detail}</bdi>
              </p>
              {row.selected.length > 0 && (
                <p className="mt-1 flex flex-wrap gap-1">
                  {row.selected.map((pick, i) => (
                    <span key={i} className="rounded-full border border-primary/40 px-2 py-0.5 text-[10px] text-primary">
                      <bdi>{pick}</bdi>
                    </span>
                  ))}
                </p>
              )}
              {row.rationale && (
                <p className="mt-1 text-[11px] daemon-text" dir="auto">
                  {row.rationale}
                </p>
              )}
              {row.fallback && (
                <p className="text-[11px] text-muted-foreground daemon-text">
                  <bdi>{row.fallback}</bdi>
                </p>
              )}
            </li>
          ))}
        </ul>
      )}
    </UsageBlock>
  );
}
