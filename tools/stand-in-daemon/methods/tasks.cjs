"use strict";
// Tasks.

const { DaemonError } = require("../server.cjs");
const { newId, text } = require("../util.cjs");
const { obj, needText, optText, notFound, byId, addEvent } = require("./shared.cjs");

// Task states the page uses, with the protocol's words accepted as well.
const TASK_STATES = {
  queued: "queued",
  in_flight: "in_flight",
  shipped: "shipped",
  blocked: "blocked",
  abandoned: "abandoned",
  claimed: "in_flight",
  in_progress: "in_flight",
  done: "shipped",
  failed: "abandoned",
};

module.exports = {
  "task.list": (w) => w.tasks.map((t) => w.task(t)),
  "task.add": (w, params) => {
    const p = obj(params);
    const summary = needText(params, "summary", "description");
    const assignee = optText(params, "assigned_to", "assignedTo", "agent_id", "role_code");
    const agent = assignee ? w.findAgent({ assigned_to: assignee }) : null;
    if (assignee && !agent) throw notFound("agent", assignee);
    const state = TASK_STATES[text(p.state, "queued")] ?? "queued";
    const task = {
      id: newId("task"),
      summary,
      state,
      assignee: agent ? agent.agent_id : null,
      eta: text(p.eta) || null,
      started_at: state === "in_flight" ? w.now() : null,
      shipped_at: state === "shipped" ? w.now() : null,
      receipt: null,
      depends_on: Array.isArray(p.depends_on) ? p.depends_on.filter((d) => typeof d === "string") : [],
      created_at: w.now(),
    };
    w.tasks.push(task);
    w.recordAudit("task_added", agent, `A task was added${agent ? ` for ${agent.name}` : ""}: "${summary}".`);
    return w.task(task);
  },
  "task.assign": (w, params) => {
    const id = needText(params, "task_id", "id");
    const task = byId(w.tasks, id);
    if (!task) throw notFound("task", id);
    const agent =
      w.findAgent({ assigned_to: optText(params, "assigned_to", "assignedTo", "agent_id", "role_code", "role_slug") }) ??
      w.findAgent({ role_slug: optText(params, "role_slug") });
    if (!agent) throw notFound("agent", optText(params, "assigned_to", "agent_id", "role_code", "role_slug") ?? "(none)");
    task.assignee = agent.agent_id;
    w.recordAudit("task_assigned", agent, `"${task.summary}" was assigned to ${agent.name}.`);
    return w.task(task);
  },
  "task.transition": (w, params) => {
    const id = needText(params, "task_id", "id");
    const task = byId(w.tasks, id);
    if (!task) throw notFound("task", id);
    const raw = needText(params, "state", "to", "new_state");
    const state = TASK_STATES[raw];
    if (!state) throw new DaemonError("INVALID_PARAMS", `Unknown task state: ${raw}`);
    task.state = state;
    const t = w.now();
    if (state === "in_flight" && !task.started_at) task.started_at = t;
    if (state === "shipped") task.shipped_at = t;
    const agent = w.agentById(task.assignee);
    if (agent) {
      if (state === "in_flight") {
        agent.current_task_id = task.id;
        if (agent.status === "available" || agent.status === "idle") agent.status = "working";
      } else if (agent.current_task_id === task.id && state !== "blocked") {
        agent.current_task_id = null;
        if (agent.status === "working") agent.status = "available";
      }
    }
    w.recordAudit("task_transitioned", agent, `"${task.summary}" moved to ${state}.`);
    if (state === "shipped")
      addEvent(w, "deliverable_completed", agent, `${agent ? agent.name : "The team"} finished ${task.summary}.`, { task_id: task.id });
    return w.task(task);
  },

  "today.get": (w) => w.today(),
};
