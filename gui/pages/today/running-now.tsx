// "What's running now": who is on what, with its ETA; a row of a known persona opens its agent panel.

import { rowKey } from "../../core/ui";
import type { Persona, TodayBrief } from "../../core/store/records";
import { personaByFirstOrFullName } from "./today-brief";
import { SectionHeading } from "./section-heading";

type Running = TodayBrief["runningNow"][number];

export function RunningNow({
  entries,
  personas,
  onOpenAgent,
}: {
  entries: readonly Running[];
  personas: readonly Persona[];
  onOpenAgent: (roleCode: string) => void;
}) {
  return (
    <section aria-label="What's running now" className="min-w-0">
      <SectionHeading title="What's running now" count={entries.length} />
      <ul className="flex flex-col gap-1.5">
        {entries.map((entry, i, all) => {
          const persona = personaByFirstOrFullName(personas, entry.byName);
          return (
            <li key={rowKey(all, i, "taskId")}>
              <button
                type="button"
                className="w-full rounded-md border border-border/50 bg-card/40 px-3 py-2 text-left hover:bg-secondary/60 disabled:cursor-default disabled:hover:bg-card/40"
                disabled={!persona}
                onClick={() => persona && onOpenAgent(persona.roleCode)}
              >
                <div className="text-sm daemon-text">
                  <bdi>{entry.byName}</bdi> → {entry.summary}
                </div>
                <div className="text-[11px] text-muted-foreground">{entry.eta}</div>
              </button>
            </li>
          );
        })}
      </ul>
    </section>
  );
}
