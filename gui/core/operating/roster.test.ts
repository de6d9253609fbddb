// @vitest-environment node
import fc from "fast-check";
import { describe, expect, it } from "vitest";
import { readAcpStatus } from "../store/read-records";
import type { Task } from "../store/records";
import type { AcpTask } from "../api/protocol";
import { buildContext } from "./roster";

const agents = [
  { agent_id: "ag_ada", name: "Ada", title: "Chief of Staff" },
  { agent_id: "ag_bo", name: "Bo" },
];
const brief: AcpTask = { task_id: "t_brief", assigned_to: "ag_bo", summary: "Draft the brief" };
const plan: AcpTask = { task_id: "t_plan", assigned_to: "ag_ada", summary: "Plan" };
const unowned: AcpTask = { task_id: "t_free", summary: "Nobody's" };
// The status as the store reads it from the daemon's value.
const statusOf = (tasks: unknown[]) => readAcpStatus({ quorvant: { agents, tasks: [brief, plan, unowned, ...tasks] } });

describe("what a task waits on", () => {
  // Each row: the tasks besides the three known ones, the id asked about, and the wait.
  it.each([
    [
      "its first known dependency's owner and summary",
      [{ task_id: "t1", depends_on: ["t_gone", "t_brief"] }],
      "t1",
      ["Bo", "Draft the brief"],
    ],
    ["nothing when no dependency is known", [{ task_id: "t1", depends_on: ["t_gone"] }], "t1", undefined],
    ["nothing when the first known dependency has no owner", [{ task_id: "t1", depends_on: ["t_free", "t_brief"] }], "t1", undefined],
    [
      "the last task of the id that waits",
      [
        { task_id: "t1", depends_on: ["t_brief"] },
        { task_id: "t1", depends_on: ["t_plan"] },
        { task_id: "t1", depends_on: ["t_gone"] },
      ],
      "t1",
      ["Ada", "Plan"],
    ],
    ["nothing for a task without an id", [{ depends_on: ["t_brief"] }], "", undefined],
    ["nothing for an id given as a number", [{ task_id: 7, depends_on: ["t_brief"] }], "7", undefined],
    ["nothing when the dependencies are no list", [{ task_id: "t1", depends_on: "t_brief" }], "t1", undefined],
  ])("%s", (_why, tasks, id, expected) => {
    const wait = buildContext(statusOf(tasks), [], []).waitsByTask.get(id);
    expect(wait && [wait.ownerName, wait.taskSummary]).toEqual(expected);
  });
});

// Lists drawn from a few ids, odd ones among them (none, empty, a number), looked up by each.
const someId = fc.constantFrom<unknown>("t1", "t2", "t3", "", 7, undefined);
const KEYS: unknown[] = ["t1", "t2", "t3", "", 7, "7", undefined];
const firstOf = <T>(items: readonly T[], idOf: (item: T) => unknown, key: unknown) =>
  key === "" || key === undefined ? undefined : items.find((item) => idOf(item) === key);

describe("the context's lookups by id", () => {
  it("give the first store task and the first roster entry of an id, the store's tasks derived from the protocol's or not", () => {
    const protocolTask = fc.record({ task_id: someId }, { requiredKeys: [] });
    const storeTask = fc.record({ id: fc.constantFrom("t1", "t2", "t3", ""), summary: fc.constantFrom("a", "b") });
    fc.assert(
      fc.property(
        fc.array(protocolTask, { maxLength: 6 }),
        fc.option(fc.array(storeTask, { maxLength: 6 })),
        fc.array(fc.record({ agent_id: someId, name: fc.constantFrom("Ada", "Bo") }, { requiredKeys: [] }), { maxLength: 4 }),
        (protocolTasks, others, roster) => {
          // Without others, the store's tasks are derived from the protocol's, as a merge does.
          const storeTasks: Task[] =
            others ?? protocolTasks.map((t, i) => ({ id: typeof t.task_id === "string" ? t.task_id : "", summary: `s${i}` }));
          const ctx = buildContext(readAcpStatus({ quorvant: { agents, tasks: protocolTasks }, roster }), [], storeTasks);
          for (const key of KEYS) {
            expect(ctx.storeTaskById.get(key as string)).toBe(firstOf(storeTasks, (t) => t.id, key));
            expect(ctx.rosterById.get(key as string)).toBe(firstOf(ctx.roster, (r) => r.agent_id, key));
          }
        },
      ),
      { numRuns: 300 },
    );
  });
});
