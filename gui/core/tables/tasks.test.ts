// @vitest-environment node
import { describe, expect, it } from "vitest";
import {
  cleanTaskTitle,
  displayTaskState,
  getTaskEta,
  isTaskShipped,
  labelTaskState,
  pickCardToneClass,
  pickProgressBarClass,
} from "./tasks";

describe("cleanTaskTitle", () => {
  it.each([
    ["task_build-feature-3 and review", "build feature 3 and review"],
    ["Write “the brief”", "Write the brief"],
    ['say "hi"  now', "say hi now"],
    ["multitask-mode", "multitask mode"],
    ["   ", "Untitled work"],
    [undefined, "Untitled work"],
  ])("%s", (text, title) => {
    expect(cleanTaskTitle(text)).toBe(title);
  });
});

describe("task state", () => {
  it.each([
    ["shipped with eta, no proof", { id: "t", state: "shipped", eta: "5m" }, "in_flight", "Working", "5m"],
    ["shipped with receipt", { id: "t", state: "shipped", eta: "5m", receipt: {} }, "shipped", "Done", undefined],
    ["shipped with time", { id: "t", state: "shipped", eta: "5m", shippedAt: "x" }, "shipped", "Done", undefined],
    ["blocked", { id: "t", state: "blocked", eta: "1h" }, "blocked", "Waiting", "1h"],
    ["abandoned", { id: "t", state: "abandoned" }, "abandoned", "Stopped", undefined],
    ["no state", { id: "t" }, "queued", "Queued", undefined],
  ])("%s", (_why, task, state, label, eta) => {
    expect(displayTaskState(task)).toBe(state);
    expect(labelTaskState(displayTaskState(task))).toBe(label);
    expect(isTaskShipped(task)).toBe(state === "shipped");
    expect(getTaskEta(task)).toBe(eta);
  });

  it("colours bars and cards", () => {
    expect(pickProgressBarClass(90, 1)).toBe("bg-amber-500");
    expect(pickProgressBarClass(50, 0)).toBe("bg-primary");
    expect(pickProgressBarClass(49, 0)).toBe("bg-primary/80");
    expect(pickCardToneClass("critical")).toContain("border-destructive/50");
    expect(pickCardToneClass("other")).toBe("border-border/50 bg-card/35");
  });
});
