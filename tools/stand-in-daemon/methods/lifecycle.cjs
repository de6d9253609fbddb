"use strict";
// Lifecycle.

const { DaemonError } = require("../server.cjs");
const { iso, text } = require("../util.cjs");
const { obj, needText, needAgent } = require("./shared.cjs");

module.exports = {
  "lifecycle.quarantine": (w, params) => {
    const agent = needAgent(w, params);
    agent.operating_state = "quarantined";
    agent.status = "quarantined";
    w.gates[agent.agent_id] = { state: "blocked", reason: "Quarantined", updated_at: iso(w.now()) };
    w.recordAudit(
      "agent_quarantined",
      agent,
      `${agent.name} was quarantined: ${text(obj(params).reason, "owner request") || "owner request"}.`,
    );
    return { ok: true, agent_id: agent.agent_id, state: "quarantined" };
  },
  "lifecycle.transition": (w, params) => {
    const agent = needAgent(w, params);
    const state = needText(params, "state", "to", "target_state");
    const statuses = {
      active: agent.current_task_id ? "working" : "available",
      working: "working",
      bench: "standby",
      retired: "standby",
      quarantined: "quarantined",
      blocked: "blocked",
      handoff_ready: "handoff_ready",
      waiting_on_agent: "waiting_on_agent",
      waiting_on_ceo: "waiting_on_owner",
    };
    if (!(state in statuses)) throw new DaemonError("INVALID_PARAMS", `Unknown lifecycle state: ${state}`);
    agent.operating_state = state;
    agent.status = statuses[state];
    return { ok: true, agent_id: agent.agent_id, state };
  },
};
