// One agent's drift in full: its score, the history chart, the rate, the six behavioural
// signals and the peer reports. History and rate are asked again for it.

import { ArrowLeft } from "lucide-react";
import type { DriftSweepEntry } from "../../core/tables/types";
import { mergeClassNames } from "../../core/ui";
import type { RouteFetcher } from "../../core/api/polls";
import { AgentDisc } from "./agent-disc";
import { DriftHistoryChart } from "./drift-history-chart";
import { DriftSignalBar } from "./drift-signal-bar";
import { bucketOf, formatSlope, scoreOf, signalReadings } from "./drift-values";
import { PeerReportList } from "./peer-report-list";
import { RateDirectionIcon } from "./rate-direction";
import { useAgentDrift } from "./use-agent-drift";

export interface AgentDriftDetailProps {
  entry: DriftSweepEntry;
  onClose: () => void;
  fetcher?: RouteFetcher;
}

function Card({ title, children }: { title: string; children: React.ReactNode }) {
  return (
    <section aria-label={title} className="flex flex-col gap-2 rounded-lg border border-border/50 bg-card/40 p-4">
      <h3 className="text-sm font-medium">{title}</h3>
      {children}
    </section>
  );
}

const fourDecimals = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value.toFixed(4) : "—");

export function AgentDriftDetail({ entry, onClose, fetcher }: AgentDriftDetailProps) {
  const { history, rate } = useAgentDrift(entry.agentId, fetcher);
  const score = scoreOf(entry);
  const bucket = bucketOf(score);
  const ulvek = entry.ulvekScore;
  return (
    <div className="flex flex-col gap-4" data-testid="drift-detail">
      <button
        type="button"
        onClick={onClose}
        className="flex items-center gap-1 self-start text-xs text-muted-foreground hover:text-foreground"
      >
        <ArrowLeft className="h-3.5 w-3.5" aria-hidden="true" />
        Back to overview
      </button>
      <div className="flex flex-wrap items-center gap-3">
        <AgentDisc agentId={entry.agentId} bucket={bucket} size="lg" />
        <h2 className="daemon-text font-mono text-sm">
          <bdi>{entry.agentId}</bdi>
        </h2>
        <span className={mergeClassNames("font-mono text-sm", bucket.text)}>drift score {score.toFixed(2)}</span>
        {entry.shouldTransition && (
          <span className="rounded bg-destructive/15 px-1.5 py-0.5 font-mono text-[10px] text-destructive">transition recommended</span>
        )}
      </div>

      <Card title="Score History">
        <DriftHistoryChart samples={history} />
      </Card>

      {rate && (
        <Card title="Drift Rate">
          <dl className="grid grid-cols-3 gap-2 text-xs">
            <div>
              <dt className="text-[10px] text-muted-foreground">Direction</dt>
              <dd className="flex items-center gap-1">
                <RateDirectionIcon direction={rate.direction} />
                {rate.direction ?? "—"}
              </dd>
            </div>
            <div>
              <dt className="text-[10px] text-muted-foreground">Slope</dt>
              <dd className="font-mono" data-testid="detail-slope">
                {typeof rate.slope === "number" ? formatSlope(rate.slope, 4) : "—"}
              </dd>
            </div>
            <div>
              <dt className="text-[10px] text-muted-foreground">Samples</dt>
              <dd className="font-mono">{rate.samples ?? "—"}</dd>
            </div>
          </dl>
        </Card>
      )}

      {ulvek && (
        <Card title="Behavioral Health Signals">
          <div className="flex flex-col gap-2.5">
            {signalReadings(ulvek.signals).map((s) => (
              <DriftSignalBar key={s.key} label={s.label} value={s.value} />
            ))}
          </div>
          <p className="font-mono text-[10px] text-muted-foreground">
            receipts: {ulvek.receiptCount ?? "—"} · drift rate: {fourDecimals(ulvek.driftRate)} ·{" "}
            {ulvek.accelerating === true ? <span className="text-destructive">accelerating</span> : "stable"}
          </p>
        </Card>
      )}

      <PeerReportList entry={entry} />
    </div>
  );
}
