import { afterEach, describe, expect, it } from "vitest";
import { rejection, type RouteAnswer } from "../../test/fake-desktop.mjs";
import { FIXED_NOW, settle, startStore, type StoreHarness } from "../../test/store-harness";
import { bootControlRoom } from "./boot";
import { defaultSettings, defaultTodayBrief, defaultUlvekBand } from "./defaults";
import { HYDRATION_READS, hydrateControlRoom } from "./hydrate";
import { createInitialState } from "./state";
import { getControlRoomState, setState } from "./store";

const acpStatus = {
  liveness: [{ status: "stale", checked_at: "2026-02-01T09:00:00Z" }],
  recentEvents: [{ event_id: "e1", kind: "liveness_stale", actor_name: "Bo", timestamp_utc: "2026-02-01T09:00:00Z" }],
  quorvant: {
    agents: [{ agent_id: "ag_1", name: "Ada", title: "Chief of Staff", framework: "claude", operating_state: "active" }],
    tasks: [{ task_id: "t1", assigned_to: "ag_1", summary: "Plan", state: "in_progress" }],
  },
};

const goodRoutes = {
  personas: [
    { roleCode: "[COS]", name: "Ada", title: "Chief of Staff", health: 91, healthSparkline: [90, 91] },
    { roleCode: "[ENG]", name: "Bo" },
  ],
  tasks: [
    { id: "t1", summary: "Plan", state: "queued", eta: "1d" },
    { id: "t2", summary: "Other", state: "queued" },
  ],
  decisions: [{ id: "d1", proposal: "Go?" }],
  channel: [{ id: "c1", text: "hi" }],
  today: { ...defaultTodayBrief(0), unattendedFor: "3h" },
  "ulvek/band": { ...defaultUlvekBand(), online: true },
  "audit/sentences": [{ id: "a1" }],
  "live/recent": [{ id: "l1" }],
  "live/agents_status": [{ agentId: "ag_1" }],
  roles: [{ role_slug: "chief-of-staff", title: "Chief of Staff" }],
  "session/meta": { projectName: "Launch", ownerName: "Sam", ownerTitle: "Founder", leadership: "mesh" },
  skills: [{ id: "s1", harness: "Claude" }],
  "health/config": { alert_threshold: 0.8, swap_threshold: 0.6, auto_swap: true },
  bench: [{ id: "b1" }],
  "acp/assumptions": [{ id: "as1", status: "pending" }],
  "acp/status": acpStatus,
  "sessions/list": {
    currentPath: "/p/launch",
    projects: [
      { id: "p1", name: "Launch", sessionPath: "/p/launch", createdAt: "2026-01-01T00:00:00Z" },
      { id: "p2", name: "Other", sessionPath: "/p/o" },
    ],
  },
  jd: { versions: [{ version: 1 }, { version: 3, isActive: true }] },
  "skills/assigned": [{ skillId: "s1", roleCode: "[COS]" }],
};

const FIRST_READS = [
  "personas",
  "tasks",
  "decisions",
  "channel",
  "today",
  "ulvek/band",
  "audit/sentences",
  "live/recent",
  "live/agents_status",
  "roles",
  "session/meta",
  "skills",
  "health/config",
  "bench",
  "acp/assumptions",
  "acp/status",
  "sessions/list",
];

let h: StoreHarness;
afterEach(() => h?.done());

it("the first load's table holds its 17 reads, in their order", () => {
  expect(Object.values(HYDRATION_READS).map((r) => r.route)).toEqual(FIRST_READS);
  expect(FIRST_READS).toHaveLength(17);
});

describe("hydrateControlRoom", () => {
  it("draws the 17 reads in one write, then the per-role answers, and ends with everything", async () => {
    h = startStore(goodRoutes);
    const seen: { personas: number; jdRoles: number; assignments: number }[] = [];
    const { subscribeStore } = await import("./store");
    const stop = subscribeStore(() => {
      const now = getControlRoomState();
      seen.push({ personas: now.personas.length, jdRoles: Object.keys(now.jdHistory).length, assignments: now.skillAssignments.length });
    });
    await hydrateControlRoom();
    stop();
    const s = getControlRoomState();
    // The team is drawn before any per-role answer; the last write holds them all.
    expect(seen[0]).toEqual({ personas: 1, jdRoles: 0, assignments: 0 });
    expect(seen.at(-1)).toEqual({ personas: 1, jdRoles: 1, assignments: 1 });
    expect(h.bridge.routeCalls().slice(0, 17)).toEqual(FIRST_READS.map((route) => ({ route, body: null })));
    expect(s.ownerName).toBe("Sam");
    expect(s.ownerTitle).toBe("Founder");
    expect(s.ownerAvatarSeed).toBe("Sam");
    expect(s.project).toMatchObject({ id: "p1", name: "Launch", createdAt: "2026-01-01T00:00:00Z", topology: "mesh", teamSize: 1 });
    expect(s.projects.map((p) => p.name)).toEqual(["Launch", "Other"]);
    expect(s.personas).toEqual([
      expect.objectContaining({ roleCode: "[COS]", name: "Ada", health: 91, healthSparkline: [90, 91], status: "available" }),
    ]);
    expect(s.tasks).toEqual([expect.objectContaining({ id: "t1", state: "in_flight", eta: "1d", assignedTo: "[COS]" })]);
    expect(s.jdHistory["[COS]"].map((v) => v.version)).toEqual([3, 1]);
    expect(s.skillAssignments).toEqual([{ skillId: "s1", roleCode: "[COS]" }]);
    expect(s.settings).toMatchObject({ alertThreshold: 80, swapThreshold: 60, pauseAutoSwap: false });
    expect(s.today.unattendedFor).toBe("3h");
    expect(s.operating.events).toHaveLength(1);
    expect(s.operating.feed.map((m) => m.id)).toContain("op_e1");
    expect(h.bridge.routeCalls().some((c) => c.route === "live/naturalize")).toBe(true);
  });

  it("writes each per-role loader's answers once, when that loader is done", async () => {
    const roles = ["chief-of-staff", "cto", "cmo", "designer"].map((role_slug) => ({ role_slug, title: role_slug }));
    h = startStore({ ...goodRoutes, roles, jd: (body) => ({ versions: [{ version: (body as { role_slug: string }).role_slug.length }] }) });
    // However slowly the answers come, none is written before its loader is done.
    let clock = FIXED_NOW;
    const { storeEnv } = await import("./environment");
    storeEnv.now = () => (clock += 1_000);
    const { subscribeStore } = await import("./store");
    const keys = ["jdHistory", "skillAssignments", "memory"] as const;
    let last = getControlRoomState();
    const writes: string[] = [];
    const stop = subscribeStore(() => {
      const now = getControlRoomState();
      for (const key of keys) if (now[key] !== last[key]) writes.push(key);
      last = now;
    });
    await hydrateControlRoom();
    stop();
    expect(writes.sort()).toEqual(["jdHistory", "memory", "skillAssignments"]);
    expect(Object.keys(getControlRoomState().jdHistory)).toHaveLength(4);
  });

  const fallbacks: [string, (s: ReturnType<typeof getControlRoomState>) => unknown, unknown][] = [
    ["personas", (s) => s.personas.map((p) => p.name), ["Ada"]],
    ["tasks", (s) => s.tasks.map((t) => t.id), ["t1"]],
    ["decisions", (s) => s.decisions, []],
    ["channel", (s) => s.channel, []],
    ["today", (s) => s.today, defaultTodayBrief(FIXED_NOW)],
    ["ulvek/band", (s) => s.ulvek, defaultUlvekBand()],
    ["audit/sentences", (s) => s.audit, []],
    ["live/recent", (s) => s.liveMessages, []],
    ["live/agents_status", (s) => s.liveAgentStatuses, []],
    ["roles", (s) => s.jdHistory, {}],
    ["session/meta", (s) => [s.sessionMeta, s.ownerName, s.project.name], [{}, "You", "Launch"]],
    ["skills", (s) => s.skills, []],
    ["health/config", (s) => s.settings, defaultSettings()],
    ["bench", (s) => s.bench, []],
    ["acp/assumptions", (s) => s.assumptions, []],
    ["sessions/list", (s) => [s.project.id, s.projects.map((p) => p.id)], ["current", ["current"]]],
  ];

  it.each(fallbacks)("a failed %s read gives its fallback", async (route, pick, expected) => {
    const routes: Record<string, RouteAnswer> = { ...goodRoutes };
    delete routes[route];
    h = startStore(routes);
    await hydrateControlRoom();
    expect(pick(getControlRoomState())).toEqual(expected);
  });

  it("a wrongly typed reply counts as a failed read", async () => {
    h = startStore({ ...goodRoutes, decisions: { not: "a list" }, today: null, "session/meta": [] });
    await hydrateControlRoom();
    const s = getControlRoomState();
    expect(s.decisions).toEqual([]);
    expect(s.today).toEqual(defaultTodayBrief(FIXED_NOW));
    expect(s.sessionMeta).toEqual({});
  });

  it("without acp/status the team comes from personas and tasks and the model keeps the previous facts", async () => {
    const routes: Record<string, RouteAnswer> = { ...goodRoutes };
    delete routes["acp/status"];
    h = startStore(routes);
    setState((s) => ({
      ...s,
      operating: {
        ...s.operating,
        roster: [{ agent_id: "ag_9", name: "Old" }],
        events: acpStatus.recentEvents,
        liveness: acpStatus.liveness,
      },
    }));
    await hydrateControlRoom();
    const s = getControlRoomState();
    expect(s.personas.map((p) => [p.roleCode, p.reportsTo])).toEqual([
      ["[COS]", undefined],
      ["[ENG]", "[COS]"],
    ]);
    expect(s.tasks.map((t) => t.id)).toEqual(["t1", "t2"]);
    expect(s.operating.roster).toEqual([{ agent_id: "ag_9", name: "Old" }]);
    expect(s.operating.events).toEqual(acpStatus.recentEvents);
    expect(s.operating.liveness).toEqual(acpStatus.liveness);
  });

  it("with every read failing the state stays on its defaults and nothing throws", async () => {
    h = startStore();
    await hydrateControlRoom();
    const s = getControlRoomState();
    const initial = createInitialState(FIXED_NOW);
    expect(s.personas).toEqual([]);
    expect(s.project).toMatchObject({ id: "current", name: "New project" });
    expect(s.settings).toEqual(initial.settings);
    expect(h.warnings).toEqual([]);
  });

  it("the avatar seed follows the owner name only while it equals the name", async () => {
    h = startStore(goodRoutes);
    setState((s) => ({ ...s, ownerName: "You", ownerAvatarSeed: "You" }));
    await hydrateControlRoom();
    expect(getControlRoomState().ownerAvatarSeed).toBe("Sam");
    setState((s) => ({ ...s, ownerName: "Sam", ownerAvatarSeed: "robot" }));
    await hydrateControlRoom();
    expect(getControlRoomState().ownerAvatarSeed).toBe("robot");
  });
});

/** The routes of a daemon whose socket is not there yet: every daemon route is refused until
 *  `start`; the native side's own routes answer throughout. */
function lateDaemon(routes: Record<string, RouteAnswer>) {
  let up = false;
  const refused = rejection("Cannot connect to daemon: Connection refused");
  const late = Object.fromEntries(
    Object.entries(routes).map(([route, answer]) => [
      route,
      route === "sessions/list" || route === "status"
        ? answer
        : (body: unknown) => (up ? (typeof answer === "function" ? answer(body) : answer) : refused),
    ]),
  );
  return { routes: late, start: () => (up = true) };
}

describe("a first load while the daemon refuses connections", () => {
  const update = (daemonAnswered: boolean) => ({ type: "update", daemonAnswered, gate: {} });

  it("writes nothing until the daemon has answered, then reads again what failed, the roles' reads after", async () => {
    const daemon = lateDaemon(goodRoutes);
    h = startStore(daemon.routes);
    const initial = getControlRoomState();
    let booted = false;
    void bootControlRoom().then(() => (booted = true));
    await settle();
    expect(h.bridge.routeCalls().map((c) => c.route)).toEqual(FIRST_READS);
    // A poll the daemon did not answer changes nothing; nor does the daemon coming up unseen.
    h.bridge.emit("zelk-update", update(false));
    daemon.start();
    await settle();
    expect(booted).toBe(false);
    expect(getControlRoomState()).toBe(initial);

    h.bridge.emit("zelk-update", update(true));
    await settle();
    expect(booted).toBe(true);
    const routes = h.bridge.routeCalls().map((c) => c.route);
    // Once more each read that failed, in the table's order, then the per-role reads.
    expect(routes.slice(17, 33)).toEqual(FIRST_READS.filter((r) => r !== "sessions/list"));
    expect(routes.slice(33)).toEqual(
      expect.arrayContaining(["jd", "skills/assigned", "audit/query", "canon", "canon/journal", "canon/shared"]),
    );
    const s = getControlRoomState();
    expect(s.personas.map((p) => p.name)).toEqual(["Ada"]);
    expect(s.jdHistory["[COS]"].map((v) => v.version)).toEqual([3, 1]);
    expect(s.settings).toMatchObject({ alertThreshold: 80, swapThreshold: 60 });
    expect(s.ownerName).toBe("Sam");
  });

  it("reads again at once when another read of the load reached the daemon, and only once", async () => {
    const refused = rejection("Cannot connect to daemon: Connection refused");
    let rolesAsked = 0;
    h = startStore({ ...goodRoutes, roles: () => (rolesAsked++, refused), "health/config": refused });
    await hydrateControlRoom();
    expect(rolesAsked).toBe(2);
    expect(h.bridge.routeCalls().filter((c) => c.route === "health/config")).toHaveLength(2);
    // The second failure stands: its fallback is drawn.
    const s = getControlRoomState();
    expect(s.jdHistory).toEqual({});
    expect(s.settings).toEqual(defaultSettings());
    expect(s.personas.map((p) => p.name)).toEqual(["Ada"]);
  });

  it("a failure that is not the daemon's absence is not read again", async () => {
    h = startStore({ ...goodRoutes, roles: rejection("Request roles.list timed out") });
    await hydrateControlRoom();
    expect(h.bridge.routeCalls().filter((c) => c.route === "roles")).toHaveLength(1);
  });
});

describe("bootControlRoom", () => {
  it("is done once the first state is in; the live stream is followed once the per-role reads are in", async () => {
    let answerJd!: (reply: unknown) => void;
    const jd = new Promise((resolve) => (answerJd = resolve));
    h = startStore({ ...goodRoutes, jd: () => jd });
    const release = await bootControlRoom();
    expect(getControlRoomState().personas.map((p) => p.name)).toEqual(["Ada"]);
    expect(getControlRoomState().jdHistory).toEqual({});
    await settle();
    expect(h.bridge.listenerCount("zelk-update")).toBe(0);
    answerJd(goodRoutes.jd);
    await settle();
    expect(getControlRoomState().jdHistory["[COS]"].map((v) => v.version)).toEqual([3, 1]);
    expect(h.bridge.listenerCount("zelk-update")).toBe(1);
    release();
  });

  it("is done when the first load fails before its first state", async () => {
    h = startStore(goodRoutes);
    const { storeEnv } = await import("./environment");
    storeEnv.now = () => {
      throw new Error("no clock");
    };
    const release = await bootControlRoom();
    expect(h.warnings).toEqual(["[control-room] hydrate failed"]);
    release();
  });

  it("boots once; a second call starts no second subscription", async () => {
    h = startStore(goodRoutes);
    const first = await bootControlRoom();
    await settle();
    expect(h.bridge.listenerCount("zelk-update")).toBe(1);
    const second = await bootControlRoom();
    await settle();
    expect(h.bridge.listenerCount("zelk-update")).toBe(1);
    expect(h.bridge.routeCalls().filter((c) => c.route === "personas")).toHaveLength(1);
    second();
    h.bridge.emit("zelk-update", { type: "update", decisions: [{ id: "live" }] });
    expect(getControlRoomState().decisions).toEqual([{ id: "live" }]);
    first();
  });

  it("survives strict mode: mount, release, mount again keeps the live subscription", async () => {
    h = startStore(goodRoutes);
    // strict mode: effect, cleanup, effect - the cleanup may see the boot still running
    const mount1 = bootControlRoom();
    void mount1.then((release) => release());
    const mount2 = await bootControlRoom();
    await settle();
    h.bridge.emit("zelk-update", { type: "update", bench: [{ id: "after-double-mount" }] });
    expect(getControlRoomState().bench).toEqual([{ id: "after-double-mount" }]);

    // the same when the first cleanup runs after the boot finished
    mount2();
    const mount3 = await bootControlRoom();
    h.bridge.emit("zelk-update", { type: "update", bench: [{ id: "again" }] });
    expect(getControlRoomState().bench).toEqual([{ id: "again" }]);
    mount3();
    await settle();
    h.bridge.emit("zelk-update", { type: "update", bench: [] });
    expect(getControlRoomState().bench).toEqual([{ id: "again" }]);
  });
});
