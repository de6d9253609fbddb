// The updates the native poller would push for the stand-in daemon's sample team, as JSON text:
// the stand-in's answers to the poller's reads, gathered the way the poller gathers them. The
// page benchmarks push them to the built page in Chromium as the native side pushes its own.

import { mkdtempSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";

// The members the native poller fills and the daemon method each comes from.
const POLLED = [
  ["digest.get", "digest"],
  ["agent.list", "agents"],
  ["task.list", "tasks"],
  ["cost.summary", "cost"],
  ["model.usage", "modelUsage"],
  ["heartbeat.check", "heartbeat"],
  ["drift.sweep", "drift"],
  ["session.meta", "sessionMeta"],
  ["notification.unread_count", "unreadNotifications"],
  ["lockout.list", "lockouts"],
  ["persona.list", "personas"],
  ["today.get", "today"],
  ["ulvek.band", "ulvek"],
  ["decision.list", "decisions"],
  ["channel.query", "channel", { limit: 50 }],
  ["live.recent", "liveMessages"],
  ["live.agents_status", "liveAgentStatuses"],
  ["audit.query_sentences", "audit", { limit: 50 }],
  ["acp.status", "acpStatus"],
  ["bench.list", "bench"],
  ["acp.assumptions", "assumptions"],
  ["skills.list", "skills"],
];

/**
 * One stand-in world for a run: `at(ms)` is the update the poller would push at that time (times
 * in increasing order, as the world's clock only goes forwards); `close()` removes its session.
 */
export function standInFeed() {
  const require = createRequire(import.meta.url);
  const { World } = require("../../tools/stand-in-daemon/world.cjs");
  const { makeDispatcher } = require("../../tools/stand-in-daemon/stand-in-daemon.cjs");
  const session = mkdtempSync(join(tmpdir(), "zelk-stand-in-updates-"));
  let now = Date.now();
  const world = new World(session, { now: () => now, controls: {} });
  const dispatch = makeDispatcher(world, { controls: {} });
  const call = (method, params = {}) => {
    try {
      return dispatch(method, params);
    } catch {
      return null;
    }
  };
  return {
    at(ms) {
      now = ms;
      const payload = { daemonAnswered: true };
      for (const [method, member, params] of POLLED) payload[member] = call(method, params);
      payload.gate = {};
      for (const agent of Array.isArray(payload.agents) ? payload.agents : [])
        if (agent && typeof agent.agent_id === "string") payload.gate[agent.agent_id] = call("gate.get", { agent_id: agent.agent_id });
      payload.ulvekEnabled = false;
      payload.type = "update";
      return JSON.stringify(payload);
    },
    close: () => rmSync(session, { recursive: true, force: true }),
  };
}

/** The updates at each of `times`, from one world. */
export function standInUpdates(times) {
  const feed = standInFeed();
  try {
    return times.map((at) => feed.at(at));
  } finally {
    feed.close();
  }
}
