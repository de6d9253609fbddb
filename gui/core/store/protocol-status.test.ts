import { afterEach, describe, expect, it } from "vitest";
import { FIXED_NOW, startStore, type StoreHarness } from "../../test/store-harness";
import { dedupeMessages, isProtocolNoise, matchesPeerFilter } from "../tables/feeds";
import { hydrateControlRoom } from "./hydrate";
import { mergeUpdate } from "./live-merge";
import { createInitialState, type ControlRoomState } from "./state";
import { getControlRoomState } from "./store";

// The protocol status with one nested leaf of another type than its own. Each odd leaf holds
// the text ODD, so that wherever it reached the state (or was printed into a sentence) the
// state's text shows it. A member of
// another type counts as absent: the team, the feed, the cards and the tiles are drawn
// without it, and the views' feed tables read the feed without an error.
const agent = { agent_id: "ag_cto", name: "Cy", title: "CTO", operating_state: "active", current_task_id: "t1" };
const task = { task_id: "t1", assigned_to: "ag_cto", summary: "Plan", state: "in_progress", depends_on: ["t2"] };
const event = {
  event_id: "e1",
  kind: "blocker_filed",
  actor_id: "ag_cto",
  actor_name: "Cy",
  summary: "Blocked: Cy, the plan",
  timestamp_utc: "2026-02-01T09:00:00Z",
};
const message = { message_id: "m1", from: "ag_cto", content: "The plan first", to_names: ["Cy"], at: "2026-02-01T09:00:00Z" };
const blocker = { blocker_id: "b1", task_id: "t1", from: "ag_cto", blocked_by: "ag_cto", mirel_visible: true, at: "2026-02-01T09:00:00Z" };
const odd = ["ODD"];
const oddRecord = { name: "ODD" };

type Status = Record<string, unknown>;
const status = (quorvant: Record<string, unknown> = {}, rest: Status = {}): Status => ({
  roster: [{ agent_id: "ag_cto", name: "Cy" }],
  recentEvents: [event],
  liveness: [{ agent_id: "ag_cto", status: "stale", checked_at: "2026-02-01T09:00:00Z" }],
  quorvant: { agents: [agent], tasks: [task], recent_public_messages: [message], blockers: [blocker], ...quorvant },
  ...rest,
});

const ROWS: [string, Status][] = [
  ["a roster entry's title", status({}, { roster: [{ agent_id: "ag_cto", title: odd }] })],
  ["a roster entry's name and id", status({}, { roster: [{ agent_id: oddRecord, name: odd }] })],
  ["a roster entry's current task", status({}, { roster: [{ agent_id: "ag_cto", current_task: oddRecord }] })],
  ["an agent's name and title", status({ agents: [{ ...agent, name: oddRecord, title: odd }] })],
  ["an agent's state and task", status({ agents: [{ ...agent, operating_state: odd, current_task_id: oddRecord }] })],
  ["a task's summary and owner", status({ tasks: [{ ...task, summary: odd, assigned_to: oddRecord }] })],
  [
    "a task's dependencies",
    status({
      tasks: [
        { ...task, depends_on: [odd, oddRecord] },
        { task_id: "t2", assigned_to: odd },
      ],
    }),
  ],
  ["an event's actor and summary", status({}, { recentEvents: [{ ...event, actor_name: odd, actor_role: oddRecord, summary: odd }] })],
  ["an event's kind and targets", status({}, { recentEvents: [{ ...event, kind: odd, target_id: oddRecord, severity: odd }] })],
  ["a public message's sender and names", status({ recent_public_messages: [{ ...message, from_name: odd, to_names: [odd, oddRecord] }] })],
  ["a public message's content", status({ recent_public_messages: [{ ...message, content: oddRecord, kind: odd }] })],
  ["a blocker's names", status({ blockers: [{ ...blocker, from_name: odd, blocked_by_name: oddRecord, copied_to_names: [odd] }] })],
  ["an agent wait", status({ dependencies: { agent_waits: [{ task_id: "t1", name: odd, waiting_on: oddRecord }] } })],
  ["the plan's coordinator and focus", status({ current_plan: { coordinator: oddRecord, focus: odd } })],
  ["a check-in's status and time", status({}, { liveness: [{ agent_id: "ag_cto", status: odd, checked_at: oddRecord }] })],
  ["the lists themselves", status({ agents: oddRecord, tasks: "ODD", blockers: oddRecord }, { roster: oddRecord, recentEvents: "ODD" })],
];

/** The state as the views read it holds no odd leaf, and the views' feed tables read its feed. */
function expectReadable(state: ControlRoomState): void {
  const text = JSON.stringify(state);
  expect(text).not.toContain("ODD");
  expect(text).not.toContain("[object Object]");
  const { feed } = state.operating;
  expect(() => feed.forEach((m) => (isProtocolNoise(m), matchesPeerFilter(m, true)))).not.toThrow();
  expect(() => dedupeMessages(feed, state.liveMessages)).not.toThrow();
}

let h: StoreHarness | undefined;
afterEach(() => {
  h?.done();
  h = undefined;
});

describe("a protocol status with a nested leaf of another type", () => {
  it.each(ROWS)("%s: as an update's acpStatus", (_why, acpStatus) => {
    const merged = mergeUpdate(createInitialState(FIXED_NOW), { type: "update", acpStatus }, FIXED_NOW);
    expectReadable(merged);
  });

  it.each(ROWS)("%s: read at load", async (_why, acpStatus) => {
    h = startStore({ "acp/status": acpStatus });
    await hydrateControlRoom();
    expectReadable(getControlRoomState());
  });

  it("the member of another type is absent, the rest of the status drawn", () => {
    const merged = mergeUpdate(createInitialState(FIXED_NOW), { type: "update", acpStatus: ROWS[0][1] }, FIXED_NOW);
    expect(merged.personas.map((p) => [p.roleCode, p.name])).toEqual([["[A1]", "Cy"]]);
    expect(merged.operating.roster).toEqual([{ agent_id: "ag_cto" }]);
    expect(merged.operating.blockerCards.map((c) => c.title)).toEqual(["@Someone is waiting on @the unblock owner"]);
    const coordinated = mergeUpdate(createInitialState(FIXED_NOW), { type: "update", acpStatus: ROWS[13][1] }, FIXED_NOW);
    expect(coordinated.operating.contextNarrative.mirelMomentum).toBe("Chief of Staff role has not been seeded yet.");
  });
});
