"use strict";
// Denials.

const { sign } = require("../util.cjs");
const { optText } = require("./shared.cjs");

module.exports = {
  "denial.chain": (w, params) => {
    const agentId = optText(params, "agent_id");
    let prev = "0x0";
    return w.denials
      .filter((d) => !agentId || d.agent_id === agentId)
      .map((d) => {
        const hash = sign("denial", d.denial_id, prev);
        const link = { ...d, previous_hash: prev, hash };
        prev = hash;
        return link;
      });
  },
  "denial.list": (w) => w.denials.map((d) => ({ ...d })),
};
