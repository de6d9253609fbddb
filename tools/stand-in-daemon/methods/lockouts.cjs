"use strict";
// Lockouts.

const { iso } = require("../util.cjs");
const { optText, notFound } = require("./shared.cjs");

module.exports = {
  "lockout.history": (w) => w.lockoutHistory.map((l) => ({ ...l })),
  "lockout.list": (w) => w.lockouts.map((l) => ({ ...l })),
  "lockout.release": (w, params) => {
    const id = optText(params, "lockout_id", "agent_id", "id");
    const lockout = w.lockouts.find((l) => l.lockout_id === id || l.agent_id === id);
    if (!lockout) throw notFound("lockout", id ?? "(none)");
    w.lockouts = w.lockouts.filter((l) => l !== lockout);
    lockout.status = "released";
    lockout.released_at = iso(w.now());
    delete w.gates[lockout.agent_id];
    return { ok: true, ...lockout };
  },
  "lockout.status": (w, params) => {
    const id = optText(params, "agent_id");
    const lockout = w.lockouts.find((l) => !id || l.agent_id === id) ?? null;
    return { agent_id: id, locked: Boolean(lockout && (!id || lockout.agent_id === id)), lockout: lockout ? { ...lockout } : null };
  },

  "model.usage": (w) => w.modelUsage(),
};
