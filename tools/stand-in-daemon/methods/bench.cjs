"use strict";
// Bench.

const { iso, newId } = require("../util.cjs");
const { optText, byId, benchToAgent, agentToBench } = require("./shared.cjs");

module.exports = {
  "bench.list": (w) => w.bench.map((b) => w.benchEntry(b)),
  "bench.assign": (w, params) => {
    const id = optText(params, "bench_id", "id");
    const entry = id ? byId(w.bench, id) : null;
    if (!entry) return { ok: false, error: `Bench entry not found: ${id ?? "(none)"}` };
    const agent = benchToAgent(w, entry, optText(params, "role_name"));
    return { ok: true, agent_id: agent.agent_id, role_slug: agent.role_slug, role_code: w.roleCode(agent) };
  },
  "bench.deactivate": (w, params) => {
    const agent = w.findAgent(params);
    if (!agent) return { ok: false, error: `Role not found: ${optText(params, "role_slug", "agent_id") ?? "(none)"}` };
    if (agent === w.chief()) return { ok: false, error: "The Chief of Staff cannot be benched" };
    return { ok: true, bench_id: agentToBench(w, agent, optText(params, "reason")).id };
  },
  "bench.scan": (w, params) => {
    const source = optText(params, "source_path");
    const label = source ? source.split(/[\\/]/).filter(Boolean).pop() ?? source : "local harness folders";
    const entry = { id: newId("bench"), name: `Imported session (${label})`, title: "Imported Specialist", framework: "claude", health: 78, phase: "phase_1", reason: `Staged from ${label}; screened with a signed health check.`, source: "imported_work", suggested_skills: ["prior context"], visible: true, created_at: w.now() };
    w.bench.push(entry);
    return { staged: [w.benchEntry(entry)], errors: [], scanned_paths: [source ?? "~/.config/claude/"], scanned_at: iso(w.now()) };
  },
};
