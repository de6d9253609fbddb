"use strict";
// Notifications.

const { iso, newId, clamp, text } = require("../util.cjs");
const { obj, needText, optText, notFound, addEvent } = require("./shared.cjs");

function findNotification(world, params) {
  const id = needText(params, "notification_id", "id");
  const n = world.notifications.find((x) => x.id === id);
  if (!n) throw notFound("notification", id);
  return n;
}

module.exports = {
  "notification.list": (w) => w.notifications.filter((n) => !n.dismissed).map((n) => ({ ...n })),
  "notification.dismiss": (w, params) => {
    const n = findNotification(w, params);
    n.dismissed = true;
    n.read = true;
    return { ok: true, id: n.id };
  },
  "notification.read": (w, params) => {
    const id = optText(params, "notification_id", "id");
    if (id === null) {
      for (const n of w.notifications) n.read = true;
      return { ok: true, read: w.notifications.length };
    }
    const n = findNotification(w, params);
    n.read = true;
    return { ok: true, id: n.id };
  },
  "notification.unread_count": (w) => ({ count: w.notifications.filter((n) => !n.read && !n.dismissed).length }),

  "peer.report": (w, params) => {
    const target = w.findAgent({ agent_id: needText(params, "target_id", "agent_id", "target") });
    if (!target) throw notFound("agent", optText(params, "target_id", "agent_id", "target"));
    const p = obj(params);
    const report = {
      report_id: newId("peer"),
      reporter_id: text(p.reporter_id, "owner") || "owner",
      target_id: target.agent_id,
      severity: typeof p.severity === "number" ? clamp(p.severity, 0, 1) : 0.5,
      reason: text(p.reason, "Unusual behaviour"),
      timestamp: w.now(),
    };
    w.peerReports.push(report);
    addEvent(w, "drift_report_filed", w.agentById(report.reporter_id), `Peer report filed against ${target.name}: ${report.reason}`, {
      target_id: target.agent_id,
      severity: "warning",
    });
    return { ...report, timestamp: iso(report.timestamp) };
  },
};
