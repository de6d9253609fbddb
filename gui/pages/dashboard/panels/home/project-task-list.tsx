// "Project task list": every task in store order with its state and who has it; a long list is
// drawn a screenful at a time as the panel scrolls.

import { memo } from "react";
import { count } from "../../../../core/operating/text";
import { getTaskEta } from "../../../../core/tables/tasks";
import { useDashboardValues, type ProgressRow } from "../../dashboard-context";
import { mergeClassNames, ItemsInView, ROWS_DRAWN_AT_ONCE } from "../../../../core/ui";
import { PersonaChip } from "../persona-chip";
import { TaskLine } from "../task-display";
import { SectionTitle } from "./section-title";

const FRAME = "rounded-lg border border-border/50 bg-card/30";
const ROW = "flex items-center gap-3 px-3 py-2";
/** The line between two rows, drawn by the lower one (a row drawn alone keeps its height). */
const DIVIDED = "border-t border-border/30";
/** A row's height before it is drawn: one line beside the assignee's chip. */
const ROW_PX = 41;

interface TaskListRowProps {
  row: ProgressRow;
  avatarStyle: string;
}

/** What a row shows of its task and assignee: every pushed update builds the rows afresh. */
function showsTheSame(a: TaskListRowProps, b: TaskListRowProps): boolean {
  const [x, y] = [a.row, b.row];
  return (
    a.avatarStyle === b.avatarStyle &&
    x.index === y.index &&
    x.displayState === y.displayState &&
    x.task === y.task &&
    x.persona?.name === y.persona?.name &&
    x.persona?.title === y.persona?.title &&
    (x.persona === undefined) === (y.persona === undefined)
  );
}

/** One task's line; drawn again only when what it shows changed. */
const TaskListRow = memo(function TaskListRow({ row, avatarStyle }: TaskListRowProps) {
  return (
    <>
      <TaskLine number={row.index + 1} state={row.displayState} summary={row.task.summary} after={getTaskEta(row.task)} />
      <PersonaChip persona={row.persona} avatarStyle={avatarStyle} />
    </>
  );
}, showsTheSame);

export function ProjectTaskList({ avatarStyle }: { avatarStyle: string }) {
  const { taskProgress } = useDashboardValues();
  const { rows } = taskProgress;
  if (rows.length === 0) return null;
  const rowClass = (i: number) => mergeClassNames(ROW, i > 0 && DIVIDED);
  return (
    <section aria-label="Project task list">
      <SectionTitle count={count(rows.length, "task")}>Project task list</SectionTitle>
      {rows.length <= ROWS_DRAWN_AT_ONCE ? (
        <ul className={mergeClassNames("flex flex-col", FRAME)}>
          {rows.map((row, i) => (
            <li key={row.key} className={rowClass(i)}>
              <TaskListRow row={row} avatarStyle={avatarStyle} />
            </li>
          ))}
        </ul>
      ) : (
        <div className={FRAME}>
          <ItemsInView
            as="ul"
            className="flex flex-col"
            itemClassName={rowClass}
            count={rows.length}
            gap={0}
            source={rows}
            keyOf={(i) => rows[i].key}
            estimate={() => ROW_PX}
            item={(i) => <TaskListRow row={rows[i]} avatarStyle={avatarStyle} />}
          />
        </div>
      )}
    </section>
  );
}
