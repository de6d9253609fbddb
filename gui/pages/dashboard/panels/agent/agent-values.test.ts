import { describe, expect, it } from "vitest";
import type { Task } from "../../../../core/store/records";
import { CONTEXT_WINDOW_TOKENS, contextWindowOf, QUALITY_CHECK_TEXTS, ROLE_PROFILES, roleProfileFor } from "./agent-tables";
import {
  contextCaption,
  contextLabel,
  contextTextClass,
  contextTokens,
  failedChecks,
  guardLines,
  jdHeader,
  jdView,
  moreTasksLabel,
  qualityReceipts,
  sweepVerdict,
  workArtifactName,
} from "./agent-values";

describe("tables", () => {
  it("hold six context windows, six role profiles and five check texts", () => {
    expect(Object.keys(CONTEXT_WINDOW_TOKENS)).toHaveLength(6);
    expect(Object.keys(ROLE_PROFILES)).toEqual(["[COS]", "[BE01]", "[RES]", "[DES]", "[CLO]", "[STR]"]);
    expect(Object.values(ROLE_PROFILES).every((p) => p.responsibilities.length === 5 && p.strengths.length === 4)).toBe(true);
    expect(Object.keys(QUALITY_CHECK_TEXTS)).toHaveLength(5);
  });

  it.each([
    ["Claude", 200_000],
    ["Gemini", 1_000_000],
    ["Grok", 128_000],
    [undefined, 128_000],
    ["constructor", 128_000],
  ])("context window of %s is %s", (harness, window) => {
    expect(contextWindowOf(harness)).toBe(window);
  });

  it("fills the owner into a profile and knows no profile for other roles", () => {
    const cos = roleProfileFor("[COS]", "Dana")!;
    expect(cos.summary).toContain("operations for Dana.");
    expect(cos.responsibilities[3]).toBe("Keep Dana informed with concise status updates and decision points");
    expect(roleProfileFor("[STR]", "Dana")!.responsibilities[4]).toBe("Align team efforts with Dana's vision and business objectives");
    expect(roleProfileFor("[ENG]", "Dana")).toBeUndefined();
  });

  it.each(["Da$&na", "$'Dana$`", "$1 Dana $$"])("fills an owner named %s in as it is written", (owner) => {
    const cos = roleProfileFor("[COS]", owner)!;
    expect(cos.summary).toContain(`operations for ${owner}.`);
    expect(cos.responsibilities[3]).toBe(`Keep ${owner} informed with concise status updates and decision points`);
  });
});

describe("context use", () => {
  it.each([
    [85, "85% ctx", "text-destructive", "High context usage, drift risk increases above 80%"],
    [80, "80% ctx", "text-orange-400", "Getting warm, watch closely"],
    [60, "60% ctx", "text-foreground", "Healthy usage"],
    [40, "40% ctx", "text-foreground", "Plenty of headroom"],
  ])("%s%%", (pct, label, cls, caption) => {
    expect([contextLabel(pct), contextTextClass(pct), contextCaption(pct)]).toEqual([label, cls, caption]);
  });

  it("reads pending without a figure and counts the tokens of the window", () => {
    expect(contextLabel(null)).toBe("ctx pending");
    expect(contextTokens(50, 200_000)).toBe(`${(100_000).toLocaleString()} / ${(200_000).toLocaleString()} tokens`);
  });
});

describe("the continuity guard", () => {
  it.each([
    [true, true, ["Mo needs attention. Turn the guard back on or replace manually.", "This role needs attention."]],
    [true, false, ["Continuity guard is off. You can turn it back on when you want ZELK to handle unhealthy roles automatically."]],
    [false, true, ["If Mo can no longer keep the role healthy, ZELK can preserve the memory and continue with a fresh teammate."]],
    [false, false, ["ZELK can preserve Mo's memory and keep the work moving if this role becomes unhealthy."]],
  ])("paused %s, drifting %s", (paused, drifting, lines) => {
    expect(guardLines("Mo", paused, drifting)).toEqual(lines);
  });
});

describe("tasks", () => {
  it.each([
    [6, null],
    [7, "+1 more task"],
    [9, "+3 more tasks"],
  ])("%s tasks", (n, label) => {
    expect(moreTasksLabel(n)).toBe(label);
  });

  it("opens the work named by its path's last segment, else by its summary", () => {
    expect(workArtifactName({ inflightPath: "artifacts/api/orders.ts/", summary: "Ship" })).toBe("orders.ts");
    expect(workArtifactName({ summary: "Ship the API" })).toBe("Ship the API");
  });
});

describe("job description", () => {
  const profile = roleProfileFor("[RES]", "Dana");
  it.each([
    [
      "a published body without its project context",
      { version: 3, hash: "0xabc", body: "Project context:\nA bakery.\n\nRole summary: find prices." },
      profile,
      "active · v3",
      { kind: "jd", text: "Role summary: find prices.", hash: "0xabc" },
    ],
    [
      "a body that is only project context falls back to the profile",
      { version: 2, body: "Project context:\nA bakery shop online." },
      profile,
      "active · v2",
      { kind: "profile", profile },
    ],
    ["no JD: the profile's title", undefined, profile, "Research Analyst", { kind: "profile", profile }],
    ["neither: pending", undefined, undefined, "pending", { kind: "none" }],
    ["a JD without a hash", { version: 1, body: "Writes." }, undefined, "active · v1", { kind: "jd", text: "Writes.", hash: "pending" }],
  ])("%s", (_why, active, p, header, view) => {
    expect(jdHeader(active, p)).toBe(header);
    expect(jdView(active, p)).toEqual(view);
  });
});

describe("the deliverable sweep", () => {
  it.each([
    [true, "12m ago", "flagged"],
    [true, "19m ago", "flagged"],
    [true, "20m ago", "safe"],
    [true, "45m ago", "safe"],
    [true, "2h ago", "safe"],
    [true, "30s ago", "safe"],
    [false, "12m ago", "safe"],
  ] as const)("drifting %s, shipped %s → %s", (drifting, time, verdict) => {
    expect(sweepVerdict(drifting, time)).toBe(verdict);
  });
});

describe("quality receipts", () => {
  const checks = [
    { name: "heartbeat_presence", passed: false },
    { name: "custom_rule", passed: false, detail: "A custom rule failed." },
    { name: "odd_rule", passed: false },
    { name: "output_exists", passed: true },
  ];

  it("explains each failed check: its known text, else its detail, else a plain line", () => {
    expect(failedChecks({ status: "failed", checks })).toEqual([
      { name: "heartbeat presence", text: QUALITY_CHECK_TEXTS.heartbeat_presence },
      { name: "custom rule", text: "A custom rule failed." },
      { name: "odd rule", text: "This check did not pass." },
    ]);
    expect(failedChecks({ status: "verified", checks: 4 as unknown as unknown[] })).toEqual([]);
  });

  const tasks: Task[] = [
    { id: "a", assignedTo: "[RES]", receipt: { status: "failed", checks } },
    { id: "b", assignedTo: "[RES]" },
  ];
  const entry = (taskId: string, receiptStatus: string, byName = "Jonas") => ({ taskId, receiptStatus, byName, summary: taskId });

  it.each([
    ["two entries, one failed", [entry("a", "failed"), entry("c", "verified")], tasks, true, "1 need review"],
    ["only verified entries", [entry("c", "verified")], [], true, "1 checked"],
    ["no entries but a failed task of the role", [entry("c", "verified", "Cy")], tasks, true, "0 checked"],
    ["nothing at all", [], [{ id: "b", assignedTo: "[RES]" }], false, "0 checked"],
  ])("%s", (_why, shipped, roleTasks, show, header) => {
    const receipts = qualityReceipts("Jonas", shipped, roleTasks, tasks);
    expect([receipts.show, receipts.header]).toEqual([show, header]);
  });

  it("says a failed entry without a receipt needs review", () => {
    const receipts = qualityReceipts("Jonas", [entry("a", "failed"), entry("b", "partial")], tasks, tasks);
    expect(receipts.lines.map((l) => [l.failed.length, l.unreceipted])).toEqual([
      [3, false],
      [0, true],
    ]);
  });
});
