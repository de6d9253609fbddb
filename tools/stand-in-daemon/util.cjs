"use strict";
// Small shared helpers: timestamps, ids, signatures and the naming rules of the team files.

const crypto = require("node:crypto");

const MINUTE = 60_000;
const HOUR = 60 * MINUTE;

// UTC timestamp text without fraction: 2026-01-31T09:05:00Z.
function iso(ms) {
  return new Date(Math.max(0, Math.floor(ms / 1000) * 1000)).toISOString().replace(/\.\d{3}Z$/, "Z");
}

function newId(prefix) {
  return `${prefix}_${crypto.randomBytes(8).toString("hex")}`;
}

function sha256(text) {
  return crypto.createHash("sha256").update(String(text)).digest("hex");
}

// A stable, signature-looking text for a record: "0x" and 16 hex digits.
function sign(...parts) {
  return "0x" + sha256(parts.map(String).join("|")).slice(0, 16);
}

// Display name of a harness from a framework id (claude_code → Claude Code, gemini → Gemini).
const HARNESS_NAMES = {
  claude: "Claude",
  claude_code: "Claude Code",
  "claude-code": "Claude Code",
  chatgpt: "ChatGPT",
  openai: "ChatGPT",
  codex: "Codex",
  gemini: "Gemini",
  deepseek: "DeepSeek",
  grok: "Grok",
  llama: "Llama",
  cursor: "Cursor",
  ollama: "Ollama",
  n8n: "n8n",
  zelk: "ZELK",
};

function harnessName(framework) {
  if (typeof framework !== "string" || framework.length === 0) return "Claude";
  const key = framework.toLowerCase();
  if (HARNESS_NAMES[key]) return HARNESS_NAMES[key];
  return framework
    .split(/[_\s-]+/)
    .filter(Boolean)
    .map((w) => w[0].toUpperCase() + w.slice(1))
    .join(" ");
}

// Framework id of a harness display name: lower-cased, spaces as underscores.
function frameworkId(harness) {
  return String(harness ?? "")
    .toLowerCase()
    .replace(/ /g, "_");
}

// Role folder name from a title and initials: lower-case letters and digits, runs of
// anything else as one hyphen, no hyphen at either end.
function roleSlug(title, initials) {
  const slug = `${title ?? ""}-${initials ?? ""}`
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, "-")
    .replace(/^-+|-+$/g, "");
  return slug.length > 0 ? slug : `role-${crypto.randomBytes(4).toString("hex")}`;
}

// The text without leading and trailing square brackets.
function bareRoleCode(text) {
  return String(text ?? "")
    .replace(/^[[\]]+/, "")
    .replace(/[[\]]+$/, "");
}

function clamp(value, low, high) {
  return Math.min(high, Math.max(low, value));
}

function round2(value) {
  return Math.round(value * 100) / 100;
}

function isObject(value) {
  return value !== null && typeof value === "object" && !Array.isArray(value);
}

function text(value, fallback = "") {
  return typeof value === "string" ? value : fallback;
}

// The six behaviour factors, all at one value.
function evenSignals(value) {
  return {
    actionDistribution: value,
    timingRegularity: value,
    sequenceDeviation: value,
    velocityChange: value,
    entropyDecay: value,
    repetitionDensity: value,
  };
}

// A team member as the stand-in keeps it; the caller gives who it is, the rest has defaults.
// A receipt's checks as the daemon files them: the five standard checks, those named failed.
const RECEIPT_CHECKS = ["heartbeat_presence", "timing_plausibility", "state_transitions", "output_exists", "assignment_integrity"];

function receiptChecks(failed = []) {
  return RECEIPT_CHECKS.map((name) => ({ name, passed: !failed.includes(name) }));
}

function makeAgent(fields) {
  const drift = fields.drift ?? 0.1;
  return {
    is_cos: false,
    status: "available",
    operating_state: "active",
    current_task_id: null,
    health: 100,
    drift,
    signals: evenSignals(drift),
    jd: "",
    named_by_zelk: false,
    ...fields,
  };
}

module.exports = {
  evenSignals,
  makeAgent,
  receiptChecks,
  MINUTE,
  HOUR,
  iso,
  newId,
  sha256,
  sign,
  harnessName,
  frameworkId,
  roleSlug,
  bareRoleCode,
  clamp,
  round2,
  isObject,
  text,
};
