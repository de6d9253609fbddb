"use strict";
// Import screen (doctor).

const { DaemonError } = require("../server.cjs");
const { iso, newId, text } = require("../util.cjs");
const { obj, needText, notFound } = require("./shared.cjs");

function startAnalysis(world, params) {
  const p = obj(params);
  const analysis = {
    analysis_id: newId("analysis"),
    harness_session_id: needText(params, "harness_session_id", "source_path"),
    source_harness: text(p.source_harness, "unknown") || "unknown",
    assigned_role_slug: text(p.assigned_role_slug, ""),
    started_at: world.now(),
  };
  analysis.report = makeReport(world, analysis);
  world.analyses.set(analysis.analysis_id, analysis);
  return analysis;
}

function makeReport(world, analysis) {
  const harness = analysis.source_harness;
  const laneMismatch = /research|legal/i.test(analysis.assigned_role_slug ?? "") && /cursor|codex/i.test(harness);
  return {
    status: "complete",
    import_id: analysis.analysis_id,
    source_harness: harness,
    source_session_name: analysis.harness_session_id,
    checks: [
      { name: "Behavior baseline", status: "pass", detail: "Action mix within the expected range" },
      { name: "Memory provenance", status: "pass", detail: "All memory entries carry local signatures" },
      { name: "Lane fit", status: laneMismatch ? "warning" : "pass", detail: laneMismatch ? "Session history fits an engineering lane better than the intended role" : "Session history fits the intended role" },
    ],
    overall_status: laneMismatch ? "review" : "clear",
    lane_mismatch: laneMismatch,
    screened_at: iso(world.now()),
  };
}

module.exports = {
  "doctor.finalize": (w, params) => {
    const id = needText(params, "analysis_id");
    const verdict = needText(params, "verdict");
    if (!["transfer", "cancel", "override"].includes(verdict)) throw new DaemonError("INVALID_PARAMS", `Unknown verdict: ${verdict}`);
    const analysis = w.analyses.get(id);
    if (!analysis) throw notFound("analysis", id);
    analysis.verdict = verdict;
    const role = text(obj(params).role_name, "Imported Agent") || "Imported Agent";
    const sentence = { transfer: `The owner moved the imported work into a fresh ${role}.`, cancel: "The owner cancelled the import; no persona was created.", override: `The owner overrode the import warning and brought in ${role}.` }[verdict];
    const entry = w.recordAudit("import_finalized", null, sentence);
    return { ok: true, analysis_id: id, verdict, audit_id: entry.id, finalized_at: entry.at };
  },
  "doctor.scan": (w, params) => {
    const analysis = startAnalysis(w, params);
    return { analysis_id: analysis.analysis_id, status: "running", started_at: iso(analysis.started_at) };
  },
  "doctor.screen": (w, params) => startAnalysis(w, params).report,
  "doctor.status": (w, params) => {
    const id = needText(params, "analysis_id");
    const analysis = w.analyses.get(id);
    if (!analysis) throw notFound("analysis", id);
    return { status: "done", analysis_id: id, report: structuredClone(analysis.report) };
  },
};
