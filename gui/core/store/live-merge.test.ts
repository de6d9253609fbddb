import { afterEach, describe, expect, it, vi } from "vitest";
import { FakeWebSocket } from "../../test/fake-websocket";
import { FIXED_NOW, settle, startStore, type StoreHarness } from "../../test/store-harness";
import { defaultTodayBrief } from "./defaults";
import { mergeUpdate, subscribeLiveUpdates } from "./live-merge";
import { createInitialState, type ControlRoomState } from "./state";
import { getControlRoomState, setState } from "./store";

function seeded(): ControlRoomState {
  return {
    ...createInitialState(FIXED_NOW),
    project: { id: "p1", name: "Launch", description: "", createdAt: "2026-01-01T00:00:00Z", teamSize: 1, topology: "chief_of_staff" },
    personas: [{ roleCode: "[COS]", name: "Ada", title: "Chief of Staff" }],
    tasks: [{ id: "t1", state: "in_flight", assignedTo: "[COS]", summary: "Plan" }],
    decisions: [{ id: "d1" }],
    channel: [{ id: "c1" }],
    bench: [{ id: "b1" }],
    today: { ...defaultTodayBrief(FIXED_NOW), unattendedFor: "2h" },
  };
}

describe("mergeUpdate", () => {
  it.each([
    ["an empty list empties", { tasks: [] }, (s: ControlRoomState) => s.tasks, []],
    ["a list replaces", { decisions: [{ id: "d2" }] }, (s: ControlRoomState) => s.decisions, [{ id: "d2" }]],
    ["null keeps the brief", { today: null }, (s: ControlRoomState) => s.today.unattendedFor, "2h"],
    [
      "an object where a list belongs keeps",
      { personas: { roleCode: "[X]" } },
      (s: ControlRoomState) => s.personas.map((p) => p.name),
      ["Ada"],
    ],
    ["a list where an object belongs keeps", { ulvek: [] }, (s: ControlRoomState) => s.ulvek.online, false],
    ["a missing member keeps", {}, (s: ControlRoomState) => s.bench, [{ id: "b1" }]],
    ["unread keys are ignored", { gate: { a: 1 }, cost: [] }, (s: ControlRoomState) => "gate" in s, false],
  ])("%s", (_why, payload, pick, expected) => {
    expect(pick(mergeUpdate(seeded(), { type: "update", ...payload }, FIXED_NOW))).toEqual(expected);
  });

  it("recounts today, overlays the protocol and follows the session metadata", () => {
    const next = mergeUpdate(
      seeded(),
      {
        type: "update",
        personas: [{ roleCode: "[COS]", name: "Ada", title: "Chief of Staff", health: 77 }],
        acpStatus: {
          quorvant: {
            agents: [{ agent_id: "a1", name: "Ada", title: "Chief of Staff", operating_state: "active", current_task_id: "t9" }],
            tasks: [{ task_id: "t9", assigned_to: "a1", summary: "Ship", state: "in_progress" }],
          },
        },
        sessionMeta: { projectName: "Renamed", ownerName: "Sam" },
      },
      FIXED_NOW,
    );
    expect(next.personas[0]).toMatchObject({ status: "working", health: 77 });
    expect(next.tasks.map((t) => t.id)).toEqual(["t9"]);
    expect(next.today.runningNow).toEqual([{ taskId: "t9", summary: "Ship", eta: "", byName: "Ada" }]);
    expect(next.today.unattendedFor).toBe("2h");
    expect(next.project).toMatchObject({ id: "p1", name: "Renamed", createdAt: "2026-01-01T00:00:00Z" });
    expect(next.ownerName).toBe("Sam");
    expect(next.ownerAvatarSeed).toBe(seeded().ownerAvatarSeed);
    expect(next.operating.roster.map((r) => r.name)).toEqual(["Ada"]);
  });
});

describe("mergeUpdate with odd items in its lists", () => {
  const good: Record<string, Record<string, unknown>> = {
    personas: { roleCode: "[COS]", name: "Ada" },
    tasks: { id: "t2", state: "in_flight", assignedTo: "[COS]", summary: "Ship" },
    decisions: { id: "d2", proposal: "Go?" },
    channel: { id: "c2", text: "Hi" },
    liveMessages: { id: "l2", content: "Hello" },
    liveAgentStatuses: { agentId: "a1", status: "working" },
    assumptions: { id: "a2", content: "Friday" },
    bench: { id: "b2", name: "Pia" },
    skills: { id: "s2", name: "Writing" },
    audit: { id: "au2", sentence: "Signed" },
  };
  it.each(Object.keys(good))("%s: null, text, number and list items are dropped, members of the wrong type are absent", (key) => {
    const wrong = { ...good[key], at: 5, summary: { a: 1 }, text: 7, content: ["x"], name: good[key].name ?? undefined };
    const payload = { type: "update", [key]: [null, "x", 3, [], good[key], wrong] };
    const next = mergeUpdate(seeded(), payload, FIXED_NOW) as unknown as Record<string, Record<string, unknown>[]>;
    const list = next[key];
    expect(list).toHaveLength(2);
    expect(list[0]).toMatchObject(good[key]);
    expect(list[1].at).toBeUndefined();
    expect(list[1].content).toBeUndefined();
    expect(list[1].text).toBeUndefined();
  });

  it("reads today, the trust band and the session metadata taken from an update", () => {
    const next = mergeUpdate(
      seeded(),
      {
        type: "update",
        today: { counts: "3", lastAction: null },
        ulvek: { autoSwapLog: [null], online: "yes" },
        sessionMeta: { ownerName: 5 },
      },
      FIXED_NOW,
    );
    expect(next.today.lastAction).toEqual(defaultTodayBrief(FIXED_NOW).lastAction);
    expect(next.ulvek.autoSwapLog).toEqual([]);
    expect(next.ulvek.online).toBe(false);
    expect(next.ownerName).toBe(seeded().ownerName);
  });

  it("reads the protocol's agents: a numeric name or a null entry does not stop the merge", () => {
    const next = mergeUpdate(
      seeded(),
      {
        type: "update",
        acpStatus: { quorvant: { agents: [null, { agent_id: "a1", name: 5, title: "Chief of Staff" }], tasks: [null, { task_id: 7 }] } },
      },
      FIXED_NOW,
    );
    expect(next.personas.map((p) => [p.roleCode, p.name])).toEqual([["[COS]", ""]]);
    expect(next.tasks.map((t) => t.id)).toEqual([""]);
  });
});

describe("subscribeLiveUpdates", () => {
  let h: StoreHarness;
  afterEach(() => {
    h.done();
    vi.unstubAllGlobals();
    delete (window as unknown as Record<string, unknown>).__ZELK_TOKEN__;
  });

  it("merges desktop updates and rehydrates on a today snapshot", async () => {
    h = startStore({ personas: [{ roleCode: "[Z]", name: "Zed" }] });
    const stop = subscribeLiveUpdates();
    await settle();
    h.bridge.emit("zelk-update", { type: "update", tasks: [{ id: "x", state: "shipped" }] });
    expect(getControlRoomState().today.counts.shipped).toBe(1);
    h.bridge.emit("zelk-update", { type: "update", tasks: [] });
    expect(getControlRoomState().tasks).toEqual([]);
    stop();
    expect(h.bridge.listenerCount("zelk-update")).toBe(1);
    h.bridge.emit("zelk-update", { type: "update", tasks: [{ id: "ignored" }] });
    expect(getControlRoomState().tasks).toEqual([]);
  });

  it("browser events: 600 live messages keep the last 500, channel messages go first, jd.published re-reads", async () => {
    h = startStore();
    h.bridge.restore();
    vi.stubGlobal("WebSocket", FakeWebSocket);
    FakeWebSocket.reset();
    (window as unknown as Record<string, unknown>).__ZELK_TOKEN__ = "t";
    const { installFetchStub } = await import("../../test/fetch-stub");
    const fetchStub = installFetchStub({
      personas: { json: [{ roleCode: "[A]", name: "A", status: "drifting", health: 99 }] },
      roles: { json: [{ role_slug: "a", title: "A" }] },
      jd: { json: { active: { version: 2 } } },
    });
    setState((s) => ({ ...s, channel: [{ id: "old" }] }));
    const stop = subscribeLiveUpdates();
    const socket = FakeWebSocket.latest();
    socket.open();
    for (let i = 1; i <= 600; i++) socket.receive({ type: "live.message", seq: i, payload: { id: `m${i}` } });
    const live = getControlRoomState().liveMessages;
    expect(live).toHaveLength(500);
    expect([live[0].id, live[499].id]).toEqual(["m101", "m600"]);

    socket.receive({ type: "live.message", seq: 601, payload: null });
    socket.receive({ type: "live.message", seq: 601, payload: { id: 7, content: 4 } });
    expect(getControlRoomState().liveMessages.slice(-1)).toEqual([{ id: "" }]);
    socket.receive({ type: "channel.message", seq: 601, payload: { id: "new" } });
    expect(getControlRoomState().channel.map((c) => c.id)).toEqual(["new", "old"]);

    socket.receive({ type: "jd.published", seq: 602, payload: {} });
    await settle();
    const s = getControlRoomState();
    expect(s.personas).toEqual([{ roleCode: "[A]", name: "A", status: "available", health: 99 }]);
    expect(s.jdHistory).toEqual({ "[A01]": [{ version: 2, roleCode: "[A01]" }] });

    fetchStub.set("roles", { status: 503, json: { error: "down" } });
    socket.receive({ type: "jd.published", seq: 603, payload: {} });
    await settle();
    expect(getControlRoomState().jdHistory).toEqual(s.jdHistory);
    stop();
    fetchStub.restore();
  });
});
