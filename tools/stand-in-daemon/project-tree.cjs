"use strict";
// Reads the project tree that onboarding writes into the session folder (zelk.yaml, the
// session metadata, the protocol roster, registry, roles, tasks, channel and decisions) and
// turns it into the stand-in's team. Missing or unreadable files are simply absent.

const fs = require("node:fs");
const path = require("node:path");
const { harnessName, sha256, isObject, text, makeAgent } = require("./util.cjs");

// Files whose change means the tree must be read again.
const WATCHED_FILES = [
  "zelk.yaml",
  ".zelk/session-meta.json",
  ".zelk/acp/team-roster.json",
  ".zelk/acp/bench.json",
  ".zelk/acp/events.jsonl",
  ".zelk/acp/assumptions.jsonl",
  ".zelk/channel.jsonl",
  ".zelk/decisions.json",
  "roles/_shared/operating-state.md",
];
const WATCHED_DIRS = ["registry", "tasks"];

function statKey(file) {
  try {
    const s = fs.statSync(file);
    return `${s.mtimeMs}:${s.size}`;
  } catch {
    return "-";
  }
}

function listDir(dir) {
  try {
    return fs.readdirSync(dir).sort();
  } catch {
    return [];
  }
}

// A cheap fingerprint of the tree: sizes and times of the watched files and folders.
function treeSignature(sessionDir) {
  const parts = WATCHED_FILES.map((f) => `${f}=${statKey(path.join(sessionDir, f))}`);
  for (const dir of WATCHED_DIRS) {
    for (const name of listDir(path.join(sessionDir, dir))) {
      parts.push(`${dir}/${name}=${statKey(path.join(sessionDir, dir, name))}`);
    }
  }
  return parts.join("|");
}

function readText(file) {
  try {
    return fs.readFileSync(file, "utf8");
  } catch {
    return null;
  }
}

function readJson(file) {
  const content = readText(file);
  if (content === null) return null;
  try {
    return JSON.parse(content);
  } catch {
    return null;
  }
}

function readJsonLines(file) {
  const content = readText(file);
  if (content === null) return [];
  const out = [];
  for (const line of content.split("\n")) {
    if (line.trim().length === 0) continue;
    try {
      const value = JSON.parse(line);
      if (isObject(value)) out.push(value);
    } catch {
      // A torn or foreign line is skipped.
    }
  }
  return out;
}

// A scalar as onboarding writes it: a double-quoted text with \\, \" and \n escaped, or a
// plain word (null, true, false, numbers, bare words).
function yamlScalar(raw) {
  const value = raw.trim();
  if (value.startsWith('"') && value.endsWith('"') && value.length >= 2) {
    return value.slice(1, -1).replace(/\\(["\\n])/g, (_, c) => (c === "n" ? "\n" : c));
  }
  if (value === "null" || value === "~" || value === "") return null;
  if (value === "true") return true;
  if (value === "false") return false;
  if (/^-?\d+(\.\d+)?$/.test(value)) return Number(value);
  return value;
}

// Flat reading of the simple YAML files of the tree: "section.key" → scalar.
function readYamlFlat(content) {
  const out = {};
  const stack = [];
  for (const line of content.split("\n")) {
    const m = /^( *)([A-Za-z0-9_]+):(.*)$/.exec(line);
    if (!m) continue;
    const indent = m[1].length;
    while (stack.length > 0 && stack[stack.length - 1].indent >= indent) stack.pop();
    const key = [...stack.map((s) => s.key), m[2]].join(".");
    if (m[3].trim().length === 0) stack.push({ indent, key: m[2] });
    else out[key] = yamlScalar(m[3]);
  }
  return out;
}

function parseTime(value, fallback) {
  const ms = typeof value === "string" ? Date.parse(value) : NaN;
  return Number.isFinite(ms) ? ms : fallback;
}

// Team lines of the shared operating state:
// "- <name> [<initials>] - <title> (<harness>)[ - Chief of Staff] - <agent id>".
function readTeamLines(sessionDir) {
  const content = readText(path.join(sessionDir, "roles/_shared/operating-state.md"));
  const byAgent = new Map();
  if (content === null) return byAgent;
  for (const line of content.split("\n")) {
    const m = /^- (.*) \[([^\]]*)\] - (.*) \(([^()]*)\)( - Chief of Staff)? - (agent_[A-Za-z0-9]+)$/.exec(line);
    if (m) byAgent.set(m[6], { name: m[1], initials: m[2], title: m[3], harness: m[4], isCos: Boolean(m[5]) });
  }
  return byAgent;
}

// Small, stable drift figures for an onboarded agent: a fresh team is healthy.
function quietSignals(agentId) {
  const h = sha256(agentId);
  const pick = (i) => Math.round((0.04 + (parseInt(h.slice(i * 2, i * 2 + 2), 16) / 255) * 0.16) * 100) / 100;
  return {
    drift: pick(0),
    signals: {
      actionDistribution: pick(1),
      timingRegularity: pick(2),
      sequenceDeviation: pick(3),
      velocityChange: pick(4),
      entropyDecay: pick(5),
      repetitionDensity: pick(6),
    },
  };
}

function readAgents(sessionDir, now) {
  const teamLines = readTeamLines(sessionDir);
  const roster = readJson(path.join(sessionDir, ".zelk/acp/team-roster.json"));
  let entries = isObject(roster) && Array.isArray(roster.entries) ? roster.entries.filter(isObject) : [];
  if (entries.length === 0) {
    // No roster yet (onboarding still writing, or no persona accepted): the registry.
    entries = listDir(path.join(sessionDir, "registry"))
      .filter((n) => n.endsWith(".yaml"))
      .map((n) => readYamlFlat(readText(path.join(sessionDir, "registry", n)) ?? ""))
      .filter((y) => typeof y.agent_id === "string")
      .map((y) => ({
        agent_id: y.agent_id,
        name: y.name,
        title: y.role,
        role_slug: y.role_slug,
        framework: y.framework,
        status: "available",
        health: 100,
        current_task: null,
        activated_at: y.registered_at,
      }));
  }
  const seen = new Set();
  const agents = [];
  for (const entry of entries) {
    const id = text(entry.agent_id);
    if (id.length === 0 || seen.has(id)) continue;
    seen.add(id);
    const line = teamLines.get(id);
    const slug = text(entry.role_slug, id);
    const lastPart = slug.split("-").pop() ?? "";
    const jdList = readJson(path.join(sessionDir, "roles", slug, "jd-versions.json"));
    const jd =
      Array.isArray(jdList) && jdList.length > 0 && isObject(jdList[jdList.length - 1]) ? text(jdList[jdList.length - 1].content) : "";
    const name = text(entry.name, line ? line.name : id);
    const status = text(entry.status, "available");
    const { drift, signals } = quietSignals(id);
    agents.push(
      makeAgent({
        agent_id: id,
        name,
        initials: line ? line.initials : lastPart.toUpperCase() || name.slice(0, 2).toUpperCase(),
        title: text(entry.title, line ? line.title : ""),
        role_slug: slug,
        framework: text(entry.framework, "claude"),
        harness: line ? line.harness : harnessName(text(entry.framework)),
        is_cos: entry.is_chief_of_staff === true || (line ? line.isCos : false),
        status: status === "starting" ? "working" : status,
        current_task_id: typeof entry.current_task === "string" ? entry.current_task : null,
        health: typeof entry.health === "number" ? entry.health : 100,
        drift,
        signals,
        joined_at: parseTime(entry.activated_at, now),
        jd,
      }),
    );
  }
  return agents;
}

const TASK_STATES = {
  queued: "queued",
  blocked: "blocked",
  done: "shipped",
  failed: "abandoned",
  claimed: "in_flight",
  in_progress: "in_flight",
  abandoned: "abandoned",
};

function readTasks(sessionDir, now) {
  const tasks = [];
  for (const name of listDir(path.join(sessionDir, "tasks"))) {
    if (!name.endsWith(".yaml")) continue;
    const y = readYamlFlat(readText(path.join(sessionDir, "tasks", name)) ?? "");
    if (typeof y.task_id !== "string") continue;
    const state = TASK_STATES[y.state] ?? "queued";
    const claimed = parseTime(y.claimed_at, null);
    const created = parseTime(y.created_at, now);
    tasks.push({
      id: y.task_id,
      summary: text(y.description),
      state,
      assignee: typeof y.assigned_to === "string" ? y.assigned_to : null,
      eta: null,
      started_at: claimed,
      shipped_at: state === "shipped" ? (claimed ?? created) : null,
      receipt: null,
      depends_on: [],
      created_at: created,
    });
  }
  return tasks.sort((a, b) => a.created_at - b.created_at || (a.id < b.id ? -1 : 1));
}

function readChannel(sessionDir, agents, now) {
  const bySlug = new Map(agents.map((a) => [a.role_slug, a]));
  const channel = [];
  const live = [];
  for (const line of readJsonLines(path.join(sessionDir, ".zelk/channel.jsonl"))) {
    const at = parseTime(line.timestamp_utc, now);
    const slug = text(line.from_role_slug, "system");
    const agent = bySlug.get(slug);
    const id = text(line.id) || `msg_line_${channel.length + 1}`;
    channel.push({
      id,
      kind: text(line.kind, "ambient"),
      category: text(line.category, "general"),
      from_slug: slug,
      fromName: text(line.from_name, "ZELK"),
      fromTitle: text(line.from_title),
      text: text(line.content),
      at,
    });
    live.push({
      id,
      type: agent ? "channel" : "system",
      fromName: text(line.from_name, "ZELK"),
      fromRole: text(line.from_title, agent ? agent.title : "System"),
      fromFramework: agent ? agent.harness : text(line.from_title) === "Trust Layer" ? "Behavior" : "ZELK",
      content: text(line.content),
      at,
      ...(agent ? { agentId: `[${agent.initials}]` } : {}),
    });
  }
  channel.sort((a, b) => a.at - b.at);
  live.sort((a, b) => a.at - b.at);
  return { channel, live };
}

function readDecisions(sessionDir, agents, now) {
  const list = readJson(path.join(sessionDir, ".zelk/decisions.json"));
  if (!Array.isArray(list)) return [];
  const bySlug = new Map(agents.map((a) => [a.role_slug, a]));
  const chief = agents.find((a) => a.is_cos) ?? agents[0];
  return list.filter(isObject).map((d, i) => {
    const agent = bySlug.get(text(d.from_role_slug)) ?? chief;
    return {
      id: text(d.id) || `decision_file_${i + 1}`,
      from: agent ? `[${agent.initials}]` : "[COS]",
      proposal: text(d.proposal),
      context: typeof d.detail === "string" ? d.detail : null,
      actions: Array.isArray(d.actions)
        ? d.actions.filter(isObject).map((a) => ({ id: text(a.id), label: text(a.label), verb: text(a.verb) }))
        : [],
      filed_at: parseTime(d.created_at, now),
      drift_related: false,
      resolved: null,
    };
  });
}

function readBench(sessionDir, now) {
  const bench = readJson(path.join(sessionDir, ".zelk/acp/bench.json"));
  if (!isObject(bench) || !Array.isArray(bench.entries)) return [];
  return bench.entries.filter(isObject).map((b, i) => ({
    id: text(b.id) || `bench_file_${i + 1}`,
    name: text(b.name),
    title: text(b.title),
    framework: text(b.framework),
    health: typeof b.health === "number" ? b.health : 100,
    phase: text(b.phase),
    reason: text(b.reason),
    source: text(b.source, "suggested_by_zelk"),
    suggested_skills: Array.isArray(b.suggested_skills) ? b.suggested_skills.filter((s) => typeof s === "string") : [],
    visible: b.visible !== false,
    created_at: parseTime(b.created_at, now),
  }));
}

function readEvents(sessionDir, now) {
  return readJsonLines(path.join(sessionDir, ".zelk/acp/events.jsonl"))
    .filter((e) => typeof e.kind === "string")
    .map((e, i) => ({ ...e, event_id: text(e.event_id) || `acp_evt_line_${i + 1}`, timestamp_utc: parseTime(e.timestamp_utc, now) }));
}

function readAssumptions(sessionDir, now) {
  return readJsonLines(path.join(sessionDir, ".zelk/acp/assumptions.jsonl"))
    .filter((a) => typeof a.content === "string")
    .map((a, i) => ({
      id: text(a.id ?? a.assumption_id) || `assumption_line_${i + 1}`,
      content: a.content,
      reason: text(a.reason),
      made_by: text(a.made_by ?? a.madeBy, "[COS]"),
      status: text(a.status, "pending"),
      created_at: parseTime(a.created_at ?? a.createdAt, now),
    }));
}

const META_KEYS = [
  "calibration",
  "createdAt",
  "frameworks",
  "installId",
  "leadership",
  "ownerAvatarSeed",
  "ownerAvatarStyle",
  "ownerName",
  "ownerTitle",
  "projectDescription",
  "projectName",
  "projectType",
  "role",
];

// The onboarded tree as a team, or null when the folder holds no tree at all.
function readTree(sessionDir, now = Date.now()) {
  const yamlText = readText(path.join(sessionDir, "zelk.yaml"));
  const metaFile = readJson(path.join(sessionDir, ".zelk/session-meta.json"));
  if (yamlText === null && !isObject(metaFile)) return null;
  const yaml = readYamlFlat(yamlText ?? "");
  const meta = {};
  if (isObject(metaFile)) {
    for (const key of META_KEYS) if (key in metaFile) meta[key] = metaFile[key];
  }
  const config = {};
  if (typeof yaml["session.name"] === "string") config.name = yaml["session.name"];
  if (typeof yaml["session.goal"] === "string") config.goal = yaml["session.goal"];
  if (typeof yaml["ulvek.enabled"] === "boolean") config.ulvekEnabled = yaml["ulvek.enabled"];
  const agents = readAgents(sessionDir, now);
  const { channel, live } = readChannel(sessionDir, agents, now);
  return {
    source: "tree",
    // The credential store keeps the harnesses of saved keys there too: that alone is not onboarding.
    hasMeta: isObject(metaFile) && Object.keys(metaFile).some((key) => key !== "frameworks"),
    meta,
    config,
    agents,
    tasks: readTasks(sessionDir, now),
    decisions: readDecisions(sessionDir, agents, now),
    channel,
    live,
    bench: readBench(sessionDir, now),
    assumptions: readAssumptions(sessionDir, now),
    events: readEvents(sessionDir, now),
  };
}

module.exports = { readTree, treeSignature, readYamlFlat, yamlScalar };
