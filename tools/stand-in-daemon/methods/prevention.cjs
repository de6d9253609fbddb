"use strict";
// Prevention.

const { DaemonError } = require("../server.cjs");
const { iso, newId, isObject, text } = require("../util.cjs");
const { obj, optText } = require("./shared.cjs");

module.exports = {
  "prevention.rules.set": (w, params) => {
    const rules = obj(params).rules;
    if (!Array.isArray(rules)) throw new DaemonError("INVALID_PARAMS", "Missing parameter: rules");
    w.preventionRules = rules
      .filter(isObject)
      .map((r, i) => ({ id: text(r.id, `rule_${i + 1}`), description: text(r.description), active: r.active !== false }));
    return { rules: w.preventionRules.map((r) => ({ ...r })) };
  },
  "prevention.health_threshold": (w, params) => {
    const v = obj(params).threshold;
    if (v !== undefined) {
      if (typeof v !== "number" || v < 0 || v > 100) throw new DaemonError("INVALID_PARAMS", "threshold must be a number from 0 to 100");
      w.preventionThreshold = v;
    }
    return { threshold: w.preventionThreshold ?? 70 };
  },

  "proposal.generate": (w, params) => {
    const topic = optText(params, "topic", "context", "prompt") ?? "the next step";
    return {
      proposal_id: newId("proposal"),
      proposal: `Proposal: move forward with ${topic}`,
      actions: [
        { id: "approve", label: "Approve", verb: "approve" },
        { id: "discuss", label: "Discuss", verb: "discuss" },
      ],
      generated_at: iso(w.now()),
    };
  },
};
