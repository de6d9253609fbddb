// "Still outstanding": every task not yet shipped, with what it waits on and who owns that.

import { count } from "../../../../core/operating/text";
import type { Persona } from "../../../../core/store/records";
import { useDashboardValues } from "../../dashboard-context";
import { SectionTitle } from "../home/section-title";
import { PersonaChip } from "../persona-chip";
import { TaskLine } from "../task-display";
import { outstandingView } from "./outstanding-row";

export function OutstandingCard({ personas, avatarStyle }: { personas: readonly Persona[]; avatarStyle: string }) {
  const { taskProgress, blockerCardByTask, openPanel } = useDashboardValues();
  const rows = taskProgress.outstanding;
  if (rows.length === 0) return null;
  return (
    <section aria-label="Still outstanding">
      <SectionTitle count={count(rows.length, "item")}>Still outstanding</SectionTitle>
      <ul className="flex flex-col gap-1">
        {rows.map((row) => {
          const view = outstandingView(row, blockerCardByTask.get(row.task.id), personas);
          return (
            <li key={row.key}>
              <button
                type="button"
                className="flex w-full items-center gap-3 rounded-md border border-border/40 bg-card/30 px-3 py-2 text-left hover:bg-secondary"
                onClick={() => openPanel(view.opens)}
              >
                <TaskLine number={row.index + 1} state={row.displayState} summary={row.task.summary} after={view.after} />
                <PersonaChip persona={view.persona} avatarStyle={avatarStyle} name={view.name} detail={view.detail} />
              </button>
            </li>
          );
        })}
      </ul>
    </section>
  );
}
