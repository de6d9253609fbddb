// One teammate on the health board: health and band, trend, ULVEK state, context use, memory
// and current task. A click opens the agent panel.

import { useMemoryFor } from "../../core/store";
import type { ControlRoomSettings, Persona } from "../../core/store/records";
import { toHealthBand } from "../../core/tables/health";
import { contextTone, HEALTH_BAR_CLASS, HEALTH_TEXT_CLASS, thresholdHealthTone } from "../../core/tables/team-health";
import { AgentCardButton, Avatar, HealthBandBadge, HealthSparkline, mergeClassNames, StatusDot } from "../../core/ui";
import type { AgentTrustProfile } from "../../core/tables/trust-profiles";
import { healthTrend, personaState, statusText, TREND_LABEL, ulvekDotTone } from "./board-values";

export interface BoardCardProps {
  persona: Persona;
  profile: AgentTrustProfile | undefined;
  settings: ControlRoomSettings;
  avatarStyle: string;
  onOpen: () => void;
}

function Cell({ label, children }: { label: string; children: React.ReactNode }) {
  return (
    <div className="min-w-0 rounded-md border border-border/40 bg-background/40 p-2">
      <div className="font-mono text-[9px] uppercase tracking-[0.14em] text-muted-foreground">{label}</div>
      <div className="mt-0.5 text-xs">{children}</div>
    </div>
  );
}

export function BoardCard({ persona, profile, settings, avatarStyle, onOpen }: BoardCardProps) {
  const memories = useMemoryFor(persona.roleCode).length;
  const state = personaState(persona, profile, settings);
  const critical = state === "critical";
  const health = typeof persona.health === "number" && Number.isFinite(persona.health) ? Math.round(persona.health) : null;
  const sparkline = persona.healthSparkline ?? [];
  const dot = ulvekDotTone(state);
  const ctx = profile?.contextWindowPct;
  return (
    <AgentCardButton critical={critical} onOpen={onOpen} testId="board-card" className="p-4">
      <div className="flex items-center gap-3">
        <Avatar seed={persona.name} style={avatarStyle} className="h-9 w-9 shrink-0 rounded-full bg-secondary" />
        <div className="min-w-0 flex-1">
          <div className="truncate text-sm">
            <bdi className="font-medium">{persona.name}</bdi>
            {persona.title && (
              <span className="text-muted-foreground">
                {" "}
                · <bdi>{persona.title}</bdi>
              </span>
            )}
          </div>
          <div className="truncate font-mono text-[10px] text-muted-foreground">{statusText(persona.status)}</div>
        </div>
        <div className="flex shrink-0 flex-col items-end gap-1">
          <span
            className={mergeClassNames(
              "font-mono text-xl",
              health === null ? "text-muted-foreground" : HEALTH_TEXT_CLASS[thresholdHealthTone(health, settings)],
            )}
          >
            {health ?? "—"}
          </span>
          <HealthBandBadge state={state} className="tracking-wider" />
        </div>
      </div>

      <div className="flex flex-wrap items-center gap-x-3 gap-y-1 text-primary">
        <HealthSparkline values={sparkline} width={280} height={32} drifting={critical} className="max-w-full" />
        <span className="font-mono text-[10px] text-muted-foreground">{sparkline.length} observations</span>
        <span className="font-mono text-[10px] text-muted-foreground">{TREND_LABEL[healthTrend(sparkline)]}</span>
      </div>

      {/* Four cells side by side only when the card itself is wide enough for their words. */}
      <div className="@container">
        <div className="grid grid-cols-2 gap-2 @lg:grid-cols-4">
          <Cell label="ULVEK">
            <span className="flex items-center gap-1.5">
              <StatusDot tone={dot.tone} pulse={dot.pulse} />
              {toHealthBand(state)}
            </span>
          </Cell>
          <Cell label="Context">
            {typeof ctx === "number" && Number.isFinite(ctx) ? (
              <span className="flex items-center gap-1.5">
                <span className="h-1.5 w-10 overflow-hidden rounded-full bg-muted" aria-hidden="true">
                  <span
                    className={mergeClassNames("block h-full rounded-full", HEALTH_BAR_CLASS[contextTone(ctx)])}
                    style={{ width: `${Math.min(100, Math.max(0, ctx))}%` }}
                  />
                </span>
                <span className={mergeClassNames("font-mono", HEALTH_TEXT_CLASS[contextTone(ctx)])}>{ctx}%</span>
              </span>
            ) : (
              <span className="text-muted-foreground">pending</span>
            )}
          </Cell>
          <Cell label="Memory">{memories} entries</Cell>
          <Cell label="Current">
            <span className="line-clamp-2 wrap-break-word">
              <bdi>{persona.currentTask?.summary || "Not started"}</bdi>
            </span>
          </Cell>
        </div>
      </div>
      {critical && <p className="text-[11px] text-destructive">Health below swap threshold, click for full drift analysis</p>}
    </AgentCardButton>
  );
}
