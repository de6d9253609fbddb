// One agent in the overview: its score and bucket, its trend and rate, its peer reports, its
// severity and whether a transition is recommended. A click opens its detail.

import { AlertTriangle } from "lucide-react";
import type { DriftSweepEntry } from "../../core/tables/types";
import { mergeClassNames, HealthSparkline, StatusDot } from "../../core/ui";
import type { RouteFetcher } from "../../core/api/polls";
import { AgentDisc } from "./agent-disc";
import { bucketOf, formatSlope, peerReportLabel, scoreOf, scoreSeverityChipClass } from "./drift-values";
import { RateDirectionIcon } from "./rate-direction";
import { useAgentDrift } from "./use-agent-drift";

export interface AgentDriftCardProps {
  entry: DriftSweepEntry;
  onClick: () => void;
  fetcher?: RouteFetcher;
}

export function AgentDriftCard({ entry, onClick, fetcher }: AgentDriftCardProps) {
  const { history, rate } = useAgentDrift(entry.agentId, fetcher);
  const score = scoreOf(entry);
  const bucket = bucketOf(score);
  const trend = [...history].sort((a, b) => a.timestamp - b.timestamp).map((s) => s.score * 100);
  const reports = entry.recentReports?.length ?? 0;
  return (
    <button
      type="button"
      onClick={onClick}
      data-testid="drift-card"
      className={mergeClassNames(
        "flex min-w-0 flex-col gap-2.5 rounded-lg border border-border/50 bg-card/40 p-3 text-left transition-colors hover:border-primary/40",
        entry.shouldTransition && "border-l-4 border-l-destructive",
      )}
    >
      <div className="flex items-center gap-2">
        <AgentDisc agentId={entry.agentId} bucket={bucket} />
        <span className="min-w-0 flex-1 truncate font-mono text-xs">
          <bdi>{entry.agentId}</bdi>
        </span>
        <span className={mergeClassNames("font-mono text-sm", bucket.text)}>{score.toFixed(2)}</span>
        <StatusDot tone={bucket.dot} label={bucket.word} />
      </div>
      <div className="flex items-center gap-2">
        <span className={mergeClassNames("min-w-0 flex-1", bucket.text)}>
          <HealthSparkline values={trend} width={140} height={20} className="max-w-full" />
        </span>
        {rate && (
          <span className="flex shrink-0 items-center gap-1 font-mono text-[11px]" data-testid="card-slope">
            <RateDirectionIcon direction={rate.direction} />
            {typeof rate.slope === "number" ? formatSlope(rate.slope, 3) : "—"}
          </span>
        )}
      </div>
      <div className="flex flex-wrap items-center gap-2 font-mono text-[10px] text-muted-foreground">
        <span>{peerReportLabel(reports)}</span>
        {entry.ulvekScore && (
          <span
            className={mergeClassNames("rounded px-1.5 py-0.5 uppercase tracking-wider", scoreSeverityChipClass(entry.ulvekScore.severity))}
          >
            {entry.ulvekScore.severity ?? "unknown"}
          </span>
        )}
        {entry.shouldTransition && (
          <span className="flex items-center gap-1 text-destructive">
            <AlertTriangle className="h-3 w-3" aria-hidden="true" />
            transition
          </span>
        )}
      </div>
    </button>
  );
}
