"use strict";
// The world's records as the page and the protocol read them: personas, tasks, decisions,
// channel and live messages, bench entries, assumptions, and the protocol's agents, tasks
// and roster entries. Each is a fresh object; the record itself is never handed out.

const { iso, sign, harnessName } = require("./util.cjs");

function persona(world, agent) {
  const task = agent.current_task_id ? world.tasks.find((t) => t.id === agent.current_task_id) : null;
  const cos = world.chief();
  const jd = world.activeJd(agent);
  const history = world.driftHistory[agent.agent_id] ?? [];
  const persona = {
    agentId: agent.unbound ? null : agent.agent_id,
    roleCode: world.roleCode(agent),
    name: agent.name,
    title: agent.title,
    initial: agent.name.charAt(0).toUpperCase(),
    harness: agent.harness,
    namedByZelk: Boolean(agent.named_by_zelk),
    joinedAt: iso(agent.joined_at),
    activeJdHash: jd ? "0x" + jd.hash.slice(0, 8) : "0x0",
    health: agent.health,
    healthSparkline: history.slice(-8).map((s) => Math.round(100 - s.score * 100)),
    status: agent.status,
    signingKey: sign("key", agent.agent_id),
  };
  if (agent.current_task_id) {
    persona.currentTask = {
      taskId: agent.current_task_id,
      summary: task ? task.summary : agent.current_task_id,
      eta: task && task.eta ? task.eta : "",
    };
  }
  const lead = (agent.reports_to && world.agentById(agent.reports_to)) || cos;
  if (lead && lead !== agent) persona.reportsTo = world.roleCode(lead);
  return persona;
}

function task(world, task) {
  const agent = world.agentById(task.assignee);
  const view = { id: task.id, assignedTo: agent ? world.roleCode(agent) : "[??]", summary: task.summary, state: task.state };
  if (task.eta) view.eta = task.eta;
  if (task.started_at) view.startedAt = iso(task.started_at);
  if (task.shipped_at) view.shippedAt = iso(task.shipped_at);
  if (task.receipt) view.receipt = { ...task.receipt, issuedAt: iso(task.receipt.issuedAt) };
  if (task.path) view.inflightPath = task.path;
  else if (task.state === "in_flight") view.inflightPath = `artifacts/${task.id}`;
  return view;
}

function decision(world, decision) {
  const view = {
    id: decision.id,
    from: decision.from,
    proposal: decision.proposal,
    actions: decision.actions.map((a) => ({ ...a })),
    filedAt: iso(decision.filed_at),
    driftRelated: Boolean(decision.drift_related),
  };
  if (decision.context) view.context = decision.context;
  if (decision.resolved) view.resolved = { ...decision.resolved };
  return view;
}

function channelMessage(world, m) {
  const agent = world.agentBySlug(m.from_slug);
  const view = {
    id: m.id,
    kind: m.kind,
    category: m.category ?? "general",
    fromRoleCode: agent ? world.roleCode(agent) : (m.fromRoleCode ?? "[SYS]"),
    fromName: m.fromName,
    text: m.text,
    at: iso(m.at),
  };
  if (m.fromTitle) view.fromTitle = m.fromTitle;
  if (m.decisionId) view.decisionId = m.decisionId;
  if (typeof m.severity === "number") view.severity = m.severity;
  if (m.filePath) view.filePath = m.filePath;
  return view;
}

function liveMessage(world, m) {
  const view = { ...m, at: iso(m.at) };
  return view;
}

function benchEntry(world, b) {
  const sourceType =
    { suggested_by_zelk: "zelk_suggested", needs_review: "needs_review", imported_work: "imported_work" }[b.source] ?? b.source;
  const labels = {
    zelk_suggested: "Suggested by ZELK",
    future_phase: "Later phase",
    previously_active: "Previously on the team",
    needs_review: "Needs review",
    quarantined: "Held by ULVEK",
    imported_work: "Imported work",
  };
  return {
    id: b.id,
    name: b.name,
    title: b.title,
    roleCode: `[${b.title
      .split(/\s+/)
      .map((w) => w[0])
      .join("")
      .toUpperCase()
      .slice(0, 3)}]`,
    harness: harnessName(b.framework),
    health: b.health,
    healthSparkline: [b.health, b.health, b.health, b.health, b.health],
    signature: sign("bench", b.id).slice(0, 10),
    sourceType,
    sourceLabel: b.source_label ?? labels[sourceType] ?? sourceType,
    reason: b.reason,
    suggestedSkills: [...b.suggested_skills],
    importedAt: iso(b.created_at),
    phase: b.phase,
    visible: b.visible,
  };
}

function assumption(world, a) {
  return {
    id: a.id,
    content: a.content,
    reason: a.reason,
    madeBy: a.made_by,
    status: a.status,
    createdAt: iso(a.created_at),
    ...(a.owner_note ? { ownerNote: a.owner_note } : {}),
  };
}

// ---- the protocol's records ------------------------------------------------------------

function acpAgent(world, agent) {
  const task = agent.current_task_id ? world.tasks.find((t) => t.id === agent.current_task_id) : null;
  const beat = iso(world.now() - 20_000);
  return {
    agent_id: agent.agent_id,
    name: agent.name,
    title: `${agent.title} [${agent.initials}]`,
    role_slug: agent.role_slug,
    framework: agent.framework,
    operating_state: agent.operating_state,
    current_task_id: agent.current_task_id,
    current_task_summary: task ? task.summary : null,
    last_wake_at: iso(agent.joined_at),
    last_heartbeat_at: beat,
    updated_at: beat,
  };
}

function acpTask(world, task) {
  const state =
    { queued: "queued", in_flight: "in_progress", shipped: "done", blocked: "blocked", abandoned: "abandoned" }[task.state] ?? "queued";
  return {
    task_id: task.id,
    assigned_to: task.assignee,
    summary: task.summary,
    state,
    depends_on: [...task.depends_on],
    updated_at: iso(task.shipped_at ?? task.started_at ?? task.created_at),
  };
}

function rosterEntry(world, agent) {
  const layer = { bench: "bench", retired: "retired", quarantined: "quarantined" }[agent.operating_state] ?? "active";
  return {
    agent_id: agent.agent_id,
    role_slug: agent.role_slug,
    name: agent.name,
    title: agent.title,
    framework: agent.framework,
    layer,
    status: agent.status,
    phase: "phase_1",
    visible: true,
    is_chief_of_staff: agent === world.chief(),
    health: agent.health,
    current_task: agent.current_task_id,
    last_heartbeat_at: iso(world.now() - 20_000),
    last_wake_at: iso(agent.joined_at),
  };
}

module.exports = { persona, task, decision, channelMessage, liveMessage, benchEntry, assumption, acpAgent, acpTask, rosterEntry };
