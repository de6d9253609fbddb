// The red-framed panel of one drifting agent: its figures, the causes of the drift and the
// observation log behind its health score.

import { AlertTriangle } from "lucide-react";
import type { ControlRoomSettings, Persona } from "../../../../core/store/records";
import type { DriftCause } from "../../../../core/tables/drift";
import { formatMetric, pickMetricTextClass } from "../../../../core/tables/metrics";
import { Avatar, mergeClassNames } from "../../../../core/ui";
import { CategoryLegend } from "../../../../core/ulvek/category-legend";
import { CauseList } from "../../../../core/ulvek/cause-list";
import {
  contextWindowClass,
  HEALTH_BASELINE,
  healthTrendChange,
  ULVEK_CATEGORY_COLORS,
  type ObservationInput,
} from "../../../../core/ulvek/display";
import { ObservationTable } from "../../../../core/ulvek/observation-table";

/** The figures of a trust profile this panel shows. */
export interface TrustFigures {
  totalObservations?: number | null;
  signedActions?: number | null;
  scopeAdherence?: number | null;
}

export interface DriftDetectedPanelProps {
  agent: Pick<Persona, "name" | "health">;
  ctxPct: number | null | undefined;
  profile: TrustFigures | null | undefined;
  settings: Pick<ControlRoomSettings, "pauseAutoSwap">;
  observations: readonly ObservationInput[];
  causes: readonly DriftCause[];
  ownerAvatarStyle: string;
}

function Cell({ label, children }: { label: string; children: React.ReactNode }) {
  return (
    <div className="rounded-md border border-destructive/25 bg-background/40 p-2.5">
      <div className="font-mono text-[9px] uppercase tracking-[0.16em] text-muted-foreground">{label}</div>
      <div className="mt-1 text-sm">{children}</div>
    </div>
  );
}

export function DriftDetectedPanel({ agent, ctxPct, profile, settings, observations, causes, ownerAvatarStyle }: DriftDetectedPanelProps) {
  const health = typeof agent.health === "number" && Number.isFinite(agent.health) ? agent.health : null;
  const scope = profile?.scopeAdherence;
  return (
    <section aria-label="Drift Detected" className="flex flex-col gap-4 rounded-lg border border-destructive/50 bg-destructive/5 p-4">
      <div className="flex flex-wrap items-center gap-3">
        <Avatar seed={agent.name} style={ownerAvatarStyle} className="h-8 w-8 rounded-full border border-destructive/60 bg-secondary" />
        <AlertTriangle className="h-4 w-4 animate-pulse text-destructive" aria-hidden="true" />
        {/* Wide enough for its words: the figures beside it move to the next line first. */}
        <h3 className="min-w-[min(100%,14rem)] flex-1 text-sm font-medium wrap-break-word">
          <span className="text-destructive">Drift Detected.</span> <bdi>{agent.name}</bdi>
        </h3>
        <span className="font-mono text-[10px] text-muted-foreground">
          {formatMetric(profile?.totalObservations)} observations · {profile?.signedActions ?? 0} signed actions
        </span>
      </div>

      {/* Four cells abreast only when the panel itself is wide enough for their labels. */}
      <div className="@container">
        <div className="grid grid-cols-2 gap-2 @lg:grid-cols-4">
          <Cell label="Health trend">
            <span className="font-mono" data-testid="health-trend">
              {HEALTH_BASELINE} → {health === null ? "pending" : Math.round(health)}
              {health !== null && <span className="text-destructive"> {healthTrendChange(health)}</span>}
            </span>
          </Cell>
          <Cell label="Context window">
            <span className={mergeClassNames("font-mono", contextWindowClass(ctxPct))} data-testid="context-window">
              {formatMetric(ctxPct, "%")}
            </span>
          </Cell>
          <Cell label="JD alignment">
            <span className={mergeClassNames("font-mono", pickMetricTextClass(scope, "text-destructive"))}>{formatMetric(scope, "%")}</span>
          </Cell>
          <Cell label="ULVEK status">{settings.pauseAutoSwap ? "Manual action needed" : "Auto-swap armed"}</Cell>
        </div>
      </div>

      <div className="flex flex-col gap-2">
        <h4 className="text-sm font-medium">
          Why <bdi>{agent.name}</bdi> is drifting
        </h4>
        <p className="text-[11px] leading-relaxed text-muted-foreground">
          ULVEK identified {causes.length} contributing factors. Each factor's contribution to the overall drift is shown as a percentage.
          These are not symptoms, they are the root causes ULVEK has mathematically correlated with the health decline.
        </p>
        {causes.length > 0 ? (
          <CauseList causes={causes} bar="red" />
        ) : (
          <p className="font-mono text-[11px] text-muted-foreground">pending behavioral signal stream</p>
        )}
      </div>

      <div className="flex flex-col gap-2">
        <h4 className="text-sm font-medium">ULVEK Observation Log, {observations.length} observations</h4>
        <p className="font-mono text-[10px] uppercase tracking-[0.16em] text-muted-foreground">Every data point behind the health score</p>
        <p className="text-[11px] leading-relaxed text-muted-foreground">
          Each row is a real observation from ULVEK's behavioral intelligence. Timestamps, health scores, deltas, and the specific finding.
          Nothing is hidden. Every claim about drift has evidence you can inspect.
        </p>
        <CategoryLegend colors={ULVEK_CATEGORY_COLORS} />
        <ObservationTable
          observations={observations}
          categoryColors={ULVEK_CATEGORY_COLORS}
          observationHeading="ULVEK observation"
          zeroDelta="—"
        />
      </div>
    </section>
  );
}
