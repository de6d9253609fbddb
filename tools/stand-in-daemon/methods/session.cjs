"use strict";
// Session.

const { DaemonError } = require("../server.cjs");
const { iso } = require("../util.cjs");
const { optText, postLive } = require("./shared.cjs");

module.exports = {
  "session.config": (w) => ({
    session: { name: w.config.name, topology: "chief_of_staff", goal: w.config.goal, out_of_scope: [] },
    runtime: { mode: w.mode },
    ulvek: {
      enabled: w.config.ulvekEnabled !== false,
      telemetry: true,
      schema_version: 1,
      heartbeat_interval_seconds: 5,
      drift_sweep_interval_seconds: 15,
      lifecycle_check_interval_seconds: 30,
    },
    routing: { strategy: "balanced", cost_cap_per_session: 50 },
    cost: { alerts: { soft_alert_at: 0.75, warning_at: 0.9, hard_pause_at: 1 } },
    logs: { retention_days: 30, include_raw_traces: true },
    paused: w.paused,
  }),
  "session.meta": (w) => ({ ...structuredClone(w.meta), leadership: w.meta.leadership ?? "chief_of_staff" }),
  "session.enforcement_mode": (w, params) => {
    const mode = optText(params, "mode");
    if (mode !== null) {
      if (!["enforce", "observe", "off"].includes(mode)) throw new DaemonError("INVALID_PARAMS", `Unknown enforcement mode: ${mode}`);
      w.enforcementMode = mode;
    }
    return { mode: w.enforcementMode };
  },
  "session.enforcement_mode.get": (w) => ({ mode: w.enforcementMode }),
  "session.mode": (w, params) => {
    const mode = optText(params, "mode");
    if (mode) w.mode = mode;
    return { mode: w.mode, paused: w.paused };
  },
  "session.pause": (w) => {
    if (!w.paused) {
      w.paused = true;
      w.recordAudit("session_paused", null, "The owner paused the session; agents hold their work.");
      postLive(w, null, "Session paused by the owner. Agents hold their work.", "system");
    }
    return { paused: true, at: iso(w.now()) };
  },
  "session.resume": (w) => {
    if (w.paused) {
      w.paused = false;
      w.recordAudit("session_resumed", null, "The owner resumed the session.");
      postLive(w, null, "Session resumed. Work continues.", "system");
    }
    return { paused: false, at: iso(w.now()) };
  },
};
