"use strict";
// Agents.

const { DaemonError } = require("../server.cjs");
const { makeAgent, newId, harnessName, frameworkId, roleSlug, bareRoleCode, text } = require("../util.cjs");
const { method, obj, needText, needAgent, swapAgent, removeAgent } = require("./shared.cjs");

module.exports = {
  "agent.list": (w) =>
    w.agents.map((a) => ({
      ...w.acpAgent(a),
      title: a.title,
      role_code: w.roleCode(a),
      harness: a.harness,
      status: a.status,
      health: a.health,
      drift_score: a.drift,
      is_chief_of_staff: a === w.chief(),
    })),
  "agent.add": (w, params) => {
    const p = obj(params);
    const name = needText(params, "name").trim();
    if (name.length === 0) throw new DaemonError("INVALID_PARAMS", "Missing parameter: name");
    const title = text(p.title, text(p.role, "Specialist")) || "Specialist";
    const initials =
      bareRoleCode(text(p.initials)).trim() ||
      name
        .split(/\s+/)
        .map((x) => x[0])
        .join("")
        .toUpperCase()
        .slice(0, 3);
    if (w.agentByCode(initials)) throw new DaemonError("CONFLICT", `Role code already in use: [${initials}]`);
    const harness = text(p.harness) || harnessName(text(p.framework, "claude"));
    const agent = makeAgent({
      agent_id: newId("agent"),
      name,
      initials,
      title,
      role_slug: roleSlug(title, initials),
      framework: text(p.framework) || frameworkId(harness),
      harness,
      drift: 0.05,
      joined_at: w.now(),
      jd: text(p.jd, `${title} for this project.`),
    });
    w.addAgent(agent);
    w.recordAudit("agent_added", agent, `The owner added ${agent.name} as ${agent.title} on ${agent.harness}.`);
    return method("agent.get")(w, { agent_id: agent.agent_id });
  },
  "agent.get": (w, params) => {
    const a = needAgent(w, params);
    return {
      ...w.acpAgent(a),
      title: a.title,
      role_code: w.roleCode(a),
      harness: a.harness,
      status: a.status,
      health: a.health,
      drift_score: a.drift,
      is_chief_of_staff: a === w.chief(),
      persona: w.persona(a),
    };
  },
  "agent.remove": (w, params) => {
    const a = needAgent(w, params);
    removeAgent(w, a);
    w.recordAudit("agent_removed", null, `The owner removed ${a.name} (${a.title}) from the team.`);
    return { ok: true, agent_id: a.agent_id };
  },
  "lifecycle.handoff": (w, params) =>
    swapAgent(w, needAgent(w, params), text(obj(params).reason, "Owner asked for a handoff") || "Owner asked for a handoff"),
};
