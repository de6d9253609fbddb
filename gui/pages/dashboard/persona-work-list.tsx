// The overview's task list: each persona's current work (running, done, drifting or standing
// by), opening the persona's panel.

import { Check, Minus } from "lucide-react";
import type { CenterPanel, Persona, TodayBrief } from "../../core/store/records";
import { cn, Eyebrow, formatTimeAgo, pickStatusTone, StatusDot } from "../../core/ui";

export interface PersonaWorkListProps {
  personas: readonly Persona[];
  today: TodayBrief;
  nowMs: number;
  openPanel: (panel: CenterPanel) => void;
}

export function PersonaWorkList({ personas, today, nowMs, openPanel }: PersonaWorkListProps) {
  return (
    <div className="mt-3">
      <Eyebrow className="mb-1">
        Tasks{" "}
        <span className="normal-case tracking-normal">
          {today.counts.shipped} done · {today.counts.inFlight} active
        </span>
      </Eyebrow>
      <ul className="flex flex-col gap-0.5">
        {personas.map((persona) => {
          const running = today.runningNow.find((r) => r.byName === persona.name);
          const shipped = today.shippedToday.find((s) => s.byName === persona.name);
          const drifting = persona.status === "drifting";
          const text = drifting ? "Drifting" : running ? running.summary : shipped ? `Done: ${shipped.summary ?? ""}` : "Standing by";
          return (
            <li key={persona.roleCode}>
              <button
                type="button"
                className={cn(
                  "flex w-full items-center gap-2 rounded px-2 py-1 text-left text-xs hover:bg-secondary",
                  drifting && "bg-destructive/10",
                )}
                onClick={() => openPanel({ kind: "agent", roleCode: persona.roleCode })}
              >
                <StatusDot tone={pickStatusTone(persona.status)} pulse={!!running || drifting} />
                <bdi className="w-28 shrink-0 truncate font-medium">{persona.name}</bdi>
                <bdi className="min-w-0 flex-1 truncate text-muted-foreground">{text}</bdi>
                <span className="shrink-0 font-mono text-[10px] text-muted-foreground">
                  {running ? (
                    running.eta || "Active"
                  ) : shipped ? (
                    <span className="inline-flex items-center gap-1 text-primary">
                      <Check className="h-3 w-3" /> {shipped.at ? formatTimeAgo(shipped.at, nowMs) : ""}
                    </span>
                  ) : drifting ? (
                    <span className="text-destructive">Needs attention</span>
                  ) : (
                    <Minus className="h-3 w-3" aria-hidden="true" />
                  )}
                </span>
              </button>
            </li>
          );
        })}
      </ul>
    </div>
  );
}
