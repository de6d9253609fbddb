"use strict";
// Health and swaps.

const { DaemonError } = require("../server.cjs");
const { iso } = require("../util.cjs");
const { obj, optText, notFound, needAgent, swapAgent } = require("./shared.cjs");

function findSwap(world, params) {
  const id = optText(params, "swap_id", "agent_id", "id");
  const swap = world.pendingSwaps.find((s) => s.swap_id === id || s.agent_id === id);
  if (!swap) throw notFound("pending swap", id ?? "(none)");
  return swap;
}

module.exports = {
  "health.approve_swap": (w, params) => {
    const swap = findSwap(w, params);
    const agent = w.agentById(swap.agent_id);
    if (!agent) throw notFound("agent", swap.agent_id);
    return swapAgent(w, agent, swap.reason);
  },
  "health.config": (w) => ({ ...w.healthConfig }),
  "health.force_swap": (w, params) => swapAgent(w, needAgent(w, params), "Owner forced a swap"),
  "health.pending_swaps": (w) => w.pendingSwaps.map((s) => ({ ...s })),
  "health.reject_swap": (w, params) => {
    const swap = findSwap(w, params);
    w.pendingSwaps = w.pendingSwaps.filter((s) => s !== swap);
    return { ok: true, swap_id: swap.swap_id, rejected_at: iso(w.now()) };
  },
  "health.set_swap_mode": (w, params) => {
    const auto = obj(params).auto_swap;
    if (typeof auto !== "boolean") throw new DaemonError("INVALID_PARAMS", "Missing parameter: auto_swap");
    w.healthConfig.auto_swap = auto;
    w.recordAudit("settings_changed", null, `Auto-swap is now ${auto ? "on" : "off"}.`);
    return { ...w.healthConfig };
  },
  "health.set_thresholds": (w, params) => {
    const p = obj(params);
    const ok = (v) => typeof v === "number" && Number.isFinite(v) && v >= 0 && v <= 1;
    if (p.alert_threshold === undefined && p.swap_threshold === undefined)
      throw new DaemonError("INVALID_PARAMS", "Missing parameter: alert_threshold");
    for (const key of ["alert_threshold", "swap_threshold"]) {
      if (p[key] !== undefined && !ok(p[key])) throw new DaemonError("INVALID_PARAMS", `${key} must be a number from 0 to 1`);
    }
    if (ok(p.alert_threshold)) w.healthConfig.alert_threshold = p.alert_threshold;
    if (ok(p.swap_threshold)) w.healthConfig.swap_threshold = p.swap_threshold;
    w.recordAudit(
      "settings_changed",
      null,
      `Health thresholds set: alert ${Math.round(w.healthConfig.alert_threshold * 100)}, swap ${Math.round(w.healthConfig.swap_threshold * 100)}.`,
    );
    return { ...w.healthConfig };
  },

  "heartbeat.check": (w) => {
    const list = w.liveness();
    return {
      checked_at: iso(w.now()),
      agents: list,
      alive: list.filter((l) => l.status === "alive").length,
      stale: list.filter((l) => l.status === "stale").length,
      dead: list.filter((l) => l.status === "dead").length,
    };
  },
};
