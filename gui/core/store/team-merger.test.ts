// @vitest-environment node
import { describe, expect, it } from "vitest";
import { FIXED_NOW } from "../../test/store-harness";
import type { AcpTask } from "../operating/protocol";
import { mergeAcpIntoTeam } from "./normalizers";
import type { Task } from "./records";
import { createTeamMerger } from "./team-merger";

// The merger takes a protocol task's stored task from the same place when the stored tasks
// hold the protocol tasks' keys there and no key twice; each row is a list where that
// shortcut would take the wrong one, or the right one, and must give what the plain merge
// gives.
describe("the team merger's stored tasks", () => {
  // The agent's current task gives its summary to the persona: looked up among the tasks read.
  const agents = [{ agent_id: "a1", name: "Ada", title: "Chief of Staff", current_task_id: "t2" }];
  it.each<[string, unknown[], Task[]]>([
    [
      "two tasks without an id take the last stored task without one",
      [{ summary: "A" }, { summary: "B" }, { task_id: "t1" }],
      [
        { id: "", eta: "1h" },
        { id: "", eta: "2h" },
        { id: "t1", eta: "3h" },
      ],
    ],
    [
      "an id given as a number reads as none",
      [{ summary: "A" }, { task_id: 7, summary: "B" }, { task_id: "t1" }],
      [
        { id: "", eta: "1h" },
        { id: "", eta: "2h" },
        { id: "t1", eta: "3h" },
      ],
    ],
    [
      "an id given twice takes the last stored task of it",
      [{ task_id: "t1" }, { task_id: "t1", summary: "again" }],
      [
        { id: "t1", eta: "1h" },
        { id: "t1", eta: "2h" },
      ],
    ],
    [
      "an item that is no task leaves the others at other places",
      [null, { task_id: "t1" }, [], { task_id: "t2", summary: "Two" }],
      [
        { id: "t1", eta: "1h" },
        { id: "t2", eta: "2h" },
      ],
    ],
    [
      "distinct ids in place take their own",
      [{ task_id: "t1" }, { task_id: "t2" }],
      [
        { id: "t1", eta: "1h" },
        { id: "t2", receipt: { status: "verified" } },
      ],
    ],
  ])("%s", (_why, tasks, stored) => {
    const acp = { quorvant: { agents, tasks: tasks as AcpTask[] } };
    const merge = createTeamMerger();
    expect(merge(acp, [], stored, FIXED_NOW)).toStrictEqual(mergeAcpIntoTeam(acp, [], stored, FIXED_NOW));
    // Again, now remembering the first: the stored list is the same.
    expect(merge(structuredClone(acp), [], stored, FIXED_NOW)).toStrictEqual(mergeAcpIntoTeam(acp, [], stored, FIXED_NOW));
  });
});
