// The board's header: the organisation's health with its tooltip and the team's counts.

import type { ControlRoomSettings } from "../../core/store/records";
import { HEALTH_TEXT_CLASS, HEALTH_TONE_WORD, healthTone } from "../../core/tables/team-health";
import { mergeClassNames } from "../../core/ui";
import { orgHealthTooltip, statusCountLabels, type StatusCounts } from "./board-values";

export interface BoardHeaderProps {
  health: number;
  agents: number;
  counts: StatusCounts;
  settings: Pick<ControlRoomSettings, "swapThreshold" | "alertThreshold">;
}

export function BoardHeader({ health, agents, counts, settings }: BoardHeaderProps) {
  const tone = healthTone(health);
  return (
    <div className="flex flex-wrap items-center gap-x-5 gap-y-2">
      <div className="flex items-baseline gap-2">
        <h2 className="text-base font-medium">Agent Health</h2>
        <span className="text-muted-foreground" aria-hidden="true">
          ·
        </span>
        <span className="text-sm text-muted-foreground">Team Performance</span>
      </div>
      <div className="flex items-baseline gap-1.5" title={orgHealthTooltip(health, agents, settings)} data-testid="board-org-health">
        <span className={mergeClassNames("font-mono text-xl font-semibold", HEALTH_TEXT_CLASS[tone])}>{health}</span>
        <span className="text-[10px] text-muted-foreground">org health</span>
        <span className={mergeClassNames("text-[10px]", HEALTH_TEXT_CLASS[tone])}>{HEALTH_TONE_WORD[tone]}</span>
      </div>
      <div className="flex flex-wrap gap-x-3 font-mono text-[11px] text-muted-foreground" data-testid="board-counts">
        {statusCountLabels(counts).map((label) => (
          <span
            key={label}
            className={mergeClassNames(label.endsWith("critical") && "text-destructive", label.endsWith("alert") && "text-orange-400")}
          >
            {label}
          </span>
        ))}
        <span>{agents} agents</span>
      </div>
    </div>
  );
}
