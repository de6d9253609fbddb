import { bench, describe } from "vitest";
import { largeState, largeUpdate, type TeamSize } from "../../test/large-team";
import { mergePushedUpdate, mergeUpdate } from "./live-merge";

// One pushed update for a team at three sizes: the merge and the operating model rebuilt
// from it, beside reading the same update's text (what the page does at the least with every
// update). The first update is merged from nothing; the page takes each update as the plain
// merge shared against the state before (mergePushedUpdate): each later update is a fresh
// reading of the text (new objects), with the same content, with one agent and one task in a
// hundred changed since the last, or with one agent and one task added halfway down the
// lists (or dropped again).
const SIZES: [string, TeamSize][] = [
  ["x1", { personas: 50, tasks: 200, liveMessages: 500, channelMessages: 200, events: 120 }],
  ["x10", { personas: 500, tasks: 2000, liveMessages: 5000, channelMessages: 200, events: 120 }],
  ["x100", { personas: 5000, tasks: 20000, liveMessages: 50000, channelMessages: 200, events: 120 }],
];
const now = Date.parse("2026-02-01T10:00:00Z");

// The members the daemon sends per agent, beside the ones the fixture already fills.
function withAgents(payload: Record<string, unknown>, personas: number): Record<string, unknown> {
  const ids = Array.from({ length: personas }, (_, i) => `ag_${i}`);
  return {
    ...payload,
    agents: ids.map((agent_id, i) => ({ agent_id, name: `Agent ${i}`, status: "active", role_code: `[P${i}]` })),
    liveAgentStatuses: ids.map((agent_id) => ({ agent_id, status: "working" })),
    gate: Object.fromEntries(ids.map((id) => [id, { open: true, reason: "within policy" }])),
  };
}

/**
 * A fresh reading of the update, with every hundredth agent and task changed when `changed` is
 * given, or with one agent and one task added halfway down their lists when `added`.
 */
function reading(text: string, changed?: number, added?: boolean): Record<string, unknown> {
  const payload = JSON.parse(text) as { acpStatus: { quorvant: { agents: Record<string, unknown>[]; tasks: Record<string, unknown>[] } } };
  const { agents, tasks } = payload.acpStatus.quorvant;
  if (changed !== undefined) {
    for (let i = changed; i < agents.length; i += 100) agents[i].operating_state = changed % 2 ? "blocked" : "working";
    for (let i = changed; i < tasks.length; i += 100) tasks[i].state = changed % 2 ? "done" : "queued";
  }
  if (added) {
    agents.splice(agents.length >> 1, 0, { agent_id: "ag_new", name: "New Agent", title: "Engineer [NEW]", operating_state: "active" });
    tasks.splice(tasks.length >> 1, 0, { task_id: "t_new", assigned_to: "ag_new", summary: "new work", state: "in_progress" });
  }
  return payload;
}

for (const [name, size] of SIZES) {
  const state = largeState(size, now);
  const payload = withAgents(largeUpdate(size), size.personas);
  const text = JSON.stringify(payload);
  const merge = mergePushedUpdate;
  const merged = merge(state, reading(text), now);
  const same = [reading(text), reading(text)];
  const changed = [reading(text, 1), reading(text, 2)];
  const added = [reading(text, undefined, true), reading(text)];
  let turn = 0;
  describe(`live update ${name}: ${size.personas} personas / ${size.tasks} tasks / ${size.liveMessages} live (${(text.length / 1e6).toFixed(1)} MB)`, () => {
    bench("first update: merge and rebuild the operating model", () => {
      mergeUpdate(state, payload, now);
    });
    bench("first update, read fresh, as the page takes it", () => {
      merge(state, same[turn++ % 2], now);
    });
    bench("later update, same content", () => {
      merge(merged, same[turn++ % 2], now);
    });
    bench("later update, 1% of agents and tasks changed", () => {
      merge(merged, changed[turn++ % 2], now);
    });
    bench("later update, an agent and a task added (or dropped) mid-list", () => {
      merge(merged, added[turn++ % 2], now);
    });
    bench("reference: read the update's text", () => {
      JSON.parse(text);
    });
  });
}
