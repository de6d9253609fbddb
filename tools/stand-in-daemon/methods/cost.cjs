"use strict";
// Cost.

const { DaemonError } = require("../server.cjs");
const { iso, newId, text } = require("../util.cjs");
const { obj } = require("./shared.cjs");

module.exports = {
  "cost.summary": (w) => w.costSummary(),
  "cost.record": (w, params) => {
    const p = obj(params);
    if (typeof p.amount_usd !== "number" || !Number.isFinite(p.amount_usd) || p.amount_usd < 0) {
      throw new DaemonError("INVALID_PARAMS", "Missing parameter: amount_usd");
    }
    const entry = {
      id: newId("cost"),
      agent_id: text(p.agent_id) || null,
      amount_usd: p.amount_usd,
      purpose: text(p.purpose, "runtime_work"),
      at: iso(w.now()),
    };
    w.costLedger.push(entry);
    return { ...entry };
  },
  "cost.reset": (w) => {
    w.costLedger = [];
    w.usageRecords = [];
    return { ok: true, reset_at: iso(w.now()) };
  },
};
