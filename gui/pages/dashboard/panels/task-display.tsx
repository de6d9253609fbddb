// How one task reads in the home, progress and agent panels: its state icon, its label and
// its cleaned title.

import { AlertTriangle, Check, Circle } from "lucide-react";
import { cleanTaskTitle, labelTaskState, pickTaskStateTextClass } from "../../../core/tables/tasks";
import { mergeClassNames, StatusDot } from "../../../core/ui";

export function TaskStateIcon({ state }: { state: string }) {
  if (state === "shipped") return <Check className="h-3.5 w-3.5 shrink-0 text-primary" aria-label="Done" />;
  if (state === "blocked" || state === "abandoned") {
    return (
      <AlertTriangle
        className={mergeClassNames("h-3.5 w-3.5 shrink-0", pickTaskStateTextClass(state))}
        aria-label={labelTaskState(state)}
      />
    );
  }
  if (state === "in_flight") return <StatusDot pulse size={7} className="mx-[3.5px] shrink-0" label="Working" />;
  return <Circle className="h-3.5 w-3.5 shrink-0 text-muted-foreground" aria-label="Queued" />;
}

export interface TaskLineProps {
  number: number;
  state: string;
  summary?: string;
  /** What follows the label: " · <ETA>" or a blocker's title. */
  after?: string;
}

/** "<n>. <icon> <title> <label>[ · <after>]". */
export function TaskLine({ number, state, summary, after }: TaskLineProps) {
  return (
    <span className="flex min-w-0 flex-1 items-center gap-2">
      <span className="w-5 shrink-0 text-right font-mono text-[10px] text-muted-foreground">{number}.</span>
      <TaskStateIcon state={state} />
      <span className="min-w-0 flex-1">
        <span className="block text-xs daemon-text">
          <bdi>{cleanTaskTitle(summary)}</bdi>
        </span>
        <span className="block text-[10px]">
          <span className={pickTaskStateTextClass(state)}>{labelTaskState(state)}</span>
          {after && <span className="text-muted-foreground daemon-text"> · {after}</span>}
        </span>
      </span>
    </span>
  );
}
