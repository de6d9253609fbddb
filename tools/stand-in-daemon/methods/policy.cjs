"use strict";
// Policy.

const { iso, sign, isObject } = require("../util.cjs");
const { obj, optText, needAgent } = require("./shared.cjs");

module.exports = {
  "policy.get": (w, params) => {
    const id = optText(params, "agent_id");
    return {
      global: { ...w.policies.global },
      agent: id ? { ...(w.policies.agents[id] ?? {}) } : null,
      agents: structuredClone(w.policies.agents),
    };
  },
  "policy.set_global": (w, params) => {
    const p = obj(params);
    w.policies.global = { ...w.policies.global, ...(isObject(p.policy) ? p.policy : p) };
    return { global: { ...w.policies.global } };
  },
  "policy.set": (w, params) => {
    const agent = needAgent(w, params);
    const p = obj(params);
    w.policies.agents[agent.agent_id] = { ...(w.policies.agents[agent.agent_id] ?? {}), ...(isObject(p.policy) ? p.policy : {}) };
    return { agent_id: agent.agent_id, policy: { ...w.policies.agents[agent.agent_id] } };
  },
  "policy.verify": (w, params) => ({
    allowed: true,
    action: optText(params, "action") ?? null,
    policy_hash: sign("policy", JSON.stringify(w.policies)),
    verified_at: iso(w.now()),
  }),
};
