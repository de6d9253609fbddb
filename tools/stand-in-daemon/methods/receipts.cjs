"use strict";
// Receipts.

const { iso, newId, sha256, sign, text } = require("../util.cjs");
const { method, obj } = require("./shared.cjs");

module.exports = {
  "receipt.batch": (w, params, ctx) => {
    const list = Array.isArray(obj(params).receipts) ? obj(params).receipts : [];
    const ids = list.map((r) => method("receipt.ingest")(w, r, ctx).receipt_id);
    return { accepted: ids.length, receipt_ids: ids };
  },
  "receipt.history": (w, params) => {
    const agent = w.findAgent(params);
    return agent ? (w.receipts[agent.agent_id] ?? []).map((r) => ({ ...r })) : [];
  },
  "receipt.ingest": (w, params) => {
    const p = obj(params);
    const t = w.now();
    const agentId = text(p.agent_id, "unknown") || "unknown";
    const receipt = {
      receiptId: newId("rcpt"),
      agentTimestamp: t,
      persistedAt: iso(t),
      actionType: text(p.action_type, "unknown") || "unknown",
      signature: sign("receipt", agentId, t, p.action_type).slice(2),
      payloadHash: sha256(JSON.stringify(p)),
    };
    (w.receipts[agentId] ??= []).push(receipt);
    return { ok: true, receipt_id: receipt.receiptId, persisted_at: receipt.persistedAt };
  },
  "receipt.stats": (w) => {
    const byAgent = Object.create(null);
    const byAction = Object.create(null);
    for (const [agentId, list] of Object.entries(w.receipts)) {
      byAgent[agentId] = list.length;
      for (const r of list) byAction[r.actionType] = (byAction[r.actionType] ?? 0) + 1;
    }
    return { total: Object.values(byAgent).reduce((a, b) => a + b, 0), by_agent: byAgent, by_action: byAction };
  },
};
