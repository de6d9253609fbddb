// The dashboard drawn again for one pushed update, by React's production build (what users
// run) in jsdom, at x1, x10 and x100: the commit for an update with the same content and for
// one with one agent and one task in a hundred changed, beside the first render of the same
// dashboard and the merge of the same update in the same run. Each update is a fresh reading
// of its text and goes the way the live subscription takes it: merged by the merger the page
// keeps, handed the present state's objects where equal, then written to the store.
// Built and run by rerender_bench.sh.
import { bridge } from "./rerender_bench_dom";
import { createElement } from "react";
import { createRoot } from "react-dom/client";
import { flushSync } from "react-dom";
import { storeEnv } from "../gui/core/store/environment";
import { mergePushedUpdate } from "../gui/core/store/live-merge";
import { getControlRoomState, resetStore, setState } from "../gui/core/store/store";
import { ControlRoomDashboard } from "../gui/pages/dashboard/control-room-dashboard";
import { largeState, largeUpdate, type TeamSize } from "../gui/test/large-team";

const SIZES: [string, TeamSize][] = [
  ["x1", { personas: 50, tasks: 200, liveMessages: 500, channelMessages: 200, events: 120 }],
  ["x10", { personas: 500, tasks: 2000, liveMessages: 5000, channelMessages: 200, events: 120 }],
  ["x100", { personas: 5000, tasks: 20000, liveMessages: 50000, channelMessages: 200, events: 120 }],
];
// jsdom draws the x100 dashboard's first render in minutes and beyond Node's default heap: it
// runs when asked for (ZELK_BENCH_RERENDER_X100=1; the script then gives Node 12 GB).
const sizes = process.env.ZELK_BENCH_RERENDER_X100 === "1" ? SIZES : SIZES.slice(0, 2);
const ROUNDS = 6;
const now = Date.parse("2026-02-01T10:00:00Z");
storeEnv.now = () => now;
storeEnv.warn = () => {};

/** A fresh reading of the update; with `turn`, every hundredth agent and task changed (two turns differ). */
function reading(text: string, turn?: number): Record<string, unknown> {
  const payload = JSON.parse(text) as { acpStatus: { quorvant: { agents: Record<string, unknown>[]; tasks: Record<string, unknown>[] } } };
  if (turn !== undefined) {
    const { agents, tasks } = payload.acpStatus.quorvant;
    for (let i = turn % 2; i < agents.length; i += 100) agents[i].operating_state = turn % 2 ? "blocked" : "working";
    for (let i = turn % 2; i < tasks.length; i += 100) tasks[i].state = turn % 2 ? "done" : "queued";
  }
  return payload;
}

const median = (values: number[]) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const settle = async () => {
  for (let i = 0; i < 10; i++) await new Promise((r) => setTimeout(r, 0));
};

async function measure(name: string, size: TeamSize) {
  const text = JSON.stringify(largeUpdate(size));
  resetStore(mergePushedUpdate(largeState(size, now), reading(text), now));
  const host = document.createElement("div");
  document.body.append(host);
  const root = createRoot(host);
  let start = performance.now();
  flushSync(() => root.render(createElement(ControlRoomDashboard)));
  const firstRender = performance.now() - start;
  await settle(); // the dashboard's first reads answer and draw

  const update = (payload: Record<string, unknown>) => {
    start = performance.now();
    const next = mergePushedUpdate(getControlRoomState(), payload, now);
    const merged = performance.now();
    flushSync(() => setState(() => next));
    return { merge: merged - start, commit: performance.now() - merged };
  };
  const same = { merge: [] as number[], commit: [] as number[] };
  const changed = { merge: [] as number[], commit: [] as number[] };
  for (let round = 1; round <= ROUNDS; round++) {
    const a = update(reading(text));
    same.merge.push(a.merge);
    same.commit.push(a.commit);
    const b = update(reading(text, round));
    changed.merge.push(b.merge);
    changed.commit.push(b.commit);
    update(reading(text)); // back to the first content before the next round
  }
  root.unmount();
  host.remove();
  const row = (label: string, figures: { merge: number[]; commit: number[] }) =>
    `  ${label.padEnd(34)} ${median(figures.commit).toFixed(2).padStart(9)} ms ${median(figures.merge).toFixed(1).padStart(9)} ms` +
    `   ${((100 * median(figures.commit)) / firstRender).toFixed(1).padStart(6)} %`;
  console.log(
    `${name}: ${size.personas} agents / ${size.tasks} tasks / ${size.liveMessages} live messages (${(text.length / 1e6).toFixed(1)} MB)`,
  );
  console.log(`  ${"".padEnd(34)} ${"commit".padStart(12)} ${"merge".padStart(12)}   of the first render (${firstRender.toFixed(1)} ms)`);
  console.log(row("update with the same content", same));
  console.log(row("update with 1 % changed", changed));
}

async function main() {
  console.log(`the dashboard drawn again per pushed update (React production build, jsdom; medians of ${ROUNDS} updates)`);
  for (const [name, size] of sizes) await measure(name, size);
  if (sizes.length < SIZES.length) console.log("x100: left out (ZELK_BENCH_RERENDER_X100=1 runs it)");
  console.log("goal: an update with the same content commits nothing; one with 1 % changed costs well under the first render");
  void bridge;
  process.exit(0);
}
void main();
