"use strict";
// Drift.

const { needAgent } = require("./shared.cjs");

module.exports = {
  "drift.assess": (w, params) => w.sweepEntry(needAgent(w, params)),
  "drift.history": (w, params) => {
    const agent = w.findAgent(params);
    return agent ? (w.driftHistory[agent.agent_id] ?? []).map((s) => ({ ...s })) : [];
  },
  "drift.rate": (w, params) => {
    const agent = w.findAgent(params);
    return agent ? w.driftRate(agent) : { direction: "stable", slope: 0, samples: 0 };
  },
  "drift.sweep": (w) => w.agents.map((a) => w.sweepEntry(a)),
};
