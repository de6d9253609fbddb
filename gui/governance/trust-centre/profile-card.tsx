// One agent's trust profile: who it is, its band, four metrics with their captions, its
// health trend and what it has signed and reported. A click opens the agent panel.

import type { Persona } from "../../core/store/records";
import type { HealthState } from "../../core/tables/health";
import { formatMetric } from "../../core/tables/metrics";
import { AgentCardButton, Avatar, HealthBandBadge, HealthSparkline, mergeClassNames } from "../../core/ui";
import type { AgentTrustProfile } from "../../core/tables/trust-profiles";
import { AgentNameLines } from "./agent-name-lines";
import { baselineCaption, contextCaption, metricTone, scopeCaption } from "./trust-values";

export interface ProfileCardProps {
  profile: AgentTrustProfile;
  persona: Persona;
  avatarStyle: string;
  onOpen: () => void;
}

function Metric({ label, value, caption, tone }: { label: string; value: string; caption: string; tone: string }) {
  return (
    <div className="min-w-0">
      <div className="font-mono text-[9px] uppercase tracking-[0.14em] text-muted-foreground">{label}</div>
      <div className={mergeClassNames("font-mono text-sm", tone)}>{value}</div>
      <div className="truncate text-[10px] text-muted-foreground">{caption}</div>
    </div>
  );
}

export function ProfileCard({ profile, persona, avatarStyle, onOpen }: ProfileCardProps) {
  const state = profile.status as HealthState;
  const critical = profile.status === "critical";
  const alerts = typeof profile.activeAlerts === "number" ? profile.activeAlerts : 0;
  return (
    <AgentCardButton critical={critical} onOpen={onOpen} testId="profile-card" className="p-3">
      <div className="flex items-center gap-2">
        <Avatar seed={persona.name} style={avatarStyle} className="h-8 w-8 shrink-0 rounded-full bg-secondary" />
        <div className="min-w-0 flex-1">
          <AgentNameLines persona={persona} />
        </div>
        <HealthBandBadge state={state} className="shrink-0 tracking-wider" />
      </div>
      <div className="grid grid-cols-2 gap-2">
        <Metric
          label="Baseline"
          value={formatMetric(profile.behavioralBaseline)}
          caption={baselineCaption(profile.behavioralBaseline)}
          tone={metricTone("baseline", profile.behavioralBaseline)}
        />
        <Metric
          label="Scope"
          value={formatMetric(profile.scopeAdherence, "%")}
          caption={scopeCaption(profile.scopeAdherence)}
          tone={metricTone("scope", profile.scopeAdherence)}
        />
        <Metric
          label="Context"
          value={formatMetric(profile.contextWindowPct, "%")}
          caption={contextCaption(profile.contextWindowPct)}
          tone={metricTone("context", profile.contextWindowPct)}
        />
        <Metric
          label="Observations"
          value={formatMetric(profile.totalObservations)}
          caption={typeof profile.totalObservations === "number" ? "checks run" : "pending"}
          tone="text-foreground"
        />
      </div>
      <div className="flex items-center gap-2 text-primary">
        <HealthSparkline values={persona.healthSparkline ?? []} width={120} height={16} drifting={critical} />
        <span className="font-mono text-xs text-foreground">
          {typeof persona.health === "number" ? Math.round(persona.health) : "pending"}
        </span>
      </div>
      <div className="flex flex-wrap gap-x-3 gap-y-0.5 font-mono text-[10px] text-muted-foreground">
        <span>{profile.signedActions ?? 0} signed</span>
        <span>{profile.hashVerifications ?? 0} hashes</span>
        <span>{profile.peerReportsReceived ?? 0} peer reports</span>
        {alerts > 0 && <span className="text-destructive">{alerts} alerts</span>}
      </div>
    </AgentCardButton>
  );
}
