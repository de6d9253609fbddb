// "Project task list": every task in store order with its state and who has it.

import { count } from "../../../../core/operating/text";
import { getTaskEta } from "../../../../core/tables/tasks";
import { useDashboardValues } from "../../dashboard-context";
import { PersonaChip } from "../persona-chip";
import { TaskLine } from "../task-display";
import { SectionTitle } from "./section-title";

export function ProjectTaskList({ avatarStyle }: { avatarStyle: string }) {
  const { taskProgress } = useDashboardValues();
  if (taskProgress.rows.length === 0) return null;
  return (
    <section aria-label="Project task list">
      <SectionTitle count={count(taskProgress.rows.length, "task")}>Project task list</SectionTitle>
      <ul className="flex flex-col divide-y divide-border/30 rounded-lg border border-border/50 bg-card/30">
        {taskProgress.rows.map((row) => {
          const eta = getTaskEta(row.task);
          return (
            <li key={row.task.id} className="flex items-center gap-3 px-3 py-2">
              <TaskLine number={row.index + 1} state={row.displayState} summary={row.task.summary} after={eta} />
              <PersonaChip persona={row.persona} avatarStyle={avatarStyle} />
            </li>
          );
        })}
      </ul>
    </section>
  );
}
