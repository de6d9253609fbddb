// @vitest-environment node
import fc from "fast-check";
import { describe, expect, it } from "vitest";
import { FIXED_NOW } from "../../test/store-harness";
import fixture from "../../test/fixtures/operating-input.json";
import { mergePushedUpdate, mergeUpdate } from "./live-merge";
import { createInitialState, type ControlRoomState } from "./state";

// The page takes a pushed update as the plain merge shared against the state before: cycle
// after cycle that must be exactly what the plain merge gives, with the unchanged parts the
// objects the state held. The payloads are drawn from small pools, so that cycles repeat
// parts of the one before, drop agents, and carry null or odd members.

const odd = fc.constantFrom(null, 7, "x", [], {}, true);
const maybe = <T>(arb: fc.Arbitrary<T>) =>
  fc.oneof({ weight: 4, arbitrary: arb }, { weight: 1, arbitrary: odd }, { weight: 1, arbitrary: fc.constant(undefined) });
const id = fc.constantFrom("a0", "a1", "a2", "a3");
const taskId = fc.constantFrom("t0", "t1", "t2", "t3", "t4");
const time = fc.constantFrom("2026-02-01T09:00:00Z", "2026-02-01T09:30:00Z");

function recordOf(members: Record<string, fc.Arbitrary<unknown>>): fc.Arbitrary<Record<string, unknown>> {
  const entries = Object.entries(members).map(([key, arb]) => [key, maybe(arb)] as const);
  return fc.record(Object.fromEntries(entries)).map((r) => Object.fromEntries(Object.entries(r).filter(([, v]) => v !== undefined)));
}

const agent = recordOf({
  agent_id: id,
  name: fc.constantFrom("Ada", "Bo", "Cy"),
  title: fc.constantFrom("Chief of Staff", "Engineer [ENG]", "Writer"),
  operating_state: fc.constantFrom("active", "working", "bench", "waiting_on_ceo", "blocked"),
  current_task_id: taskId,
  current_task_summary: fc.constantFrom("", "Ship"),
  last_heartbeat_at: time,
  framework: fc.constantFrom("claude", "gpt-4"),
});
const protocolTask = recordOf({
  task_id: taskId,
  assigned_to: id,
  summary: fc.constantFrom("Plan", "Build"),
  state: fc.constantFrom("in_progress", "done", "blocked", "queued"),
  depends_on: fc.array(taskId, { maxLength: 2 }),
  updated_at: time,
});
const persona = recordOf({
  roleCode: fc.constantFrom("[COS]", "[ENG]", "[P2]"),
  name: fc.constantFrom("Ada", "Bo"),
  title: fc.constantFrom("Chief of Staff", "Engineer"),
  health: fc.constantFrom(40, 90),
  status: fc.constantFrom("working", "drifting", "quarantined"),
  reportsTo: fc.constantFrom("[COS]", "[ENG]"),
});
const storeTask = recordOf({
  id: taskId,
  assignedTo: fc.constantFrom("[COS]", "[ENG]"),
  summary: fc.constantFrom("Plan", "Build"),
  state: fc.constantFrom("in_flight", "shipped", "queued"),
  eta: fc.constantFrom("1h", "2h"),
});
const listOf = (arb: fc.Arbitrary<unknown>) =>
  maybe(fc.array(fc.oneof({ weight: 5, arbitrary: arb }, { weight: 1, arbitrary: odd }), { maxLength: 5 }));

const payload = fc
  .record({
    acpStatus: maybe(
      fc.record({
        quorvant: maybe(
          fc.record({
            agents: listOf(agent),
            tasks: listOf(protocolTask),
            current_plan: maybe(fc.record({ coordinator: fc.constantFrom("", "Bo") })),
            recent_public_messages: listOf(
              fc.record({
                message_id: fc.constantFrom("m1", "m2"),
                from: id,
                content: fc.constantFrom("Bo, the logo first", "On it"),
                at: time,
              }),
            ),
            dependencies: maybe(fc.record({ agent_waits: listOf(fc.record({ task_id: taskId, agent_id: id })) })),
          }),
        ),
        roster: listOf(fc.record({ agent_id: id, name: fc.constantFrom("Ada", "Di"), last_heartbeat_at: time })),
        recentEvents: listOf(
          fc.record({
            event_id: fc.constantFrom("e1", "e2"),
            kind: fc.constantFrom("wake_packet_written", "handoff_filed", "lease_claimed"),
            actor_id: id,
            target_id: id,
            task_id: taskId,
            summary: fc.constantFrom("Handoff: done. Bo, yours", "Lease claimed"),
            timestamp_utc: time,
          }),
        ),
      }),
    ),
    personas: listOf(persona),
    tasks: listOf(storeTask),
    decisions: listOf(fc.record({ id: fc.constantFrom("d1", "d2") })),
    liveMessages: listOf(fc.record({ id: fc.constantFrom("l1", "l2"), content: fc.constantFrom("hi", "yo") })),
    sessionMeta: maybe(fc.record({ projectName: fc.constantFrom("A", "B"), ownerName: fc.constantFrom("Sam", "") })),
    today: maybe(fc.record({ unattendedFor: fc.constantFrom("1h", "2h") })),
    ulvek: maybe(fc.record({ online: fc.boolean() })),
  })
  .map((p) => JSON.parse(JSON.stringify({ type: "update", ...p })) as Record<string, unknown>);

/**
 * A cycle: a new payload, or the last one again (a fresh copy) with one agent gone, with one
 * protocol task's summary changed (what an agent that names the task takes from it), with an
 * agent or a task (and a stored persona) added mid-list, with the lists in reverse order, or
 * with a dozen more copies of their items (so that a reversal moves more than a few).
 */
const CHANGES = ["drop agent", "retitle task", "insert agent", "insert task", "reverse", "widen"] as const;
const cycle = fc.oneof(
  fc.record({ payload, later: fc.boolean() }),
  fc.record({ again: fc.nat(4), later: fc.boolean(), change: fc.constantFrom(...CHANGES) }),
);

type Varied = { acpStatus?: { quorvant?: { agents?: unknown; tasks?: unknown } }; personas?: unknown; tasks?: unknown };

function varied(previous: Record<string, unknown>, index: number, change: (typeof CHANGES)[number]): Record<string, unknown> {
  const copy = structuredClone(previous) as Varied;
  const agents = copy.acpStatus?.quorvant?.agents;
  const tasks = copy.acpStatus?.quorvant?.tasks;
  const task: unknown = Array.isArray(tasks) ? tasks[index] : undefined;
  const insert = (list: unknown, item: unknown) => Array.isArray(list) && list.splice(Math.min(index, list.length), 0, item);
  if (change === "drop agent" && Array.isArray(agents)) agents.splice(index, 1);
  if (change === "retitle task" && task && typeof task === "object") (task as { summary?: string }).summary = `Retitled ${index}`;
  if (change === "insert agent") {
    insert(agents, { agent_id: `a_new${index}`, name: "Ny", title: "Reviewer [REV]", current_task_id: "t1" });
    insert(copy.personas, { roleCode: "[REV]", name: "Ny", health: 90, status: "drifting" });
  }
  if (change === "insert task") {
    insert(tasks, { task_id: `t_new${index}`, assigned_to: "a1", state: "in_progress", depends_on: ["t0"] });
    insert(copy.tasks, { id: `t_new${index}`, state: "in_flight", eta: "3h" });
  }
  // Lists longer than the few items an item memory builds again before it looks items up by key.
  if (change === "widen")
    for (const list of [agents, tasks])
      if (Array.isArray(list) && list.length > 0)
        list.push(...Array.from({ length: 12 }, (_, k) => structuredClone(list[k % list.length])));
  if (change === "reverse") for (const list of [agents, tasks, copy.personas, copy.tasks]) if (Array.isArray(list)) list.reverse();
  return copy as Record<string, unknown>;
}

/**
 * Every object of `after` that is equal to the one at the same place in `before` is that
 * object (places in a list that grew or shrank aside: those are matched from its end too).
 */
function expectShared(before: unknown, after: unknown): void {
  if (typeof after !== "object" || after === null || typeof before !== "object" || before === null) return;
  if (JSON.stringify(before) === JSON.stringify(after)) {
    expect(after).toBe(before);
    return;
  }
  if (Array.isArray(after) && (!Array.isArray(before) || before.length !== after.length)) return;
  for (const key of Object.keys(after)) expectShared((before as Record<string, unknown>)[key], (after as Record<string, unknown>)[key]);
}

describe("a pushed update as the page takes it", () => {
  it("is what the plain merge gives, its unchanged parts the present state's objects, cycle after cycle", () => {
    fc.assert(
      fc.property(fc.array(cycle, { minLength: 1, maxLength: 8 }), (cycles) => {
        let state: ControlRoomState = createInitialState(FIXED_NOW);
        let previous: Record<string, unknown> = { type: "update" };
        let now = FIXED_NOW;
        for (const step of cycles) {
          const next = "payload" in step ? step.payload : varied(previous, step.again, step.change);
          if (step.later) now += 60_000;
          const got = mergePushedUpdate(state, structuredClone(next), now);
          expect(got).toStrictEqual(mergeUpdate(state, structuredClone(next), now));
          expectShared(state, got);
          expect(got.operating.feed).toBe(got.operating.operatingCommunication);
          state = got;
          previous = next;
        }
      }),
      { numRuns: 300 },
    );
  });

  it("keeps the objects of the personas and tasks around one added mid-list", () => {
    const agent = (i: number) => ({ agent_id: `a${i}`, name: `Agent ${i}`, title: `Engineer [E${i}]`, current_task_id: `t${i}` });
    const task = (i: number) => ({ task_id: `t${i}`, assigned_to: `a${i}`, state: "in_progress", updated_at: "2026-02-01T09:00:00Z" });
    const update = (ids: number[]) => ({ type: "update", acpStatus: { quorvant: { agents: ids.map(agent), tasks: ids.map(task) } } });
    const cycle = (state: ControlRoomState, ids: number[]) => mergePushedUpdate(state, update(ids), FIXED_NOW);
    const settled = cycle(createInitialState(FIXED_NOW), [0, 1, 2, 3]);
    const inserted = cycle(settled, [0, 1, 9, 2, 3]);
    const kept = (before: unknown[], after: unknown[]) => after.map((item) => before.indexOf(item));
    expect(kept(settled.personas, inserted.personas)).toEqual([0, 1, -1, 2, 3]);
    expect(kept(settled.tasks, inserted.tasks)).toEqual([0, 1, -1, 2, 3]);
    expect(kept(settled.today.runningNow, inserted.today.runningNow)).toEqual([0, 1, -1, 2, 3]);
  });

  it("leaves the state itself when the update repeats a minute later: an agent without a time of its own keeps the time it was first seen", () => {
    const agent = (i: number) => ({ agent_id: `a${i}`, name: `Agent ${i}`, title: `Engineer [E${i}]`, operating_state: "active" });
    const update = (ids: number[]) => ({ type: "update", acpStatus: { quorvant: { agents: ids.map(agent) } }, personas: [] });
    const present = mergePushedUpdate(createInitialState(FIXED_NOW), update([0, 1]), FIXED_NOW);
    expect(mergePushedUpdate(present, update([0, 1]), FIXED_NOW + 60_000)).toBe(present);
    const grown = mergePushedUpdate(present, update([0, 1, 2]), FIXED_NOW + 60_000);
    expect(grown.personas.map((p) => p.joinedAt)).toEqual(
      [FIXED_NOW, FIXED_NOW, FIXED_NOW + 60_000].map((ms) => new Date(ms).toISOString()),
    );
  });

  it("leaves the state itself when the update repeats, and keeps a changed model's unchanged parts", () => {
    const { acpStatus, ...lists } = fixture.input as unknown as Record<string, unknown>;
    const update = { type: "update", ...lists, acpStatus };
    const present = mergePushedUpdate(createInitialState(fixture.nowMs), structuredClone(update), fixture.nowMs);
    expect(mergePushedUpdate(present, structuredClone(update), fixture.nowMs)).toBe(present);

    const changed = structuredClone(update) as { acpStatus: { recentEvents: Record<string, unknown>[] } };
    const events = changed.acpStatus.recentEvents;
    events.push({
      ...events[3],
      event_id: "e11",
      summary: "Handoff: Ada finished the plan. Bo, review it",
      timestamp_utc: "2026-02-01T09:59:00Z",
    });
    const next = mergePushedUpdate(present, changed, fixture.nowMs);
    expect(next.operating).not.toBe(present.operating);
    expect(next.personas).toBe(present.personas);
    expect(next.operating.roster).toBe(present.operating.roster);
    expect(next.operating.liveness).toBe(present.operating.liveness);
    expect(next.operating.feed).not.toBe(present.operating.feed);
    expect(next.operating.feed).toBe(next.operating.operatingCommunication);
  });
});
