// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { BlockerCard } from "../../../core/operating/types";
import type { Persona, Task } from "../../../core/store/records";
import { buildTaskProgress, buildTaskRows } from "../computed";
import { outstandingView } from "./progress/outstanding-row";
import { homeProgressLine, isFirstRun, progressHeaderLine, workingOnLine } from "./progress-lines";

const task = (id: string, state: string, extra: Partial<Task> = {}): Task => ({ id, state, assignedTo: "[CTO]", summary: id, ...extra });
const personas: Persona[] = [
  { roleCode: "[CTO]", name: "Cy Vance", title: "CTO", harness: "ChatGPT" },
  { roleCode: "[CMO]", name: "Mo Reyes", title: "CMO", harness: "Gemini" },
];

describe("progress lines", () => {
  it.each([
    ["no tasks", [], 0, "0 done · 0 outstanding", "0 done · 0 outstanding · 0 waiting · 0 need Dana"],
    [
      "three of four shipped, one waiting, two for the owner",
      [task("a", "shipped", { shippedAt: "x" }), task("b", "shipped", { receipt: {} }), task("c", "shipped"), task("d", "blocked")],
      2,
      "3 done · 1 outstanding · 1 waiting · 2 need Dana",
      "3 done · 1 outstanding · 1 waiting · 2 need Dana",
    ],
    [
      "a shipped task with an ETA and no proof is still in flight",
      [task("a", "shipped", { eta: "5m" }), task("b", "abandoned")],
      0,
      "0 done · 2 outstanding · 1 waiting",
      "0 done · 2 outstanding · 1 waiting · 0 need Dana",
    ],
  ] as const)("%s", (_why, tasks, queue, home, header) => {
    const progress = buildTaskProgress(buildTaskRows(tasks, personas));
    expect(homeProgressLine(progress, queue, "Dana")).toBe(home);
    expect(progressHeaderLine(progress, queue, "Dana")).toBe(header);
  });

  it("shows the first-run block only while nothing runs or ships", () => {
    expect(isFirstRun({ runningNow: [], shippedToday: [] })).toBe(true);
    expect(isFirstRun({ runningNow: [{ taskId: "a" }], shippedToday: [] })).toBe(false);
    expect(isFirstRun({ runningNow: [], shippedToday: [{ taskId: "a" }] })).toBe(false);
  });

  it.each([
    [{ name: "Harbor", description: "An online bakery" }, "Working on Harbor. Mirel is coordinating."],
    [{ name: "", description: "An online bakery" }, "Working on An online bakery. Mirel is coordinating."],
    [{ name: "Harbor", description: "" }, null],
  ])("working-on line for %o", (project, line) => {
    expect(workingOnLine(project, "Mirel")).toBe(line);
  });
});

describe("an outstanding row", () => {
  const [row] = buildTaskProgress(buildTaskRows([task("t_post", "blocked", { eta: "2h" })], personas)).rows;
  const card = {
    id: "b1",
    taskId: "t_post",
    title: "@Cy Vance is waiting on @Mo Reyes",
    ownerName: "Mo Reyes",
    ownerRoleCode: "[CMO]",
  } as BlockerCard;

  it("shows its ETA and assignee without a blocker card", () => {
    const view = outstandingView(row, undefined, personas);
    expect([view.after, view.name, view.detail, view.opens]).toEqual([
      "2h",
      "Cy Vance",
      "[CTO] · ChatGPT",
      { kind: "agent", roleCode: "[CTO]" },
    ]);
  });

  it("shows the card's title and owner in place of the ETA and the assignee", () => {
    const view = outstandingView(row, card, personas);
    expect([view.after, view.name, view.detail, view.opens]).toEqual([
      card.title,
      "Mo Reyes",
      "[CMO] · Gemini",
      { kind: "agent", roleCode: "[CMO]" },
    ]);
  });

  it("without any persona reads Unassigned and opens job progress", () => {
    const [lonely] = buildTaskProgress(buildTaskRows([task("x", "queued", { assignedTo: "[??]" })], personas)).rows;
    const view = outstandingView(lonely, undefined, personas);
    expect([view.persona, view.opens]).toEqual([undefined, { kind: "progress" }]);
  });
});
