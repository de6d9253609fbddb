// Above the Live feed: what the project is and how the Chief of Staff is moving it, the count
// of readable updates and the first four work lanes.

import type { ContextNarrative, OperatingLane } from "../../core/operating/types";
import { pickCardToneClass } from "../../core/tables/tasks";
import { mergeClassNames } from "../../core/ui";
import { readableUpdatesLabel } from "./live-feed";

export interface LiveContextProps {
  narrative: ContextNarrative;
  lanes: readonly OperatingLane[];
  updateCount: number;
}

export function LiveContext({ narrative, lanes, updateCount }: LiveContextProps) {
  return (
    <section aria-label="Project context" className="@container flex flex-col gap-3">
      <div className="min-w-0">
        <div className="font-mono text-[10px] uppercase tracking-[0.2em] text-primary daemon-text">{narrative.domainLabel}</div>
        <p className="mt-1 text-sm text-foreground daemon-text">{narrative.mirelMomentum}</p>
        <p className="mt-0.5 text-xs text-muted-foreground daemon-text">{narrative.subtitle}</p>
      </div>
      <div className="text-xs text-muted-foreground" data-testid="readable-count">
        {readableUpdatesLabel(updateCount)}
      </div>
      {lanes.length > 0 && (
        <ul className="grid grid-cols-1 gap-2 @sm:grid-cols-2 @3xl:grid-cols-4">
          {lanes.slice(0, 4).map((lane) => (
            <li
              key={lane.id}
              title={`${lane.detail} ${lane.evidence}`}
              className={mergeClassNames("min-w-0 rounded-lg border px-3 py-2", pickCardToneClass(lane.tone))}
            >
              <div className="truncate font-mono text-[10px] uppercase tracking-[0.16em] text-muted-foreground">{lane.label}</div>
              <div className="mt-0.5 truncate text-sm font-medium">{lane.value}</div>
              <div className="mt-0.5 line-clamp-2 text-[11px] text-muted-foreground daemon-text">{lane.detail}</div>
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
