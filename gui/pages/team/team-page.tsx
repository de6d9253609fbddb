// The Team page (also the dashboard's team panel): the agents as a two-level chart. A row
// opens the agent's panel; its own controls open the full page or send the agent to the bench.

import { UserPlus } from "lucide-react";
import { useMemo } from "react";
import { storeSelectors, useOwnerAvatarStyle, usePersonas, useStore } from "../../core/store";
import { useOpenPanel } from "../../core/ui";
import { agentsActiveLabel, teamChart } from "./team-chart";
import { TeamMemberRow } from "./team-member-row";

export function TeamPage() {
  const personas = usePersonas();
  const avatarStyle = useOwnerAvatarStyle();
  const nowMs = useStore(storeSelectors.nowMs);
  const openPanel = useOpenPanel();
  const rows = useMemo(() => teamChart(personas), [personas]);

  return (
    <div className="h-full overflow-y-auto">
      <header className="page-frame-header sticky top-0 z-10 flex items-end justify-between gap-4 border-b border-border/30 bg-background px-5 py-6">
        <div className="min-w-0">
          <h1 className="text-[20px] font-medium leading-tight">Team</h1>
          <p className="mt-1 text-[13px] text-muted-foreground">
            <span data-testid="agents-active">{agentsActiveLabel(personas.length)}</span>
            <span className="mx-1.5">·</span>
            <span>Click any agent to review details</span>
          </p>
        </div>
        <button
          type="button"
          disabled
          title="Coming soon"
          className="flex shrink-0 items-center gap-1.5 rounded-md border border-border px-3 py-1.5 text-xs text-muted-foreground disabled:cursor-not-allowed disabled:opacity-60"
        >
          <UserPlus className="h-3.5 w-3.5" aria-hidden="true" />
          Add Member
        </button>
      </header>
      <ul className="flex flex-col gap-2 p-6" aria-label="Team chart">
        {rows.map(({ persona, indent }, i) => (
          <TeamMemberRow
            key={`${i}:${persona.roleCode}`}
            persona={persona}
            indent={indent}
            avatarStyle={avatarStyle}
            nowMs={nowMs}
            onClick={() => openPanel({ kind: "agent", roleCode: persona.roleCode })}
          />
        ))}
      </ul>
    </div>
  );
}
