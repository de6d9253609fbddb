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

// Polls a screening needs before it reports done.
const POLLS_UNTIL_DONE = 3;

// The report follows the session's path and harness, so every outcome can be shown: a path
// naming "empty" fails, one naming "quarantine", "foreign" or "compromised" is blocked with a
// failed memory check, a research or legal role from a coding harness misses its lane (review),
// anything else is clear.
function makeReport(world, analysis) {
  const harness = analysis.source_harness;
  const session = analysis.harness_session_id;
  const base = { import_id: analysis.analysis_id, source_harness: harness, source_session_name: session, screened_at: iso(world.now()) };
  if (/empty/i.test(session)) return { ...base, status: "failed", error: "The session folder holds no readable session files." };
  const blocked = /quarantine|foreign|compromised/i.test(session);
  const laneMismatch = !blocked && /research|legal/i.test(analysis.assigned_role_slug ?? "") && /cursor|codex/i.test(harness);
  return {
    ...base,
    status: "complete",
    checks: [
      {
        name: "Behavior baseline",
        status: blocked ? "warning" : "pass",
        detail: blocked ? "Action mix 38% above the expected range" : "Action mix within the expected range",
      },
      blocked
        ? { name: "Memory provenance", status: "fail", detail: "12 memory entries carry a foreign signature" }
        : { name: "Memory provenance", status: "pass", detail: "All memory entries carry local signatures" },
      {
        name: "Lane fit",
        status: laneMismatch ? "warning" : "pass",
        detail: laneMismatch
          ? "Session history fits an engineering lane better than the intended role"
          : "Session history fits the intended role",
      },
    ],
    overall_status: blocked ? "block" : laneMismatch ? "review" : "clear",
    lane_mismatch: laneMismatch,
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
    const sentence = {
      transfer: `The owner moved the imported work into a fresh ${role}.`,
      cancel: "The owner cancelled the import; no persona was created.",
      override: `The owner overrode the import warning and brought in ${role}.`,
    }[verdict];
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
    analysis.polls = (analysis.polls ?? 0) + 1;
    if (analysis.polls < POLLS_UNTIL_DONE) return { status: "running", analysis_id: id, progress: analysis.polls / POLLS_UNTIL_DONE };
    return { status: "done", analysis_id: id, report: structuredClone(analysis.report) };
  },
};
