"use strict";
// High-risk actions.

const { iso } = require("../util.cjs");
const { needText, optText } = require("./shared.cjs");

module.exports = {
  "high_risk.baseline": (w, params) => {
    const agent = w.findAgent(params);
    const list = agent ? [agent] : w.agents;
    return list.map((a) => ({ agent_id: a.agent_id, high_risk_actions_per_day: a.drift > 0.6 ? 6 : 1, baseline_since: iso(a.joined_at) }));
  },
  "high_risk.check": (w, params) => {
    const action = needText(params, "action", "action_type");
    const whitelisted = w.highRiskWhitelist.includes(action);
    const risky = /delete|deploy|payment|scrape|send_email|publish/i.test(action);
    return {
      action,
      risk: risky && !whitelisted ? "high" : "low",
      whitelisted,
      reasons: risky && !whitelisted ? ["Irreversible or external effect"] : [],
    };
  },
  "high_risk.whitelist": (w, params) => {
    const action = optText(params, "action", "action_type");
    if (action && !w.highRiskWhitelist.includes(action)) w.highRiskWhitelist.push(action);
    return { whitelist: [...w.highRiskWhitelist] };
  },
};
