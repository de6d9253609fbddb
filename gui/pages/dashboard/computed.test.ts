// @vitest-environment node
import fc from "fast-check";
import { describe, expect, it } from "vitest";
import { defaultSettings, defaultUlvekBand } from "../../core/store/defaults";
import type { ChannelMessage, LiveMessage, Persona, Task } from "../../core/store/records";
import {
  blockerCardsByTask,
  buildDashboardFeed,
  buildDeliverableList,
  buildTaskProgress,
  buildTaskRows,
  chiefOfStaffNameOf,
  inboxTitleOf,
  openDecisionsOf,
  ownerLabelOf,
  pendingAssumptionsOf,
  skillsOfRole,
  sweepByAgent,
} from "./computed";
import { buildTrustProfiles, byRoleCode } from "../../core/tables/trust-profiles";

const NOW = Date.parse("2026-02-01T10:00:00Z");
const personas: Persona[] = [
  { roleCode: "[COS]", name: "Mirel Ade", title: "Chief of Staff", harness: "Claude", health: 96, joinedAt: "2026-02-01T08:00:00Z" },
  { roleCode: "[CTO]", name: "Cy", title: "CTO", harness: "Gemini", health: 90 },
];

describe("labels", () => {
  it.each([
    ["You", "You", "CEO Inbox"],
    ["", "CEO", "CEO's Inbox"],
    ["  Dana ", "Dana", "Dana's Inbox"],
  ])("owner %j", (name, label, inbox) => {
    expect(ownerLabelOf(name)).toBe(label);
    expect(inboxTitleOf(ownerLabelOf(name))).toBe(inbox);
  });

  it("names the Chief of Staff, else Mirel", () => {
    expect(chiefOfStaffNameOf(personas)).toBe("Mirel Ade");
    expect(chiefOfStaffNameOf([personas[1]])).toBe("Mirel");
  });
});

describe("task progress", () => {
  const task = (id: string, state: string, extra: Partial<Task> = {}): Task => ({ id, state, assignedTo: "[CTO]", ...extra });

  it("counts nothing without tasks", () => {
    const progress = buildTaskProgress(buildTaskRows([], personas));
    expect([progress.percent, progress.done.length, progress.outstanding.length, progress.total]).toEqual([0, 0, 0, 0]);
  });

  it("gives 75% for three of four shipped, and a shipped task with an ETA but no proof stays in flight", () => {
    const tasks = [
      task("a", "shipped", { shippedAt: "x" }),
      task("b", "shipped", { receipt: {} }),
      task("c", "shipped"),
      task("d", "blocked", { assignedTo: "[NOPE]" }),
    ];
    const rows = buildTaskRows(tasks, personas);
    expect(rows.map((r) => [r.index, r.persona?.name])).toEqual([
      [0, "Cy"],
      [1, "Cy"],
      [2, "Cy"],
      [3, undefined],
    ]);
    const progress = buildTaskProgress(rows);
    expect(progress.percent).toBe(75);
    const unproven = buildTaskProgress(buildTaskRows([...tasks.slice(0, 2), task("c", "shipped", { eta: "5m" }), tasks[3]], personas));
    expect(unproven.percent).toBe(50);
    expect(unproven.active.map((r) => r.task.id)).toEqual(["c"]);
    expect(unproven.blockedRows.map((r) => r.task.id)).toEqual(["d"]);
    expect(unproven.outstanding.map((r) => r.task.id)).toEqual(["c", "d"]);
  });

  it("keeps the row of a task whose task, place and persona stayed, and makes a new one otherwise", () => {
    const renamed = personas.map((p) => (p.roleCode === "[CTO]" ? { ...p, name: "Cyrus" } : p));
    const cases: [string, (tasks: Task[]) => Task[], readonly Persona[], boolean[]][] = [
      ["the same lists", (tasks) => tasks, personas, [true, true, true, true]],
      ["one task changed", (tasks) => [tasks[0], task("b", "blocked"), tasks[2], tasks[3]], personas, [true, false, true, true]],
      ["one task gone, the later ones moved up", (tasks) => [tasks[0], tasks[2], tasks[3]], personas, [true, false, false]],
      ["their persona renamed", (tasks) => tasks, renamed, [false, false, false, false]],
    ];
    for (const [, change, team, kept] of cases) {
      const tasks = [task("a", "queued"), task("b", "in_flight"), task("c", "shipped", { shippedAt: "x" }), task("d", "queued")];
      const before = buildTaskProgress(buildTaskRows(tasks, personas)).rows;
      const list = change(tasks);
      const rows = buildTaskProgress(buildTaskRows(list, team)).rows;
      expect(rows.map((row) => before.includes(row))).toEqual(kept);
      // Kept or new, each row is the one a fresh build makes.
      expect(rows).toEqual(buildTaskProgress(buildTaskRows(structuredClone(list), structuredClone(team))).rows);
    }
  });
});

describe("decisions, assumptions, sweep and skills", () => {
  it("hides dismissed decisions and keeps pending assumptions", () => {
    expect(openDecisionsOf([{ id: "1" }, { id: "2" }], new Set(["1"])).map((d) => d.id)).toEqual(["2"]);
    expect(
      pendingAssumptionsOf([
        { id: "a", status: "pending" },
        { id: "b", status: "accepted" },
      ]).map((a) => a.id),
    ).toEqual(["a"]);
  });

  it("indexes cards and sweep entries, dropping those without keys", () => {
    const cards = blockerCardsByTask([
      { id: "1", taskId: "t1", title: "A", detail: "", routeLine: "", nextAction: "", blockedName: "", ownerName: "" },
      { id: "2", title: "B", detail: "", routeLine: "", nextAction: "", blockedName: "", ownerName: "" },
    ]);
    expect([...cards.keys()]).toEqual(["t1"]);
    expect([...sweepByAgent([{ agentId: "ag1" }, {}]).keys()]).toEqual(["ag1"]);
  });

  it("maps a role's assignments to known skills", () => {
    const skills = skillsOfRole(
      "[CTO]",
      [{ id: "s1", name: "Ship" }],
      [
        { skillId: "s1", roleCode: "[CTO]" },
        { skillId: "gone", roleCode: "[CTO]" },
        { skillId: "s1", roleCode: "[COS]" },
      ],
    );
    expect(skills.map((s) => s.name)).toEqual(["Ship"]);
  });
});

describe("dashboard feed", () => {
  const operating = (list: { id: string; fromName?: string; content?: string; at?: string }[]) => ({ operatingCommunication: list });

  it("merges the three sources without chatter, oldest first", () => {
    const feed = buildDashboardFeed(
      [
        { id: "c1", kind: "escalation", fromRoleCode: "[CTO]", fromName: "Cy", text: "Need a call on hosting", at: "2026-02-01T09:30:00Z" },
        { id: "c2", kind: "ambient", fromName: "Cy", text: "not notable", at: "2026-02-01T09:31:00Z" },
        { id: "c3", severity: 0.2, fromRoleCode: "[??]", fromName: "ZELK", text: "Drift noted", at: "2026-02-01T09:32:00Z" },
      ],
      [
        { id: "l1", fromName: "Cy", content: "Heartbeat ok", at: "2026-02-01T09:00:00Z" },
        { id: "l2", fromName: "Cy", content: "Deployed", at: "2026-02-01T09:10:00Z" },
      ],
      operating([]),
      personas,
    );
    expect(feed.map((m) => m.id)).toEqual(["l2", "c1", "c3"]);
    expect(feed[1]).toMatchObject({ type: "conversation", fromRole: "CTO", fromFramework: "Gemini", content: "Need a call on hosting" });
    expect(feed[2]).toMatchObject({ type: "channel", fromRole: "System", fromFramework: "" });
  });

  it("keeps only peer live messages once operating communication exists", () => {
    const feed = buildDashboardFeed(
      [],
      [
        { id: "plain", fromName: "Cy", content: "Deployed", at: "2026-02-01T09:10:00Z" },
        { id: "peer", type: "peer_report", fromName: "Cy", content: "Mo skipped review", at: "2026-02-01T09:11:00Z" },
      ],
      operating([{ id: "op", fromName: "Mirel Ade", content: "Cy handed the brief to Mo", at: "2026-02-01T09:12:00Z" }]),
      personas,
    );
    expect(feed.map((m) => m.id)).toEqual(["peer", "op"]);
  });

  // Few names, texts and times, so that messages of the sources meet on one key, and a few kinds
  // of chatter and empty text among them.
  const name = fc.constantFrom("Cy", "Mirel Ade", undefined);
  const text = fc.constantFrom("Deployed", "deployed ", "Heartbeat ok", "", "Receipt: Deployed", "Mo skipped review");
  const time = fc.constantFrom("2026-02-01T09:00:00Z", "2026-02-01T09:10:00Z", "later", undefined);
  const liveList = fc.array(
    fc.record(
      { id: fc.string({ maxLength: 2 }), type: fc.constantFrom("peer_report", "channel"), fromName: name, content: text, at: time },
      { requiredKeys: ["id"] },
    ),
    { maxLength: 6 },
  ) as fc.Arbitrary<LiveMessage[]>;
  const channelList = fc.array(
    fc.record(
      {
        id: fc.string({ maxLength: 2 }),
        kind: fc.constantFrom("escalation", "ambient"),
        severity: fc.constantFrom(0.2, undefined),
        fromRoleCode: fc.constantFrom("[CTO]", "[??]", "[X]"),
        fromName: name,
        text,
        at: time,
      },
      { requiredKeys: ["id"] },
    ),
    { maxLength: 6 },
  ) as fc.Arbitrary<ChannelMessage[]>;
  const senderList = fc.subarray(personas);
  // An update brings a new list for some sources and keeps the others as they were.
  const update = fc.record({ channel: channelList, live: liveList, communication: liveList, senders: senderList }, { requiredKeys: [] });

  it("builds after any run of updates the feed it builds from the same lists afresh", () => {
    fc.assert(
      fc.property(
        channelList,
        liveList,
        liveList,
        senderList,
        fc.array(update, { maxLength: 8 }),
        (channel, live, communication, senders, updates) => {
          let lists = { channel, live, communication, senders };
          for (const changed of [{}, ...updates]) {
            lists = { ...lists, ...changed };
            const feed = buildDashboardFeed(lists.channel, lists.live, { operatingCommunication: lists.communication }, lists.senders);
            const fresh = structuredClone(lists);
            expect(feed).toEqual(
              buildDashboardFeed(fresh.channel, fresh.live, { operatingCommunication: fresh.communication }, fresh.senders),
            );
          }
        },
      ),
      { numRuns: 300 },
    );
  });
});

describe("deliverables", () => {
  it("lists shipped tasks per persona in persona order", () => {
    const tasks: Task[] = [
      {
        id: "t1",
        assignedTo: "[CTO]",
        state: "shipped",
        summary: "Ship API",
        inflightPath: "artifacts/api/server.ts/",
        shippedAt: "2026-02-01T09:00:00Z",
      },
      { id: "t2", assignedTo: "[COS]", state: "shipped", summary: "Weekly newsletter", receipt: { status: "verified" } },
      { id: "t3", assignedTo: "[COS]", state: "shipped", eta: "5m" },
      { id: "t4", assignedTo: "[CTO]", state: "in_flight" },
    ];
    expect(buildDeliverableList(personas, tasks, NOW)).toEqual([
      {
        name: "Weekly newsletter",
        by: "Mirel Ade",
        code: "[COS]",
        time: "2h ago",
        kind: "newsletter",
        taskId: "t2",
        path: "artifacts/agent-output/t2.md",
        receipt: { status: "verified" },
        source: "live",
      },
      {
        name: "server.ts",
        by: "Cy",
        code: "[CTO]",
        time: "1h ago",
        kind: "backend",
        taskId: "t1",
        path: "artifacts/api/server.ts/",
        receipt: undefined,
        source: "live",
      },
    ]);
  });
});

describe("trust profiles", () => {
  const base = {
    personas,
    settings: defaultSettings(),
    audit: [
      { id: "1", byRoleCode: "[CTO]", signature: "sig" },
      { id: "2", byRoleCode: "[CTO]" },
      { id: "3", byRoleCode: "[COS]", signature: "s" },
    ],
    agentIdByRoleCode: { "[CTO]": "ag_cto", "[COS]": "ag_cos" },
    sweepEntries: [
      {
        agentId: "ag_cto",
        ulvekScore: { score: 0.08, receiptCount: 12, signals: { actionDistribution: 9 } },
        recentReports: [{ reporterId: "ag_cos" }],
        criticalCount: 0,
      },
      { agentId: "ag_cos", ulvekScore: { score: 0.5 }, recentReports: [{ reporter_id: "ag_cos" }], shouldTransition: true },
    ],
  };
  const inputs = (ulvek = defaultUlvekBand()) => ({ ...base, ulvek, sweepByAgentId: sweepByAgent(base.sweepEntries) });

  it("derives profiles from the poll when the band has none (or an empty list)", () => {
    for (const band of [defaultUlvekBand(), { ...defaultUlvekBand(), profiles: [] }]) {
      const profiles = byRoleCode(buildTrustProfiles(inputs(band)));
      expect(profiles.get("[CTO]")).toMatchObject({
        agentId: "ag_cto",
        totalObservations: 12,
        behavioralBaseline: 92,
        signedActions: 1,
        hashVerifications: 1,
        peerReportsReceived: 1,
        peerReportsFiled: 0,
        activeAlerts: 0,
        status: "watching",
      });
      expect(profiles.get("[CTO]")!.signals).toHaveLength(6);
      expect(profiles.get("[COS]")).toMatchObject({
        behavioralBaseline: 50,
        peerReportsFiled: 2,
        status: "critical",
        activeAlerts: 1,
        totalObservations: null,
      });
    }
  });

  it("copies band profiles and fills personas the band does not know", () => {
    const band = {
      ...defaultUlvekBand(),
      profiles: [{ roleCode: "[CTO]", agentId: "x", signedActions: 40, status: "nominal", extra: true }],
    };
    const [cos, cto] = buildTrustProfiles(inputs(band));
    expect(cto).toMatchObject({ roleCode: "[CTO]", agentId: "x", signedActions: 40, status: "nominal" });
    expect(cto).not.toHaveProperty("extra");
    expect(cos).toEqual({
      roleCode: "[COS]",
      totalObservations: null,
      behavioralBaseline: null,
      scopeAdherence: null,
      contextWindowPct: null,
      signedActions: 0,
      hashVerifications: 0,
      peerReportsReceived: 0,
      peerReportsFiled: 0,
      activeAlerts: 0,
      status: "nominal",
      signals: [],
    });
  });
});
