// Agent Health: the team's behavioural drift as the daemon's sweep reports it, polled every
// 30 seconds while the page is open; the counts, one card per agent and one agent's detail.

import { useEffect, useMemo, useState } from "react";
import { mergeClassNames, formatClockTime, PageFrame, rowKey } from "../../core/ui";
import type { RouteFetcher } from "../../core/api/polls";
import { AgentDriftCard } from "./agent-drift-card";
import { AgentDriftDetail } from "./agent-drift-detail";
import { DriftTiles } from "./drift-tiles";
import { bucketCounts, sortByScore } from "./drift-values";
import { routeFetcher, useDriftSweep } from "./use-drift-sweep";

export interface AgentHealthPageProps {
  /** The daemon's route reader (client A); tests pass their own. */
  fetcher?: RouteFetcher;
}

export function AgentHealthPage({ fetcher = routeFetcher }: AgentHealthPageProps) {
  const { entries, lastSweepAt } = useDriftSweep(fetcher);
  const [selectedId, setSelectedId] = useState<string | null>(null);
  const selected = selectedId === null ? undefined : entries.find((e) => e.agentId === selectedId);
  const sorted = useMemo(() => sortByScore(entries), [entries]);

  // An agent that is no longer in the sweep takes the page back to the overview.
  useEffect(() => {
    if (selectedId !== null && !selected) setSelectedId(null);
  }, [selectedId, selected]);

  return (
    <PageFrame
      eyebrow="// drift"
      title="Agent health across the team."
      subtitle="Composite scores, trend lines, and behavioral health signals. Refreshes every 30 seconds."
      actions={
        lastSweepAt !== null && (
          <span className="font-mono text-[10px] text-muted-foreground" data-testid="last-sweep">
            last sweep {formatClockTime(lastSweepAt, { seconds: true })}
          </span>
        )
      }
    >
      <div className="mx-auto flex max-w-5xl flex-col gap-4" data-testid="agent-health">
        {selected && <AgentDriftDetail key={selected.agentId} entry={selected} onClose={() => setSelectedId(null)} fetcher={fetcher} />}
        {/* The overview stays mounted under the detail: its cards keep what they asked for. */}
        <div hidden={!!selected} className={mergeClassNames("flex flex-col gap-4", selected && "hidden")}>
          <DriftTiles counts={bucketCounts(entries)} />
          {sorted.length === 0 ? (
            <p className="font-mono text-[11px] text-muted-foreground">no agents reporting drift data</p>
          ) : (
            <section aria-label="Agents" className="flex flex-col gap-2">
              <h2 className="text-sm font-medium">Agents ({sorted.length})</h2>
              <div className="grid grid-cols-[repeat(auto-fill,minmax(260px,1fr))] gap-3">
                {sorted.map((entry, i) => (
                  <AgentDriftCard
                    key={rowKey(sorted, i, "agentId")}
                    entry={entry}
                    onClick={() => setSelectedId(entry.agentId ?? null)}
                    fetcher={fetcher}
                  />
                ))}
              </div>
            </section>
          )}
        </div>
      </div>
    </PageFrame>
  );
}
