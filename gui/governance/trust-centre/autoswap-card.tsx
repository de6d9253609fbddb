// One automatic swap: who was replaced, when, at what health, by which harness and why, the
// replacement's current state and the evidence behind the swap.

import { useMemo } from "react";
import type { AutoSwapEntry } from "../../core/store/records";
import { buildDriftCauses } from "../../core/tables/drift";
import { buildObservationLog } from "../../core/tables/health";
import { healthTone, HEALTH_TEXT_CLASS } from "../../core/tables/team-health";
import { Avatar, mergeClassNames, formatTimeAgo } from "../../core/ui";
import { ULVEK_CATEGORY_COLORS } from "../../core/ulvek";
import { SwapEvidencePanel } from "./swap-evidence-panel";
import type { TrustData } from "./use-trust-data";

function Field({ label, value }: { label: string; value: React.ReactNode }) {
  return (
    <div className="min-w-0 rounded-md border border-border/40 bg-background/40 p-2">
      <div className="font-mono text-[9px] uppercase tracking-[0.14em] text-muted-foreground">{label}</div>
      <div className="truncate text-xs">
        <bdi>{value}</bdi>
      </div>
    </div>
  );
}

export function AutoswapCard({ data, entry, nowMs }: { data: TrustData; entry: AutoSwapEntry; nowMs: number }) {
  const roleCode = entry.roleCode ?? "";
  const persona = data.personaOf(roleCode);
  const { agentIdByRoleCode, driftRecordsByAgent, sweepByAgentId } = data.dashboard;
  const agentId = agentIdByRoleCode[roleCode];
  const sweep = agentId ? sweepByAgentId.get(agentId) : undefined;
  const records = agentId ? driftRecordsByAgent[agentId] : undefined;
  const fallback = entry.healthAtSwap ?? persona?.health ?? 100;
  const observations = useMemo(() => buildObservationLog(fallback, records, sweep), [fallback, records, sweep]);
  const causes = useMemo(() => buildDriftCauses(sweep), [sweep]);
  const name = persona?.name ?? roleCode;
  const health = typeof persona?.health === "number" ? Math.round(persona.health) : null;
  return (
    <article aria-label={`Swap of ${name}`} className="flex flex-col gap-3 rounded-lg border border-orange-400/40 bg-orange-400/5 p-4">
      <div className="flex items-center gap-2">
        <Avatar seed={persona?.name ?? roleCode} style={data.avatarStyle} className="h-8 w-8 shrink-0 rounded-full bg-secondary" />
        <div className="min-w-0 flex-1">
          <div className="truncate text-sm font-medium">
            <bdi>{name}</bdi>
          </div>
          <div className="font-mono text-[10px] text-muted-foreground">
            {roleCode}
            {entry.at ? ` · ${formatTimeAgo(entry.at, nowMs)}` : ""}
          </div>
        </div>
        <span className="rounded bg-orange-400/15 px-1.5 py-0.5 font-mono text-[9px] uppercase tracking-wider text-orange-400">
          swapped
        </span>
      </div>
      <div className="grid grid-cols-3 gap-2">
        <Field label="Health at swap" value={entry.healthAtSwap ?? "—"} />
        <Field label="Previous harness" value={entry.previousHarness ?? "—"} />
        <Field label="Replaced with" value={entry.newHarness ?? "—"} />
      </div>
      {entry.reason && (
        <p className="text-xs daemon-text">
          <bdi>{entry.reason}</bdi>
        </p>
      )}
      {persona && (
        <div className="rounded-md border border-border/40 bg-background/40 p-2.5 text-xs">
          <div className="font-mono text-[9px] uppercase tracking-[0.14em] text-muted-foreground">Current status</div>
          <p className="daemon-text mt-1 leading-relaxed">
            The <bdi>{persona.name}</bdi> you see on your team now is the replacement running on <bdi>{persona.harness}</bdi>. Available
            Vault entries and work history were inherited. Current health:{" "}
            <span
              className={mergeClassNames("font-mono", health === null ? "text-muted-foreground" : HEALTH_TEXT_CLASS[healthTone(health)])}
            >
              {health ?? "pending"}
            </span>
            .
          </p>
        </div>
      )}
      {(observations.length > 0 || causes.length > 0) && (
        <SwapEvidencePanel
          agentName={persona?.name ?? "Agent"}
          observations={observations}
          causes={causes}
          categoryColors={ULVEK_CATEGORY_COLORS}
        />
      )}
    </article>
  );
}
