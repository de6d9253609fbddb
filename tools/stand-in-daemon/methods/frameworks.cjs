"use strict";
// Harness frameworks.

const { iso } = require("../util.cjs");
const { obj, needText, optText } = require("./shared.cjs");

module.exports = {
  "framework.archive_session": (w, params) => ({ ok: true, session_id: needText(params, "session_id", "id"), archived_at: iso(w.now()) }),
  "framework.bulk_import": (w, params) => {
    const sessions = Array.isArray(obj(params).sessions) ? obj(params).sessions : [];
    return { imported: sessions.length, skipped: 0, imported_at: iso(w.now()) };
  },
  "framework.list_sessions": (w) =>
    w.agents.map((a) => ({
      session_id: `sess_${a.agent_id.slice(6, 14)}`,
      framework: a.framework,
      agent_id: a.agent_id,
      started_at: iso(a.joined_at),
      status: "active",
    })),
  "framework.provision": (w, params) => ({ ok: true, framework: needText(params, "framework"), provisioned_at: iso(w.now()) }),
  "framework.verify": (w, params) => ({
    ok: true,
    framework: optText(params, "framework") ?? "claude",
    verified_at: iso(w.now()),
    reachable: true,
  }),
};
