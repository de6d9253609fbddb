import { bench, describe } from "vitest";
import { largeState, largeUpdate, type TeamSize } from "../../test/large-team";
import { mergeUpdate } from "./live-merge";

// One pushed update for a team at three sizes: the merge and the operating model rebuilt
// from it, beside reading the same update's text (what the page does at the least with every
// update). The goal is under 100 ms per update at x100.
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

for (const [name, size] of SIZES) {
  const state = largeState(size, now);
  const payload = withAgents(largeUpdate(size), size.personas);
  const text = JSON.stringify(payload);
  describe(`live update ${name}: ${size.personas} personas / ${size.tasks} tasks / ${size.liveMessages} live (${(text.length / 1e6).toFixed(1)} MB)`, () => {
    bench("merge one update and rebuild the operating model", () => {
      mergeUpdate(state, payload, now);
    });
    bench("reference: read the update's text", () => {
      JSON.parse(text);
    });
  });
}
