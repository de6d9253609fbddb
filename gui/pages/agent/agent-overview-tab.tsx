// Overview: skills, context window, memory, and the latest source activity, activity and memory.

import type { AuditEntry, MemoryEntry, Persona, Skill } from "../../core/store/records";
import { mergeClassNames, rowKey } from "../../core/ui";
import { Card } from "./card";
import { RecentActivity, RecentMemory, SourceActivity } from "./overview-activity";

export interface AgentOverviewTabProps {
  persona: Persona;
  assigned: readonly Skill[];
  memory: readonly MemoryEntry[];
  audit: readonly AuditEntry[];
}

function SkillsCard({ persona, assigned }: Pick<AgentOverviewTabProps, "persona" | "assigned">) {
  return (
    <Card title="Skills" aside={`${assigned.length} assigned`}>
      {assigned.length === 0 ? (
        <p className="text-xs text-muted-foreground">No skills assigned yet.</p>
      ) : (
        <ul className="flex flex-wrap gap-1.5">
          {assigned.map((skill, i, all) => (
            <li key={rowKey(all, i, "id")} className="rounded-full border border-border/60 px-2 py-0.5 text-[11px]">
              {skill.name}
            </li>
          ))}
        </ul>
      )}
      <p className="mt-3 text-[11px] text-muted-foreground daemon-text">
        ZELK verifying tool use · {persona.name} runs on {persona.harness}
      </p>
    </Card>
  );
}

function MemoryCard({ memory }: { memory: readonly MemoryEntry[] }) {
  const inherited = memory.filter((m) => m.inherited).length;
  return (
    <Card title="Memory">
      <div className="flex items-baseline gap-1.5">
        <span className="text-lg font-medium tabular-nums">{memory.length}</span>
        <span className="text-xs text-muted-foreground">entries</span>
      </div>
      {memory.length === 0 ? (
        <p className="mt-1 text-xs text-muted-foreground">No memories yet</p>
      ) : (
        <ul className="mt-1 flex flex-col gap-1">
          {memory.slice(0, 3).map((entry, i, all) => (
            <li key={rowKey(all, i, "id")} className="flex min-w-0 items-center gap-2 text-xs">
              <span
                className={mergeClassNames("h-1.5 w-1.5 shrink-0 rounded-full", entry.inherited ? "bg-orange-400" : "bg-primary")}
                aria-hidden="true"
              />
              <span className="min-w-0 flex-1 truncate">{entry.title}</span>
              <span className="shrink-0 text-[11px] text-muted-foreground">{entry.kind}</span>
            </li>
          ))}
        </ul>
      )}
      {memory.length > 3 && <p className="mt-1 text-[11px] text-muted-foreground">+{memory.length - 3} more</p>}
      <p className="mt-2 text-[11px] text-muted-foreground">
        {inherited > 0 ? `${inherited} inherited from previous agent` : "All entries native to this agent"}
      </p>
    </Card>
  );
}

export function AgentOverviewTab({ persona, assigned, memory, audit }: AgentOverviewTabProps) {
  return (
    <div className="grid gap-4 lg:grid-cols-3">
      <SkillsCard persona={persona} assigned={assigned} />
      <Card title="Context Window">
        <div className="text-lg font-medium text-muted-foreground">pending</div>
        <div className="mt-2 h-1.5 rounded-full bg-secondary" aria-hidden="true" />
        <p className="mt-2 text-[11px] text-muted-foreground">Waiting for live harness context telemetry.</p>
      </Card>
      <MemoryCard memory={memory} />
      <SourceActivity audit={audit} harness={persona.harness} />
      <RecentActivity audit={audit} />
      <RecentMemory memory={memory} />
    </div>
  );
}
