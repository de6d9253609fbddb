"use strict";
// Gates.

const { iso, text } = require("../util.cjs");
const { method, obj, needText, needAgent } = require("./shared.cjs");

module.exports = {
  "gate.get": (w, params) => {
    const id = needText(params, "agent_id");
    const gate = w.gates[id] ?? { state: "open", reason: null, updated_at: iso(w.now()) };
    return { agent_id: id, ...gate, open: gate.state === "open", paused: w.paused };
  },
  "gate.block": (w, params) => {
    const agent = needAgent(w, params);
    w.gates[agent.agent_id] = {
      state: "blocked",
      reason: text(obj(params).reason, "Blocked by the owner") || "Blocked by the owner",
      updated_at: iso(w.now()),
    };
    w.recordAudit("gate_blocked", agent, `The gate for ${agent.name} was closed: ${w.gates[agent.agent_id].reason}.`);
    return method("gate.get")(w, { agent_id: agent.agent_id });
  },
  "gate.open": (w, params) => {
    const agent = needAgent(w, params);
    delete w.gates[agent.agent_id];
    w.recordAudit("gate_opened", agent, `The gate for ${agent.name} was opened.`);
    return method("gate.get")(w, { agent_id: agent.agent_id });
  },
  "gate.update": (w, params) => {
    const agent = needAgent(w, params);
    const p = obj(params);
    const current = w.gates[agent.agent_id] ?? { state: "open", reason: null };
    const next = { ...current, updated_at: iso(w.now()) };
    if (p.state === "open" || p.state === "blocked") next.state = p.state;
    if (typeof p.reason === "string") next.reason = p.reason;
    w.gates[agent.agent_id] = next;
    return method("gate.get")(w, { agent_id: agent.agent_id });
  },
};
