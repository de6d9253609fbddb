import { afterEach, describe, expect, it } from "vitest";
import { settle, startStore, type StoreHarness } from "../../test/store-harness";
import { collectNaturalTextItems, requestNaturalization } from "./naturalize";
import type { ControlRoomState } from "./state";
import { getControlRoomState, setState } from "./store";
import { withOperatingModel } from "./with-operating-model";

let h: StoreHarness;
afterEach(() => h.done());

function seed(): ControlRoomState {
  setState((s) =>
    withOperatingModel(
      {
        ...s,
        tasks: [
          { id: "t1", summary: "task_ship-it", state: "in_flight", assignedTo: "[A]" },
          { id: "t2", summary: "  " },
        ],
        personas: [{ roleCode: "[A]", name: "Ada", currentTask: { taskId: "t1", summary: "ship" }, status: "working" }],
        decisions: [{ id: "d1", proposal: "Go?", from: "[A]" }],
        channel: [{ id: "c1", kind: "escalation", text: "Hi", fromName: "Ada" }],
        ulvek: { ...s.ulvek, capabilities: [{ id: "cap", label: "Drift", detail: "Watches drift", active: false }] },
      },
      { quorvant: { tasks: [] } },
      0,
    ),
  );
  return getControlRoomState();
}

describe("naturalisation", () => {
  it("collects the texts in order, drops blanks and keeps at most 120", () => {
    h = startStore();
    const items = collectNaturalTextItems(seed());
    expect(items.slice(0, 4)).toEqual([
      { id: "task:t1:summary", kind: "task_summary", speaker: "Ada", text: "task_ship-it", context: "state=in_flight" },
      { id: "persona:[A]:currentTask", kind: "agent_current_task", speaker: "Ada", text: "ship", context: "status=working" },
      { id: "decision:d1:proposal", kind: "ceo_action", speaker: "Ada", text: "Go?", context: "CEO action prompt" },
      { id: "channel:c1:text", kind: "agent_to_ceo", speaker: "Ada", text: "Hi" },
    ]);
    expect(items.at(-1)).toEqual({
      id: "ulvek:capability:cap:detail",
      kind: "ulvek_trust_layer_explanation",
      text: "Watches drift",
      context: "Drift · waiting",
    });
    const many = { ...getControlRoomState(), tasks: Array.from({ length: 300 }, (_, i) => ({ id: `t${i}`, summary: "x" })) };
    expect(collectNaturalTextItems(many)).toHaveLength(120);
    // Blank texts do not count towards the limit: a text after 130 blanks is still offered.
    const blanks = Array.from({ length: 130 }, (_, i) => ({ id: `b${i}`, summary: " " }));
    const late = { ...getControlRoomState(), tasks: [...blanks, { id: "late", summary: "late", assignedTo: "[A]" }] };
    expect(
      collectNaturalTextItems(late)
        .slice(0, 2)
        .map((item) => [item.id, item.speaker]),
    ).toEqual([
      ["task:late:summary", "Ada"],
      ["persona:[A]:currentTask", "Ada"],
    ]);
  });

  it("applies a reply by id, and sends nothing again while the texts are unchanged", async () => {
    h = startStore({
      "live/naturalize": (body) => {
        const sent = body as { textItems: { id: string }[]; ownerName: string };
        expect(sent.ownerName).toBe("You");
        return {
          textItems: [
            { id: "task:t1:summary", text: "Shipping it" },
            { id: "operating:narrative:subtitle", text: "Reworded" },
          ],
          messages: [],
        };
      },
    });
    const state = seed();
    requestNaturalization(state);
    requestNaturalization(state);
    await settle();
    expect(getControlRoomState().tasks[0].summary).toBe("Shipping it");
    expect(getControlRoomState().operating.contextNarrative.subtitle).toBe("Reworded");
    const calls = () => h.bridge.routeCalls().filter((c) => c.route === "live/naturalize").length;
    expect(calls()).toBe(1);
    requestNaturalization(state);
    await settle();
    expect(calls()).toBe(1);
  });

  it("discards a reply when the texts changed meanwhile; a missing route is quiet", async () => {
    let answer: (v: unknown) => void = () => undefined;
    h = startStore({ "live/naturalize": () => new Promise((r) => (answer = r)) });
    requestNaturalization(seed());
    setState((s) => ({ ...s, tasks: [{ ...s.tasks[0], summary: "changed" }] }));
    answer({ textItems: [{ id: "task:t1:summary", text: "stale" }] });
    await settle();
    expect(getControlRoomState().tasks[0].summary).toBe("changed");

    h.bridge.setRoute("live/naturalize", { reject: "Unknown route: live/naturalize" });
    requestNaturalization(getControlRoomState());
    await settle();
    expect(h.warnings).toEqual([]);
  });

  // Each update brings new objects: the same texts send nothing again; a changed text in any
  // part sends the texts again.
  it.each([
    [
      "the same texts in new objects, an idle time moved",
      0,
      (s: ControlRoomState) => ({
        ...s,
        tasks: s.tasks.map((t) => ({ ...t })),
        liveAgentStatuses: [{ agentId: "ag", name: "Ada", idleSince: "09:02" }],
      }),
    ],
    ["a task's summary", 1, (s: ControlRoomState) => ({ ...s, tasks: [{ ...s.tasks[0], summary: "ship it now" }] })],
    [
      "a team member's current task",
      1,
      (s: ControlRoomState) => ({ ...s, liveAgentStatuses: [{ agentId: "ag", name: "Ada", idleSince: "09:00", currentTask: "Review" }] }),
    ],
    ["a channel message", 1, (s: ControlRoomState) => ({ ...s, channel: [{ ...s.channel[0], text: "Hello" }] })],
    [
      "a trust capability's detail",
      1,
      (s: ControlRoomState) => ({
        ...s,
        ulvek: { ...s.ulvek, capabilities: [{ id: "cap", label: "Drift", detail: "Watches", active: true }] },
      }),
    ],
    [
      "the plan's subtitle",
      1,
      (s: ControlRoomState) => ({
        ...s,
        operating: { ...s.operating, contextNarrative: { ...s.operating.contextNarrative, subtitle: "New plan" } },
      }),
    ],
  ])("after a request, an update with %s sends %i more", async (_why, more, change) => {
    h = startStore({ "live/naturalize": () => ({ textItems: [], messages: [] }) });
    const calls = () => h.bridge.routeCalls().filter((c) => c.route === "live/naturalize").length;
    const state = { ...seed(), liveAgentStatuses: [{ agentId: "ag", name: "Ada", idleSince: "09:00" }] };
    requestNaturalization(state);
    await settle();
    requestNaturalization(change(state));
    await settle();
    expect(calls()).toBe(1 + more);
  });
});
