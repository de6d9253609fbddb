"use strict";
// Adoption of outside agents.

const { iso, newId, frameworkId, text } = require("../util.cjs");
const { obj, optText } = require("./shared.cjs");

module.exports = {
  "adoption.exam": (w, params) => ({
    exam_id: newId("exam"),
    subject: optText(params, "agent_id", "harness_session_id") ?? "unknown",
    status: "passed",
    score: 0.86,
    checks: [
      { name: "Scope fit", status: "pass" },
      { name: "Behaviour baseline", status: "pass" },
    ],
    examined_at: iso(w.now()),
  }),
  "adoption.import": (w, params) => {
    const entry = {
      id: newId("bench"),
      name: text(obj(params).name, "Imported agent") || "Imported agent",
      title: text(obj(params).title, "Imported Specialist") || "Imported Specialist",
      framework: frameworkId(text(obj(params).source_harness, "claude")) || "claude",
      health: 80,
      phase: "phase_1",
      reason: "Imported from an outside session; screened on arrival.",
      source: "imported_work",
      suggested_skills: [],
      visible: true,
      created_at: w.now(),
    };
    w.bench.push(entry);
    w.imports = [
      ...(w.imports ?? []),
      { import_id: entry.id, source_path: optText(params, "source_path"), imported_at: iso(w.now()), status: "staged" },
    ];
    return { import_id: entry.id, bench_id: entry.id, status: "staged" };
  },
  "adoption.import_history": (w) => [...(w.imports ?? [])],
  "adoption.scan": (w) => ({ candidates: [], scanned_paths: [], scanned_at: iso(w.now()) }),
};
