"use strict";
// Memory (canon).

const { DaemonError } = require("../server.cjs");
const { text } = require("../util.cjs");
const { obj, needText, optText, notFound, needAgent, byId } = require("./shared.cjs");

function setCanonStatus(world, params, status) {
  const id = needText(params, "entry_id", "id");
  const entry = byId(world.canon, id) ?? byId(world.sharedCanon, id);
  if (!entry) throw notFound("canon entry", id);
  entry.status = status;
  return { ...entry };
}

module.exports = {
  "canon.get": (w, params) => {
    const slug = optText(params, "role_slug");
    return w.canon.filter((c) => !slug || c.role_slug === slug).map((c) => ({ ...c }));
  },
  "canon.add": (w, params) => {
    const agent = needAgent(w, params);
    const content = needText(params, "content");
    const p = obj(params);
    const entry = w.addCanon(agent, text(p.type, "note") || "note", content, w.now(), {
      tags: Array.isArray(p.tags) ? p.tags.filter((t) => typeof t === "string") : [],
      drift_score: typeof p.drift_score === "number" ? p.drift_score : 0,
    });
    w.recordAudit("canon_written", agent, `${agent.name} wrote a ${entry.type} entry to canon.`);
    return { ...entry };
  },
  "canon.invalidate": (w, params) => setCanonStatus(w, params, "invalidated"),
  "canon.journal.read": (w, params) => {
    const slug = optText(params, "role_slug");
    return w.journal.filter((j) => !slug || j.role_slug === slug).map((j) => structuredClone(j));
  },
  "canon.journal.append": (w, params) => {
    const agent = needAgent(w, params);
    const p = obj(params);
    const strings = (v) => (Array.isArray(v) ? v.filter((x) => typeof x === "string") : []);
    return structuredClone(
      w.addJournal(agent, {
        summary: needText(params, "summary"),
        decisions_made: strings(p.decisions_made),
        open_questions: strings(p.open_questions),
        at: w.now(),
      }),
    );
  },
  "canon.quarantine": (w, params) => setCanonStatus(w, params, "quarantined"),
  "canon.reliable": (w, params) => {
    const slug = optText(params, "role_slug");
    return w.canon.filter((c) => c.status === "active" && (!slug || c.role_slug === slug)).map((c) => ({ ...c }));
  },
  "canon.shared.get": (w) => w.sharedCanon.map((c) => structuredClone(c)),
  "canon.shared.add": (w, params) => {
    const agent = w.findAgent(params) ?? w.chief();
    if (!agent) throw new DaemonError("NOT_FOUND", "No agent to contribute shared canon");
    return structuredClone(w.addShared(agent, needText(params, "topic", "title"), needText(params, "content"), w.now()));
  },
  "canon.suspect": (w, params) => {
    if (optText(params, "entry_id", "id")) return setCanonStatus(w, params, "suspect");
    return w.canon.filter((c) => c.status === "suspect").map((c) => ({ ...c }));
  },
};
