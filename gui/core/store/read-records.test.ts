// @vitest-environment node
import { describe, expect, it } from "vitest";
import { FIXED_NOW } from "../../test/store-harness";
import { defaultTodayBrief, defaultUlvekBand } from "./defaults";
import {
  readAcpAgent,
  readBench,
  readChannel,
  readDecisions,
  readLiveAgentStatuses,
  readLiveMessages,
  readPersonas,
  readSessionMeta,
  readSkillAssignments,
  readTasks,
  readTodayBrief,
  readUlvekBand,
} from "./read-records";

const OBJECT = { toString: "x" };

describe("record readers", () => {
  it.each<[string, (raw: unknown) => unknown, unknown, unknown]>([
    [
      "null and non-object items are dropped",
      readPersonas,
      [null, 3, "x", [], { roleCode: "[A]", name: "Ann" }],
      [{ roleCode: "[A]", name: "Ann" }],
    ],
    ["a persona without a name reads with an empty one", readPersonas, [{ roleCode: "[CTO]" }], [{ roleCode: "[CTO]", name: "" }]],
    [
      "an object-valued name is no name",
      readPersonas,
      [{ roleCode: "[CTO]", name: OBJECT, title: OBJECT }],
      [{ roleCode: "[CTO]", name: "" }],
    ],
    ["a numeric harness is absent", readPersonas, [{ roleCode: "[A]", name: "A", harness: 7 }], [{ roleCode: "[A]", name: "A" }]],
    ["a numeric hash is absent", readPersonas, [{ roleCode: "[A]", name: "A", activeJdHash: 12 }], [{ roleCode: "[A]", name: "A" }]],
    [
      "a text sparkline is absent",
      readPersonas,
      [{ roleCode: "[A]", name: "A", healthSparkline: "90,80" }],
      [{ roleCode: "[A]", name: "A" }],
    ],
    [
      "a sparkline keeps its finite numbers",
      readPersonas,
      [{ roleCode: "[A]", name: "A", healthSparkline: [1, null, NaN, "2", 3] }],
      [{ roleCode: "[A]", name: "A", healthSparkline: [1, 3] }],
    ],
    [
      "NaN and infinite health are absent",
      readPersonas,
      [
        { roleCode: "[A]", name: "A", health: NaN },
        { roleCode: "[B]", name: "B", health: Infinity },
      ],
      [
        { roleCode: "[A]", name: "A" },
        { roleCode: "[B]", name: "B" },
      ],
    ],
    [
      "a text current task is absent, an object one keeps its texts",
      readPersonas,
      [
        { roleCode: "[A]", name: "A", currentTask: "t1" },
        { roleCode: "[B]", name: "B", currentTask: { taskId: 4, summary: "Ship" } },
      ],
      [
        { roleCode: "[A]", name: "A" },
        { roleCode: "[B]", name: "B", currentTask: { summary: "Ship" } },
      ],
    ],
    [
      "members nobody declared are dropped",
      readPersonas,
      [{ roleCode: "[A]", name: "A", __proto_like: 1 }],
      [{ roleCode: "[A]", name: "A" }],
    ],
    ["a task without an id keeps an empty one", readTasks, [{ summary: "Plan" }], [{ id: "", summary: "Plan" }]],
    ["an object summary is absent", readTasks, [{ id: "t", summary: { a: 1 } }], [{ id: "t" }]],
    ["a text receipt is absent", readTasks, [{ id: "t", receipt: "verified" }], [{ id: "t" }]],
    [
      "a decision's null and text actions are dropped",
      readDecisions,
      [{ id: "d", actions: [null, "approve", { id: "a", label: "Go" }] }],
      [{ id: "d", actions: [{ id: "a", label: "Go" }] }],
    ],
    ["a decision's text actions member is absent", readDecisions, [{ id: "d", actions: "approve", proposal: { t: 1 } }], [{ id: "d" }]],
    ["a numeric message content is absent", readLiveMessages, [{ id: "l", content: 42, severity: "high" }], [{ id: "l" }]],
    ["null channel items are dropped", readChannel, [null, { id: "c", text: "Hi" }], [{ id: "c", text: "Hi" }]],
    ["a null live status is dropped", readLiveAgentStatuses, [null, { agentId: "a", status: 3 }], [{ agentId: "a" }]],
    [
      "an assignment without a skill id keeps an empty one",
      readSkillAssignments,
      [{ roleCode: "[A]" }, null],
      [{ skillId: "", roleCode: "[A]" }],
    ],
    ["bench [null] is empty; text suggested skills are absent", readBench, [null, { id: "b", suggestedSkills: "writing" }], [{ id: "b" }]],
    [
      "bench suggested skills keep their texts",
      readBench,
      [{ id: "b", suggestedSkills: ["a", null, 3, "b"] }],
      [{ id: "b", suggestedSkills: ["a", "b"] }],
    ],
    ["a reply that is no list reads as none", readPersonas, { roleCode: "[A]" }, []],
    [
      "an agent's null task id and numeric name are absent",
      readAcpAgent,
      { agent_id: "a", name: 5, current_task_id: null },
      { agent_id: "a" },
    ],
    [
      "an unknown avatar style is absent",
      readSessionMeta,
      { ownerName: "Dana", ownerAvatarStyle: "photo", frameworks: "claude" },
      { ownerName: "Dana" },
    ],
    ["session metadata that is no object reads as none", readSessionMeta, ["Dana"], {}],
    [
      "health past 0-100 is no reading, in the sparkline too",
      readPersonas,
      [
        { roleCode: "[A]", name: "A", health: 1e308, healthSparkline: [-1e308, 50, 1e308, 100] },
        { roleCode: "[B]", name: "B", health: -1 },
        { roleCode: "[C]", name: "C", health: 0 },
      ],
      [
        { roleCode: "[A]", name: "A", healthSparkline: [50, 100] },
        { roleCode: "[B]", name: "B" },
        { roleCode: "[C]", name: "C", health: 0 },
      ],
    ],
    [
      "counts that are negative, fractions or past exact whole numbers take their default",
      (raw: unknown) => readUlvekBand(raw),
      { observedPersonas: -3, signedActionsToday: 2.5, profiles: [{ roleCode: "[A]", signedActions: 1e21, totalObservations: -1 }] },
      {
        ...defaultUlvekBand(),
        profiles: [
          { roleCode: "[A]", signedActions: 0, hashVerifications: 0, peerReportsReceived: 0, peerReportsFiled: 0, activeAlerts: 0 },
        ],
      },
    ],
    [
      "the day's counts likewise",
      (raw: unknown) => readTodayBrief(raw, FIXED_NOW).counts,
      { counts: { shipped: -1, inFlight: 1e308, needsYou: 0.5, drifting: 2 } },
      { shipped: 0, inFlight: 0, needsYou: 0, drifting: 2 },
    ],
  ])("%s", (_why, read, raw, expected) => {
    expect(read(raw)).toEqual(expected);
  });

  it.each<[string, unknown]>([
    ["{}", {}],
    ["no counts, running or shipped lists", { unattendedFor: "1h", lastAction: { at: "x" } }],
    ["counts as text, lists of null", { counts: "3", runningNow: [null], shippedToday: [null], decisions: [null] }],
    ["counts of the wrong types", { counts: { shipped: "1", inFlight: null, needsYou: {}, drifting: NaN } }],
    ["not an object", "today"],
  ])("the day's brief from %s has every member in its type", (_why, raw) => {
    const brief = readTodayBrief(raw, FIXED_NOW);
    const fallback = defaultTodayBrief(FIXED_NOW);
    expect(Object.keys(brief).sort()).toEqual(Object.keys(fallback).sort());
    expect(brief.counts).toEqual(fallback.counts);
    expect(brief.runningNow).toEqual([]);
    expect(brief.shippedToday).toEqual([]);
    expect(brief.decisions).toEqual([]);
    expect(typeof brief.lastAction.byName).toBe("string");
    expect(typeof brief.unattendedFor).toBe("string");
  });

  it("keeps the brief's good members and items", () => {
    const brief = readTodayBrief(
      { unattendedFor: "2h", counts: { shipped: 2, needsYou: "x" }, runningNow: [null, { taskId: "t", summary: 4, eta: "5m" }] },
      FIXED_NOW,
    );
    expect(brief.unattendedFor).toBe("2h");
    expect(brief.counts).toEqual({ shipped: 2, inFlight: 0, needsYou: 0, drifting: 0 });
    expect(brief.runningNow).toEqual([{ taskId: "t", eta: "5m" }]);
  });

  it("reads the trust band with defaults for what is missing and profiles of known types", () => {
    expect(readUlvekBand(null)).toEqual(defaultUlvekBand());
    const band = readUlvekBand({
      observedPersonas: "4",
      online: true,
      autoSwapLog: [null, { roleCode: "[A]", reason: { why: 1 } }],
      profiles: [
        null,
        { roleCode: "[A]", signedActions: "3", behavioralBaseline: null, status: { s: 1 }, signals: [null, { label: "x" }] },
      ],
      capabilities: "all",
    });
    expect(band).toEqual({
      ...defaultUlvekBand(),
      online: true,
      autoSwapLog: [{ roleCode: "[A]" }],
      profiles: [
        {
          roleCode: "[A]",
          behavioralBaseline: null,
          signedActions: 0,
          hashVerifications: 0,
          peerReportsReceived: 0,
          peerReportsFiled: 0,
          activeAlerts: 0,
          signals: [{ label: "x" }],
        },
      ],
    });
  });
});
