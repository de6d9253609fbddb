// The day's counts from the team's lists, remembering the last count: a running task keeps
// its line while the task and its owner's name stay as they were, and the lines come back as
// the same list when none changed.

import { itemsBuilder, lastCall, rememberingPositions } from "../memo";
import { todayCounts } from "./normalizers";
import type { Persona, Task, TodayBrief } from "./records";

type RunningLine = TodayBrief["runningNow"][number];

/** Gives exactly what todayCounts gives for the same lists. */
export function createTodayCounter(): typeof todayCounts {
  const positionsOf = rememberingPositions((p: Persona) => p.roleCode, "last");
  const lines = itemsBuilder<RunningLine>();
  return lastCall((personas, tasks, decisions) => {
    const positions = positionsOf(personas);
    const byName = (task: Task) => {
      const at = task.assignedTo ? positions.get(task.assignedTo) : undefined;
      return (at !== undefined && personas[at].name) || "";
    };
    // Made as long as the task list at once, and cut to the running tasks.
    const running = new Array<Task>(tasks.length);
    let count = 0;
    let shipped = 0;
    for (const t of tasks) {
      if (t.state === "shipped") shipped++;
      else if (t.state === "in_flight") running[count++] = t;
    }
    running.length = count;
    const runningNow = lines(
      running.length,
      [(i) => running[i], (i) => byName(running[i])],
      (i) => {
        const t = running[i];
        return { taskId: t.id, summary: t.summary, eta: t.eta ?? "", byName: byName(t) };
      },
      (i) => running[i].id,
    );
    let drifting = 0;
    for (const p of personas) if (p.status === "drifting") drifting++;
    return { runningNow, counts: { shipped, inFlight: runningNow.length, needsYou: decisions.length, drifting } };
  });
}
