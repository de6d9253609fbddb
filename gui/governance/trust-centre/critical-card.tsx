// One critical agent: its metrics, how far it is from the swap threshold, the owner's two
// actions, its six signals and the causes and observations behind its score.

import { useMemo } from "react";
import { controlRoomActions } from "../../core/store";
import type { Persona } from "../../core/store/records";
import { buildDriftCauses } from "../../core/tables/drift";
import { buildObservationLog } from "../../core/tables/health";
import { formatMetric } from "../../core/tables/metrics";
import { Avatar, Button, HealthSparkline } from "../../core/ui";
import type { AgentTrustProfile } from "../../core/tables/trust-profiles";
import { ULVEK_CATEGORY_COLORS } from "../../core/ulvek";
import { AgentNameLines } from "./agent-name-lines";
import { DriftCausesPanel } from "./drift-causes-panel";
import { ObservationLogPanel } from "./observation-log-panel";
import { SignalRows } from "./signal-rows";
import { swapMarginLabel } from "./trust-values";
import type { TrustData } from "./use-trust-data";

export interface CriticalCardProps {
  data: TrustData;
  profile: AgentTrustProfile;
  persona: Persona;
}

export function CriticalCard({ data, profile, persona }: CriticalCardProps) {
  const { swapThreshold, pauseAutoSwap } = data.settings;
  const { driftRecordsByAgent, sweepByAgentId } = data.dashboard;
  const health = typeof persona.health === "number" ? Math.round(persona.health) : 0;
  const agentId = profile.agentId;
  const sweep = agentId ? sweepByAgentId.get(agentId) : undefined;
  const records = agentId ? driftRecordsByAgent[agentId] : undefined;
  const observations = useMemo(() => buildObservationLog(health, records, sweep), [health, records, sweep]);
  const causes = useMemo(() => buildDriftCauses(sweep), [sweep]);
  const sparkline = persona.healthSparkline ?? [];
  return (
    <article
      aria-label={`Critical: ${persona.name}`}
      className="flex flex-col gap-4 rounded-lg border border-destructive/50 bg-destructive/5 p-4"
    >
      <div className="flex flex-wrap items-center gap-3">
        <Avatar seed={persona.name} style={data.avatarStyle} className="h-9 w-9 shrink-0 rounded-full bg-secondary" />
        <div className="min-w-0 flex-1">
          <AgentNameLines persona={persona} />
          <div className="mt-0.5 font-mono text-[10px]">
            <span className="text-destructive">critical</span>
            <span className="text-muted-foreground">
              {" "}
              Baseline {formatMetric(profile.behavioralBaseline)} · Scope {formatMetric(profile.scopeAdherence, "%")} · Context{" "}
              {formatMetric(profile.contextWindowPct, "%")}
            </span>
          </div>
        </div>
        <div className="text-right">
          <div className="font-mono text-2xl text-destructive">{health}</div>
          <div className="text-[10px] text-muted-foreground">health</div>
          <div className="font-mono text-[10px] text-destructive" data-testid="swap-margin">
            {swapMarginLabel(health, swapThreshold)}
          </div>
        </div>
      </div>

      <div>
        <div className="relative h-2 overflow-hidden rounded-full bg-muted" aria-hidden="true">
          <div className="h-full rounded-full bg-destructive" style={{ width: `${Math.min(100, Math.max(0, health))}%` }} />
          <div className="absolute top-0 h-full w-px bg-foreground/70" style={{ left: `${Math.min(100, Math.max(0, swapThreshold))}%` }} />
        </div>
        <div className="mt-1 flex justify-between font-mono text-[9px] text-muted-foreground">
          <span>0</span>
          <span>swap: {swapThreshold}</span>
          <span>100</span>
        </div>
      </div>

      <div className="flex flex-wrap items-center gap-2">
        <span className="font-mono text-[10px] text-muted-foreground">threshold {swapThreshold}</span>
        <button
          type="button"
          disabled={!agentId}
          onClick={() => agentId && controlRoomActions.forceSwapAgent(agentId)}
          className="rounded-md bg-destructive px-2.5 py-1 text-xs text-destructive-foreground hover:bg-destructive/90 disabled:opacity-50"
        >
          Swap <bdi>{persona.name}</bdi> now
        </button>
        {pauseAutoSwap ? (
          <Button
            onClick={() => controlRoomActions.updateSettings({ pauseAutoSwap: false })}
            className="rounded-md border-primary/50 text-primary hover:bg-primary/10"
          >
            Enable auto-swap
          </Button>
        ) : (
          <span className="font-mono text-[10px] text-primary">Auto-swap enabled</span>
        )}
      </div>

      <div className="flex flex-wrap items-center gap-3">
        <HealthSparkline values={sparkline} width={320} height={24} drifting className="max-w-full" />
        <span className="font-mono text-[10px] text-muted-foreground">{sparkline.length} observations</span>
        <span className="font-mono text-[10px] text-destructive">↓ Falling</span>
      </div>

      <section aria-label="Six Behavioral Signals" className="flex flex-col gap-2">
        <h4 className="text-sm font-medium">Six Behavioral Signals</h4>
        <SignalRows signals={profile.signals} hints="short" />
      </section>
      {causes.length > 0 && <DriftCausesPanel agentName={persona.name} causes={causes} />}
      {observations.length > 0 && (
        <ObservationLogPanel agentName={persona.name} observations={observations} categoryColors={ULVEK_CATEGORY_COLORS} />
      )}
    </article>
  );
}
