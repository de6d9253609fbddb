// "Task progress": the percent, a way into the progress panel, and one row per task, a long
// list drawn a screenful at a time (or, before any task exists, the personas' current work).

import { ChevronDown } from "lucide-react";
import { memo } from "react";
import { usePersonas, type CenterPanel, type Persona, type Task } from "../../../core/store";
import { cleanTaskTitle, getTaskEta, labelTaskState, pickProgressBarClass, pickTaskStateTextClass } from "../../../core/tables/tasks";
import { Button, clamp, mergeClassNames, rowKey, RowsInView } from "../../../core/ui";
import { useDashboardValues } from "../dashboard-context";
import { CardTitle } from "./card-title";

export const TASK_PROGRESS_KEY = "right-task-progress";
/** A task's line with the gap after it, in px, until a drawn one has been measured. */
const ROW_PITCH = 20;

interface TaskProgressRowProps {
  task: Task;
  index: number;
  displayState: string;
  persona: Persona | undefined;
  openPanel: (panel: CenterPanel) => void;
}

/** One task's line; drawn again only when its task, place, state or persona changed. */
const TaskProgressRow = memo(function TaskProgressRow({ task, index, displayState, persona, openPanel }: TaskProgressRowProps) {
  const eta = getTaskEta(task);
  return (
    <li>
      <Button
        variant="ghost"
        size="row"
        className="truncate px-1 py-0.5 text-[11px]"
        onClick={() => openPanel(persona ? { kind: "agent", roleCode: persona.roleCode } : { kind: "vault" })}
      >
        {index + 1}. <bdi>{cleanTaskTitle(task.summary)}</bdi>{" "}
        <span className={pickTaskStateTextClass(displayState)}>{labelTaskState(displayState)}</span>
        {persona && (
          <span className="text-muted-foreground">
            {" "}
            · <bdi>{persona.name}</bdi>
          </span>
        )}
        {eta && <span className="text-muted-foreground"> · {eta}</span>}
      </Button>
    </li>
  );
});

export function TaskProgressCard() {
  const { taskProgress: progress, isSectionOpen, toggleSectionOpen, openPanel } = useDashboardValues();
  const personas = usePersonas();
  const open = isSectionOpen(TASK_PROGRESS_KEY, true);
  const working = personas.filter((p) => p.currentTask?.summary);

  return (
    <section aria-label="Task progress">
      <button
        type="button"
        aria-expanded={open}
        className="flex w-full items-center gap-2"
        onClick={() => toggleSectionOpen(TASK_PROGRESS_KEY, true)}
      >
        <CardTitle>
          Task progress <span className="text-primary">{progress.percent}%</span>
        </CardTitle>
        <ChevronDown className={mergeClassNames("ml-auto h-3 w-3 transition-transform", !open && "-rotate-90")} />
      </button>
      {open && (
        <div className="mt-1">
          <button
            type="button"
            className="w-full rounded border border-border/60 px-2 py-1.5 text-left hover:bg-secondary"
            onClick={() => openPanel({ kind: "progress" })}
          >
            <span className="flex justify-between text-[11px]">
              <span data-testid="progress-line">
                {progress.done.length} done · {progress.outstanding.length} left
              </span>
              <span className="text-muted-foreground">{progress.total} total</span>
            </span>
            <span className="mt-1 block h-1 overflow-hidden rounded-full bg-muted">
              <span
                className={mergeClassNames("block h-full", pickProgressBarClass(progress.percent, progress.blockedRows.length))}
                style={{ width: `${clamp(progress.percent, 0, 100)}%` }}
              />
            </span>
          </button>
          {progress.rows.length > 0 ? (
            <RowsInView
              as="ul"
              className="mt-1 flex flex-col"
              count={progress.rows.length}
              estimatedPitch={ROW_PITCH}
              row={(i) => {
                const row = progress.rows[i];
                return (
                  <TaskProgressRow
                    key={row.key}
                    task={row.task}
                    index={row.index}
                    displayState={row.displayState}
                    persona={row.persona}
                    openPanel={openPanel}
                  />
                );
              }}
            />
          ) : (
            <ul className="mt-1 flex flex-col">
              {working.length > 0 ? (
                working.map((p, i, all) => (
                  <li key={rowKey(all, i, "roleCode")} className="px-1 py-0.5 text-[11px] daemon-text">
                    {i + 1}. <bdi>{p.currentTask!.summary}</bdi>{" "}
                    <span className="text-primary">
                      Working · <bdi>{p.name}</bdi>
                      {p.currentTask!.eta ? ` · ${p.currentTask!.eta}` : ""}
                    </span>
                  </li>
                ))
              ) : (
                <li className="px-1 py-0.5 text-[11px] text-muted-foreground">First tasks will appear here as Mirel starts the run.</li>
              )}
            </ul>
          )}
          <Button variant="link" size="bare" className="mt-1 text-[11px]" onClick={() => openPanel({ kind: "progress" })}>
            See all
          </Button>
        </div>
      )}
    </section>
  );
}
