"use strict";
// What the method families share: reading parameters, and the write bodies that several
// families run (live posts, protocol events, swaps, moving agents to and from the bench).

const { DaemonError } = require("../server.cjs");
const { makeAgent, iso, newId, harnessName, frameworkId, roleSlug, isObject } = require("../util.cjs");

function obj(params) {
  return isObject(params) ? params : {};
}

function needText(params, ...keys) {
  const p = obj(params);
  for (const key of keys) if (typeof p[key] === "string" && p[key].length > 0) return p[key];
  throw new DaemonError("INVALID_PARAMS", `Missing parameter: ${keys[0]}`);
}

function optText(params, ...keys) {
  const p = obj(params);
  for (const key of keys) if (typeof p[key] === "string") return p[key];
  return null;
}

function notFound(what, id) {
  return new DaemonError("NOT_FOUND", `Unknown ${what}: ${id}`);
}

function needAgent(world, params) {
  const agent = world.findAgent(params);
  if (!agent) throw notFound("agent", optText(params, "agent_id", "role_slug", "role_code", "id") ?? "(none)");
  return agent;
}

function limitOf(params, fallback) {
  const n = obj(params).limit;
  return Number.isInteger(n) && n > 0 ? n : fallback;
}

function byId(list, id, key = "id") {
  return list.find((x) => x[key] === id) ?? null;
}

// Who speaks for a record: the agent, or the system itself.
function speaker(agent) {
  return agent ? { name: agent.name, role: agent.title, framework: agent.harness } : { name: "ZELK", role: "System", framework: "ZELK" };
}

function postLive(world, agent, content, type = "channel", extra = {}) {
  const who = speaker(agent);
  const message = {
    id: newId("lm"),
    type,
    fromName: who.name,
    fromRole: who.role,
    fromFramework: who.framework,
    content,
    at: world.now(),
    ...(agent ? { agentId: world.roleCode(agent) } : {}),
    ...extra,
  };
  world.live.push(message);
  if (world.live.length > 500) world.live.splice(0, world.live.length - 500);
  return message;
}

function addEvent(world, kind, agent, summary, extra = {}) {
  const who = speaker(agent);
  const event = {
    event_id: newId("acp_evt"),
    kind,
    actor_id: agent ? agent.agent_id : "system",
    actor_name: who.name,
    actor_role: who.role,
    actor_framework: who.framework,
    summary,
    severity: "info",
    timestamp_utc: world.now(),
    ...extra,
  };
  world.events.push(event);
  return event;
}

function swapAgent(world, agent, reason) {
  const previous = agent.harness;
  const choices = ["Claude", "ChatGPT", "Gemini", "DeepSeek"].filter((h) => h !== previous);
  const next = choices[0];
  const entry = {
    roleCode: world.roleCode(agent),
    at: iso(world.now()),
    healthAtSwap: agent.health,
    previousHarness: previous,
    newHarness: next,
    reason,
  };
  agent.harness = next;
  agent.framework = frameworkId(next);
  agent.health = 92;
  agent.drift = 0.1;
  for (const key of Object.keys(agent.signals)) agent.signals[key] = 0.1;
  agent.status = agent.current_task_id ? "working" : "available";
  agent.operating_state = "active";
  world.driftHistory[agent.agent_id].push({ timestamp: world.now(), score: 0.1 });
  world.autoSwapLog.unshift(entry);
  world.pendingSwaps = world.pendingSwaps.filter((s) => s.agent_id !== agent.agent_id);
  world.lockouts = world.lockouts.filter((l) => l.agent_id !== agent.agent_id);
  delete world.gates[agent.agent_id];
  world.recordAudit("agent_swapped", agent, `ZELK swapped ${agent.name} from ${previous} to ${next}: ${reason}.`);
  postLive(world, null, `${agent.name} moved from ${previous} to ${next}. ${reason}.`, "system");
  return { ok: true, agent_id: agent.agent_id, previous_harness: previous, new_harness: next, swapped_at: entry.at };
}

function benchToAgent(world, entry, roleName) {
  const title = roleName && roleName.trim().length > 0 ? roleName.trim() : entry.title || "Specialist";
  let initials =
    title
      .split(/\s+/)
      .map((w) => w[0] ?? "")
      .join("")
      .toUpperCase()
      .replace(/[^A-Z0-9]/g, "")
      .slice(0, 4) || "NEW";
  while (world.agentByCode(initials)) initials += "2";
  const agent = makeAgent({
    agent_id: newId("agent"),
    name: entry.name,
    initials,
    title,
    role_slug: roleSlug(title, initials),
    framework: entry.framework || "claude",
    harness: harnessName(entry.framework),
    health: entry.health,
    joined_at: world.now(),
    jd: entry.reason,
    named_by_zelk: entry.source === "suggested_by_zelk",
  });
  world.addAgent(agent);
  world.bench = world.bench.filter((b) => b !== entry);
  world.recordAudit("bench_activated", agent, `${agent.name} joined the active team as ${agent.title}.`);
  addEvent(world, "bench_activated", agent, `${agent.name} is joining the active team for this phase.`);
  return agent;
}

function agentToBench(world, agent, reason) {
  const entry = {
    id: newId("bench"),
    name: agent.name,
    title: agent.title,
    framework: agent.framework,
    health: agent.health,
    phase: "phase_2",
    reason: reason || `${agent.name} moved to the bench until the work needs them again.`,
    source: "previously_active",
    suggested_skills: [],
    visible: true,
    created_at: world.now(),
  };
  world.bench.push(entry);
  removeAgent(world, agent);
  world.recordAudit("agent_benched", null, `${agent.name} moved to the bench: ${entry.reason}`);
  addEvent(world, "agent_benched", agent, `${agent.name} is moving to the bench until the work needs them again.`);
  return entry;
}

function removeAgent(world, agent) {
  world.agents = world.agents.filter((a) => a !== agent);
  for (const task of world.tasks) if (task.assignee === agent.agent_id) task.assignee = null;
  world.skillAssignments = world.skillAssignments.filter((s) => s.roleCode !== world.roleCode(agent));
  delete world.gates[agent.agent_id];
}

// Another method of the table, for handlers that answer with what a read would give.
function method(name) {
  return require("./index.cjs").METHODS[name];
}

module.exports = {
  method,
  obj,
  needText,
  optText,
  notFound,
  needAgent,
  limitOf,
  byId,
  speaker,
  postLive,
  addEvent,
  swapAgent,
  benchToAgent,
  agentToBench,
  removeAgent,
};
