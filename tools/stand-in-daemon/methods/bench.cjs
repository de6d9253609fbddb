"use strict";
// Bench.

const { iso, newId } = require("../util.cjs");
const { optText, byId, benchToAgent, agentToBench } = require("./shared.cjs");

// What a scan stages: one entry of every bench source type, so every kind of card shows.
const SCANNED = [
  [
    "imported_work",
    "Imported session (<label>)",
    "Imported Specialist",
    "claude",
    78,
    "Staged from <label>; screened with a signed health check.",
    ["prior context"],
  ],
  [
    "previously_active",
    "Returning researcher",
    "Research Analyst",
    "chatgpt",
    84,
    "Worked on this project before and was benched when the research phase closed.",
    ["market research", "sources"],
  ],
  [
    "needs_review",
    "Unsigned notes session",
    "Notes Keeper",
    "gemini",
    72,
    "Its memory carries no local signatures yet; review it before it joins.",
    ["note taking"],
  ],
  [
    "quarantined",
    "Held coding session",
    "Code Reviewer",
    "cursor",
    41,
    "ULVEK held it: its history shows writes outside the intended lane.",
    ["code review"],
  ],
  [
    "zelk_suggested",
    "Suggested QA reviewer",
    "QA Reviewer",
    "claude",
    100,
    "Suggested for the release checks the imported work will need.",
    ["test planning", "release gates"],
  ],
  [
    "future_phase",
    "Growth lead",
    "Growth Lead",
    "chatgpt",
    100,
    "Comes online once the first release ships.",
    ["positioning", "campaigns"],
  ],
];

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
    const label = source ? (source.split(/[\\/]/).filter(Boolean).pop() ?? source) : "local harness folders";
    const staged = SCANNED.map(([kind, name, title, framework, health, reason, skills]) => {
      const entry = {
        id: newId("bench"),
        name: name.replace("<label>", label),
        title,
        framework,
        health,
        phase: "phase_1",
        reason: reason.replace("<label>", label),
        source: kind,
        source_label: kind === "imported_work" ? label : undefined,
        suggested_skills: skills,
        visible: true,
        created_at: w.now(),
      };
      w.bench.push(entry);
      return w.benchEntry(entry);
    });
    return { staged, errors: [], scanned_paths: [source ?? "~/.config/claude/"], scanned_at: iso(w.now()) };
  },
};
