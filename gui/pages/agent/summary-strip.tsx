// The agent page's strip of labelled cells: status, health, context, memory, current work, active JD.

import type { ReactNode } from "react";
import type { AvatarStyle, JdVersion, MemoryEntry, Persona } from "../../core/store/records";
import { Avatar, mergeClassNames, labelPersonaStatus, pickStatusTone, StatusDot, type StatusTone } from "../../core/ui";
import { activeJdLabel, memoryCellLines } from "./agent-texts";
import { HealthPopover } from "./health-popover";

const PILL: Record<StatusTone, string> = {
  primary: "bg-primary/15 text-primary",
  destructive: "bg-destructive/15 text-destructive",
  muted: "bg-muted text-muted-foreground",
};

function Cell({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="min-w-0 border-border/40 px-3 py-2 [&:not(:first-child)]:border-l">
      <div className="font-mono text-[9px] uppercase tracking-[0.2em] text-muted-foreground">{label}</div>
      <div className="mt-1 flex min-w-0 items-center gap-2 text-xs">{children}</div>
    </div>
  );
}

export interface SummaryStripProps {
  persona: Persona;
  avatarStyle: AvatarStyle;
  memory: readonly MemoryEntry[];
  activeJd?: JdVersion;
}

export function SummaryStrip({ persona, avatarStyle, memory, activeJd }: SummaryStripProps) {
  const tone = pickStatusTone(persona.status);
  const memoryLines = memoryCellLines(memory);
  const task = persona.currentTask;
  return (
    <div
      className="grid grid-cols-2 rounded-lg border border-border/60 bg-card/40 md:grid-cols-3 xl:grid-cols-6"
      data-testid="summary-strip"
    >
      <Cell label="status">
        <Avatar seed={persona.name} style={avatarStyle} className="h-6 w-6 shrink-0 rounded-full bg-secondary" />
        <StatusDot tone={tone} />
        <span className={mergeClassNames("truncate rounded-full px-2 py-0.5 text-[11px]", PILL[tone])}>
          {labelPersonaStatus(persona.status) ?? persona.status}
        </span>
      </Cell>
      <Cell label="health">
        <HealthPopover samples={persona.healthSparkline ?? []} health={persona.health} />
      </Cell>
      <Cell label="context">
        <span className="h-1.5 w-12 shrink-0 rounded-full bg-secondary" aria-hidden="true" />
        <span className="text-muted-foreground">pending</span>
      </Cell>
      <Cell label="memory">
        <span>{memoryLines.count}</span>
        {memoryLines.last && <span className="truncate text-muted-foreground">{memoryLines.last}</span>}
      </Cell>
      <Cell label="current">
        <span className="min-w-0 truncate" title={task?.summary}>
          {task?.summary || "—"}
        </span>
        {task?.summary && task.eta && <span className="shrink-0 text-muted-foreground">{task.eta}</span>}
      </Cell>
      <Cell label="active JD">
        <span className="min-w-0 truncate font-mono" title={activeJd?.hash}>
          {activeJdLabel(activeJd, persona.activeJdHash)}
        </span>
      </Cell>
    </div>
  );
}
