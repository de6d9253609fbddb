// "Current Tasks": the role's first six tasks, each with a way into its work.

import { Button, rowKey } from "../../../../core/ui";
import { count } from "../../../../core/operating/text";
import type { Task } from "../../../../core/store/records";
import { displayTaskState, getTaskEta } from "../../../../core/tables/tasks";
import { TaskLine } from "../task-display";
import { AgentSection } from "./agent-section";
import { moreTasksLabel, TASK_ROW_LIMIT } from "./agent-values";

export interface CurrentTasksProps {
  tasks: readonly Task[];
  onOpenWork: (task: Task) => void;
}

export function CurrentTasks({ tasks, onOpenWork }: CurrentTasksProps) {
  const more = moreTasksLabel(tasks.length);
  return (
    <AgentSection title="Current Tasks" value={count(tasks.length, "task")} open>
      {tasks.length === 0 ? (
        <p className="text-xs text-muted-foreground">
          No active assignment right now. Mirel can bring this teammate back in when the next task is ready.
        </p>
      ) : (
        <ul className="flex flex-col gap-1.5" aria-label="Tasks">
          {tasks.slice(0, TASK_ROW_LIMIT).map((task, i, all) => {
            const eta = getTaskEta(task);
            return (
              <li key={rowKey(all, i, "id")} className="flex items-center gap-3">
                <TaskLine number={i + 1} state={displayTaskState(task)} summary={task.summary} after={eta} />
                {task.inflightPath ? (
                  <Button variant="accent" size="small" className="shrink-0" onClick={() => onOpenWork(task)}>
                    Open work
                  </Button>
                ) : (
                  <span className="shrink-0 text-[11px] text-muted-foreground">In progress</span>
                )}
              </li>
            );
          })}
        </ul>
      )}
      {more && <p className="mt-1.5 text-[11px] text-muted-foreground">{more}</p>}
    </AgentSection>
  );
}
