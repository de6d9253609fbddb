// What the page benchmarks share: peers measured in turn (A B A B, round after round, so that a
// change in the machine's load reaches all of them alike), medians, the load average, and
// figures printed only when they were measured (never a negative, empty or endless one).

import { readFileSync } from "node:fs";

/** Rounds of every peer in turn, unless told otherwise. */
export const ROUNDS = Number(process.env.ZELK_BENCH_ROUNDS) || 3;

/** The 1, 5 and 15 minute load averages. */
export const loadAverage = () => readFileSync("/proc/loadavg", "utf8").split(" ").slice(0, 3).join(" ");

/** A number that is a measured figure: finite and not below zero. */
export const measured = (value) => typeof value === "number" && Number.isFinite(value) && value >= 0;

/** The median of the measured values, or null when there is none. */
export function median(values) {
  const kept = values.filter(measured).sort((a, b) => a - b);
  return kept.length ? kept[Math.floor(kept.length / 2)] : null;
}

/** The measured figure `value` with `digits` decimals, else "not measured". */
export const figure = (value, digits = 1) => (measured(value) ? value.toFixed(digits) : "not measured");

/** `value` over `floor`, when both were measured and the floor is above zero; else null. */
export const ratio = (value, floor) => (measured(value) && measured(floor) && floor > 0 ? value / floor : null);

/**
 * Runs `run(peer, round)` for every peer in turn, `rounds` times; the results per peer's name
 * in run order.
 */
export async function interleaved(peers, run, rounds = ROUNDS) {
  const results = new Map(peers.map((peer) => [peer.name, []]));
  for (let round = 0; round < rounds; round++) for (const peer of peers) results.get(peer.name).push(await run(peer, round));
  return results;
}

/** The median of member `key` over `runs` (objects), or null. */
export const medianOf = (runs, key) => median(runs.map((run) => run?.[key]));
