// @vitest-environment node
import { describe, expect, it } from "vitest";
import { FIXED_NOW } from "../../test/store-harness";
import { defaultTodayBrief, defaultUlvekBand } from "./defaults";
import { joinControlRoom, type HydrationReads } from "./hydrate";
import { createInitialState, type ControlRoomState } from "./state";

const reads = (extra: Partial<HydrationReads> = {}): HydrationReads => ({
  personas: [{ roleCode: "[COS]", name: "Ada", title: "Chief of Staff", health: 90 }],
  tasks: [{ id: "t1", state: "queued" }],
  decisions: [],
  channel: [],
  today: defaultTodayBrief(FIXED_NOW),
  ulvek: defaultUlvekBand(),
  audit: [],
  liveMessages: [],
  liveAgentStatuses: [],
  roles: [],
  sessionMeta: {},
  skills: [],
  healthConfig: null,
  bench: [],
  assumptions: [],
  acpStatus: null,
  sessionList: null,
  ...extra,
});
const roleReads = { jdHistory: { "[COS]": [{ version: 2 }] }, memory: [], skillAssignments: [{ skillId: "s1", roleCode: "[COS]" }] };
const listed = { currentPath: "/p/a", projects: [{ id: "p1", name: "Listed", sessionPath: "/p/a", createdAt: "2026-01-01T00:00:00Z" }] };
const present = (): ControlRoomState => ({
  ...createInitialState(FIXED_NOW),
  projects: [{ id: "old", name: "Old", description: "", createdAt: "", teamSize: 0, topology: "mesh" }],
});

describe("joinControlRoom", () => {
  // Each row: the reads, and what of the joined state shows the rule.
  it.each<[string, Partial<HydrationReads>, (s: ControlRoomState) => unknown, unknown]>([
    [
      "the listed project keeps its name when the metadata names none",
      { sessionList: listed },
      (s) => [s.project.id, s.project.name],
      ["p1", "Listed"],
    ],
    [
      "the metadata renames the listed project",
      { sessionList: listed, sessionMeta: { projectName: "Renamed" } },
      (s) => s.projects.map((p) => p.name),
      ["Renamed"],
    ],
    [
      "without a list a named project is the only one",
      { sessionMeta: { projectName: "Solo" } },
      (s) => s.projects.map((p) => p.name),
      ["Solo"],
    ],
    [
      "without a list or a name the project is a new one",
      { sessionMeta: { projectDescription: "" } },
      (s) => s.projects.map((p) => [p.id, p.name]),
      [["current", "New project"]],
    ],
    [
      "the protocol's team overlays the stored one",
      {
        acpStatus: {
          quorvant: {
            agents: [{ agent_id: "a1", name: "Ada", title: "Chief of Staff", operating_state: "active", current_task_id: "t1" }],
            tasks: [{ task_id: "t1", assigned_to: "a1", state: "in_progress" }],
          },
        },
      },
      (s) => [s.personas[0].status, s.personas[0].health, s.tasks[0].state, s.operating.roster.length],
      ["working", 90, "in_flight", 1],
    ],
    [
      "the per-role reads are taken as given",
      {},
      (s) => [s.jdHistory, s.skillAssignments],
      [roleReads.jdHistory, roleReads.skillAssignments],
    ],
    ["the health settings follow the configuration", { healthConfig: { alert_threshold: 0.5 } }, (s) => s.settings.alertThreshold, 50],
  ])("%s", (_why, extra, pick, expected) => {
    expect(pick(joinControlRoom(present(), reads(extra), roleReads, FIXED_NOW))).toEqual(expected);
  });
});
