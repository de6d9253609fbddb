"use strict";
// The owner.

const { MINUTE, iso } = require("../util.cjs");

module.exports = {
  "human.state": (w) => ({
    owner_name: w.meta.ownerName ?? "Owner",
    owner_title: w.meta.ownerTitle ?? null,
    present: true,
    paused: w.paused,
    pending_decisions: w.openDecisions().length,
    last_seen_at: iso(w.now() - 2 * MINUTE),
  }),
  "human.sla_check": (w) => {
    const open = w.openDecisions();
    const slaMinutes = 240;
    const oldest = open.reduce((m, d) => Math.min(m, d.filed_at), Infinity);
    return {
      sla_minutes: slaMinutes,
      pending: open.length,
      oldest_at: open.length > 0 ? iso(oldest) : null,
      breached: open.filter((d) => w.now() - d.filed_at > slaMinutes * MINUTE).map((d) => d.id),
      checked_at: iso(w.now()),
    };
  },
};
