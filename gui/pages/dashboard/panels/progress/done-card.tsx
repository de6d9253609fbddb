// "Done": the shipped tasks and who shipped them.

import { count } from "../../../../core/operating/text";
import { useDashboardValues } from "../../dashboard-context";
import { SectionTitle } from "../home/section-title";
import { PersonaChip } from "../persona-chip";
import { TaskLine } from "../task-display";

export function DoneCard({ avatarStyle }: { avatarStyle: string }) {
  const { taskProgress, openPanel } = useDashboardValues();
  const rows = taskProgress.done;
  if (rows.length === 0) return null;
  return (
    <section aria-label="Done">
      <SectionTitle count={count(rows.length, "item")}>Done</SectionTitle>
      <ul className="flex flex-col gap-1">
        {rows.map((row) => (
          <li key={row.key}>
            <button
              type="button"
              className="flex w-full items-center gap-3 rounded-md border border-border/40 bg-card/30 px-3 py-2 text-left hover:bg-secondary"
              onClick={() => openPanel(row.persona ? { kind: "agent", roleCode: row.persona.roleCode } : { kind: "progress" })}
            >
              <TaskLine number={row.index + 1} state="shipped" summary={row.task.summary} />
              <PersonaChip persona={row.persona} avatarStyle={avatarStyle} />
            </button>
          </li>
        ))}
      </ul>
    </section>
  );
}
