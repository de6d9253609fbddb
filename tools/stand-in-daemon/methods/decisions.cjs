"use strict";
// Decisions.

const { DaemonError } = require("../server.cjs");
const { iso } = require("../util.cjs");
const { needText, notFound, byId } = require("./shared.cjs");

module.exports = {
  "decision.list": (w) => w.openDecisions().map((d) => w.decision(d)),
  "decision.all": (w) => w.decisions.map((d) => w.decision(d)),
  "decision.resolve": (w, params) => {
    const id = needText(params, "decision_id", "id");
    const decision = byId(w.decisions, id);
    if (!decision) throw notFound("decision", id);
    if (decision.resolved) throw new DaemonError("CONFLICT", `Decision already resolved: ${id}`);
    const actionId = needText(params, "action_id");
    const action = decision.actions.find((a) => a.id === actionId);
    if (!action) throw notFound("action", actionId);
    decision.resolved = { action_id: action.id, verb: action.verb, label: action.label, at: iso(w.now()) };
    w.recordAudit("decision_resolved", w.agentByCode(decision.from), `The owner chose "${action.label}" on "${decision.proposal}".`);
    w.notifications.forEach((n) => {
      if (n.kind === "decision") n.body = `${w.openDecisions().length} decisions need your call.`;
    });
    return { ok: true, decision_id: decision.id, action_id: action.id, verb: action.verb, resolved_at: decision.resolved.at };
  },
};
