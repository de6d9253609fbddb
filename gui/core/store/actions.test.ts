import { afterEach, describe, expect, it } from "vitest";
import { rejection } from "../../test/fake-desktop.mjs";
import { settle, startStore, type StoreHarness } from "../../test/store-harness";
import { controlRoomActions as actions } from "./actions";
import { defaultSettings } from "./defaults";
import { projectsFromSessionList } from "./projects";
import type { Decision } from "./records";
import { getControlRoomState, setState } from "./store";

let h: StoreHarness;
afterEach(() => h.done());

const posts = () => h.bridge.routeCalls().filter((c) => c.body !== null);
const routesCalled = () => h.bridge.routeCalls().map((c) => c.route);

const decision: Decision = {
  id: "d1",
  from: "[COS]",
  proposal: "Ship on Friday",
  context: "QA is green",
  actions: [
    { id: "a1", label: "Approve", verb: "approve" },
    { id: "a2", label: "Talk it through", verb: "discuss" },
    { id: "a3", label: "Hold", verb: "pause" },
    { id: "a4", label: "No", verb: "reject" },
    { id: "a5", label: "Later", verb: "defer" },
  ],
};

function seedTeam() {
  setState((s) => ({
    ...s,
    ownerName: " Sam ",
    ownerTitle: "Founder",
    personas: [{ roleCode: "[COS]", name: "Ada", title: "Chief of Staff", harness: "Claude" }],
    decisions: [decision],
    skills: [
      { id: "sk1", name: "Git", harness: "Claude" },
      { id: "sk2", name: "Figma", harness: "Gemini" },
    ],
  }));
}

const roles = [{ role_slug: "chief-of-staff", title: "Chief of Staff", current_agent_id: "ag_ada" }];

describe("respondToDecision", () => {
  it.each([
    ["a1", 'Sam approved: "Ship on Friday". Work is moving forward.'],
    ["a2", 'Ada logged your choice: "Talk it through". I filed it to the project Vault so the next handoff can use it.'],
    ["a3", 'Sam paused: "Ship on Friday". Holding this lane.'],
    ["a4", 'Sam declined: "Ship on Friday". Adjusting course.'],
    ["a5", 'Sam chose "Later" for "Ship on Friday".'],
  ])("action %s: resolve, memory, post, re-read", async (actionId, reply) => {
    h = startStore({
      "decisions/resolve": { ok: true },
      roles,
      "canon/add": {},
      "channel/post": {},
      decisions: [],
      tasks: [],
      personas: [],
      channel: [],
    });
    seedTeam();
    actions.respondToDecision("d1", actionId);
    await settle();
    const label = decision.actions!.find((a) => a.id === actionId)!.label;
    expect(posts()).toEqual([
      { route: "decisions/resolve", body: { decision_id: "d1", action_id: actionId } },
      {
        route: "canon/add",
        body: {
          role_slug: "chief-of-staff",
          type: "decision",
          agent_id: "ag_ada",
          drift_score: 0,
          tags: ["ceo-direction", "inbox-choice"],
          content: `Sam chose: ${label}.\nDecision: Ship on Friday\nContext: QA is green`,
        },
      },
      {
        route: "channel/post",
        body: {
          kind: "escalation",
          category: "decision",
          from_role_slug: "chief-of-staff",
          from_name: "Ada",
          from_title: "Chief of Staff",
          content: reply,
        },
      },
      { route: "audit/query", body: { action: "canon.written", limit: 1000 } },
      { route: "canon", body: { role_slug: "chief-of-staff" } },
      { route: "canon/journal", body: { role_slug: "chief-of-staff" } },
    ]);
    expect(routesCalled()).toEqual(
      expect.arrayContaining(["decisions", "tasks", "personas", "channel", "audit/sentences", "canon/shared"]),
    );
    expect(getControlRoomState().decisions).toEqual([]);
    expect(getControlRoomState().today.counts.needsYou).toBe(0);
  });

  it.each([
    ["false", false],
    ["null", null],
    ["an empty object", {}],
  ])("a resolve reply of %s stops: no memory, no post, no re-read", async (_why, reply) => {
    h = startStore({ "decisions/resolve": reply });
    seedTeam();
    actions.respondToDecision("d1", "a1");
    actions.respondToDecision("d1", "missing-action");
    actions.respondToDecision("missing", "a1");
    await settle();
    expect(routesCalled()).toEqual(["decisions/resolve"]);
  });

  it("a failed resolve is a warning and an outcome with its reason, with nothing written", async () => {
    h = startStore({ "decisions/resolve": rejection("Decision already resolved") });
    seedTeam();
    expect(await actions.respondToDecision("d1", "a1")).toEqual({ ok: false, error: "decisions/resolve → 0 Decision already resolved" });
    expect(h.warnings).toEqual(["[control-room] decisions/resolve failed"]);
    expect(routesCalled()).toEqual(["decisions/resolve"]);
    expect(getControlRoomState().decisions).toEqual([decision]);
  });
});

describe("settings", () => {
  it.each([
    ["only a notification flag: local write only", { notifyEmail: true }, []],
    [
      "a swap threshold sends both thresholds as fractions",
      { swapThreshold: 65 },
      [{ route: "health/set_thresholds", body: { alert_threshold: 0.75, swap_threshold: 0.65 } }],
    ],
    ["the pause flag sets the swap mode", { pauseAutoSwap: true }, [{ route: "health/set_swap_mode", body: { auto_swap: false } }]],
  ])("%s", async (_why, patch, expected) => {
    h = startStore({ "health/set_thresholds": {}, "health/set_swap_mode": {}, "health/config": { swap_threshold: 0.66 } });
    actions.updateSettings(patch);
    expect(getControlRoomState().settings).toEqual({ ...defaultSettings(), ...patch });
    await settle();
    expect(posts()).toEqual(expected);
    if (expected.length > 0) expect(getControlRoomState().settings.swapThreshold).toBe(66);
  });

  it("a failed update warns and re-reads the daemon's values", async () => {
    h = startStore({ "health/set_thresholds": rejection("down"), "health/config": { alert_threshold: 0.9 } });
    actions.updateSettings({ alertThreshold: 50 });
    await settle();
    expect(h.warnings).toEqual(["[control-room] health settings update failed"]);
    expect(getControlRoomState().settings.alertThreshold).toBe(90);
  });
});

describe("messages", () => {
  it("messageTeam falls back to a post to the Chief of Staff when the route is missing", async () => {
    h = startStore({ "channel/post": { id: "c9", text: "posted" } });
    setState((s) => ({ ...s, ownerName: "Sam", ownerTitle: "CEO", channel: [{ id: "c1" }] }));
    actions.messageTeam("Status?");
    await settle();
    expect(h.warnings).toEqual(["[control-room] messages/route failed"]);
    expect(posts()).toEqual([
      { route: "messages/route", body: { target: "team", content: "Status?" } },
      {
        route: "channel/post",
        body: {
          kind: "escalation",
          category: "general",
          from_role_slug: "owner",
          from_name: "Sam",
          from_title: "CEO",
          content: "\u2192 @[COS]: Status?",
        },
      },
    ]);
    expect(getControlRoomState().channel.map((c) => c.id)).toEqual(["c9", "c1"]);
  });

  it("messageTeam takes the routed messages first without repeats", async () => {
    h = startStore({ "messages/route": { channelMessages: [{ id: "c2" }, { id: "c1" }], liveMessages: [{ id: "l1" }] } });
    setState((s) => ({ ...s, channel: [{ id: "c1" }, { id: "c0" }], liveMessages: [{ id: "l0" }] }));
    actions.messageTeam("hi");
    await settle();
    expect(getControlRoomState().channel.map((c) => c.id)).toEqual(["c2", "c1", "c0"]);
    expect(getControlRoomState().liveMessages).toEqual([{ id: "l1" }]);
  });
});

describe("team actions", () => {
  it("rename: blank names do nothing, others resolve the slug and post", async () => {
    h = startStore({ roles, "roles/rename": {}, personas: [{ roleCode: "[COS]", name: "Mira" }] });
    actions.renamePersona("[COS]", "   ");
    await settle();
    expect(routesCalled()).toEqual([]);
    actions.renamePersona("[COS]", " Mira ");
    await settle();
    expect(posts()).toEqual([{ route: "roles/rename", body: { role_slug: "chief-of-staff", display_name: "Mira" } }]);
    expect(getControlRoomState().personas[0].name).toBe("Mira");
  });

  it("an unknown role code falls back to a slug made from the code", async () => {
    h = startStore({ roles: [], "bench/deactivate": { ok: false } });
    await expect(actions.benchTeamMember("[COS]", "quiet phase")).rejects.toThrow("Bench transfer failed");
    expect(posts()).toEqual([{ route: "bench/deactivate", body: { role_slug: "_cos_", reason: "quiet phase" } }]);
  });

  it("bench assign rejects with the daemon's error; scan resolves the staged list", async () => {
    h = startStore({
      "bench/assign": { ok: false, error: "No such role" },
      "bench/scan": { staged: [{ id: "s" }], errors: ["bad file"] },
      bench: [{ id: "b9" }],
    });
    await expect(actions.assignBenchedAgent("b1", "Writer")).rejects.toThrow("No such role");
    await expect(actions.scanBench("/tmp/x")).resolves.toEqual([{ id: "s" }]);
    expect(posts().slice(-1)).toEqual([{ route: "bench/scan", body: { source_path: "/tmp/x" } }]);
    expect(getControlRoomState().bench).toEqual([{ id: "b9" }]);
    expect(h.warnings).toEqual(["[control-room] bench scan warnings"]);
  });

  it("skills: another harness does nothing; assign and revoke send their bodies", async () => {
    h = startStore({ roles, "skills/assign": {}, "skills/revoke": {}, "skills/assigned": [{ skillId: "sk1", roleCode: "[COS]" }] });
    seedTeam();
    actions.toggleSkillAssignment("sk2", "[COS]");
    await settle();
    expect(routesCalled()).toEqual([]);
    actions.toggleSkillAssignment("sk1", "[COS]");
    await settle();
    expect(posts()[0]).toEqual({ route: "skills/assign", body: { role_slug: "chief-of-staff", name: "Git", source_harness: "Claude" } });
    expect(getControlRoomState().skillAssignments).toEqual([{ skillId: "sk1", roleCode: "[COS]" }]);
    actions.toggleSkillAssignment("sk1", "[COS]");
    await settle();
    expect(posts().filter((c) => c.route === "skills/revoke")).toEqual([
      { route: "skills/revoke", body: { role_slug: "chief-of-staff", skill_id: "sk1" } },
    ]);
  });

  it("force swap, pause and assumption review", async () => {
    h = startStore({ "health/force_swap": {}, pause: {}, "acp/assumptions/review": { id: "as1", status: "accepted" } });
    setState((s) => ({ ...s, assumptions: [{ id: "as1", status: "pending" }, { id: "as2" }] }));
    actions.forceSwapAgent("");
    actions.forceSwapAgent("ag_1");
    actions.pauseSession();
    await actions.reviewAssumption("as1", "accepted", "fine");
    await settle();
    expect(posts()).toEqual([
      { route: "health/force_swap", body: { agent_id: "ag_1" } },
      { route: "pause", body: {} },
      { route: "acp/assumptions/review", body: { assumption_id: "as1", status: "accepted", owner_note: "fine" } },
    ]);
    expect(getControlRoomState().assumptions).toEqual([{ id: "as1", status: "accepted" }, { id: "as2" }]);
  });
});

describe("projects and local state", () => {
  it("switchProject: current does nothing, no path is local only, a path switches and reloads", async () => {
    h = startStore({ "session/switch": {} });
    const projects = projectsFromSessionList({
      projects: [
        { id: "a", name: "A", sessionPath: "/p/a" },
        { id: "b", name: "B" },
      ],
    });
    setState((s) => ({ ...s, projects, project: projects[0] }));
    actions.switchProject("a");
    actions.switchProject("zzz");
    actions.switchProject("b");
    await settle();
    expect(getControlRoomState().project.id).toBe("b");
    expect(routesCalled()).toEqual([]);
    setState((s) => ({ ...s, centerPanel: { kind: "team" } }));
    actions.switchProject("a");
    expect(getControlRoomState().centerPanel).toEqual({ kind: "home" });
    await settle();
    expect(posts()).toEqual([{ route: "session/switch", body: { session_path: "/p/a" } }]);
    expect(h.reload).toHaveBeenCalledTimes(1);
  });

  it("a failed switch warns and rehydrates", async () => {
    h = startStore({ "session/switch": rejection("no zelk.yaml") });
    const projects = projectsFromSessionList({ projects: [{ id: "a", name: "A", sessionPath: "/p/a" }] });
    setState((s) => ({ ...s, projects }));
    actions.switchProject("a");
    await settle();
    expect(h.warnings[0]).toBe("[control-room] project switch failed");
    expect(h.reload).not.toHaveBeenCalled();
    expect(routesCalled()).toContain("personas");
  });

  it("avatar, panel and clock", () => {
    h = startStore();
    setState((s) => ({ ...s, ownerName: "" }));
    actions.setOwnerAvatar("", "toon-head");
    expect(getControlRoomState()).toMatchObject({ ownerAvatarSeed: "CEO", ownerAvatarStyle: "toon-head" });
    expect(JSON.parse(localStorage.getItem("zelk:owner-avatar")!)).toEqual({ seed: "CEO", style: "toon-head" });
    actions.setCenterPanel({ kind: "agent", roleCode: "[COS]" });
    expect(getControlRoomState().centerPanel).toEqual({ kind: "agent", roleCode: "[COS]" });
    setState((s) => ({ ...s, nowMs: 0 }));
    actions.tickClock();
    expect(getControlRoomState().nowMs).toBe(Date.parse("2026-02-01T10:00:00Z"));
    localStorage.clear();
  });
});
