"use strict";
// Roles.

const { DaemonError } = require("../server.cjs");
const { iso, roleSlug, text } = require("../util.cjs");
const { obj, needText, notFound } = require("./shared.cjs");

function roleView(world, agent) {
  return {
    role_slug: agent.role_slug,
    title: agent.title,
    display_name: agent.name,
    role_code: world.roleCode(agent),
    // A role can be set up before an agent is bound to it.
    current_agent_id: agent.unbound ? null : agent.agent_id,
    created_at: iso(agent.joined_at),
    agent_history: agent.unbound ? [] : [{ agent_id: agent.agent_id, started_at: iso(agent.joined_at), ended_at: null, exit_reason: null }],
  };
}

module.exports = {
  "role.list": (w) => [...w.agents.map((a) => roleView(w, a)), ...w.extraRoles.map((r) => ({ ...r }))],
  "role.create": (w, params) => {
    const title = needText(params, "title");
    const p = obj(params);
    const slug = text(p.role_slug) || roleSlug(title, text(p.initials));
    if (w.agentBySlug(slug) || w.extraRoles.some((r) => r.role_slug === slug))
      throw new DaemonError("CONFLICT", `Role already exists: ${slug}`);
    const role = {
      role_slug: slug,
      title,
      display_name: text(p.display_name, title) || title,
      current_agent_id: null,
      created_at: iso(w.now()),
      agent_history: [],
    };
    w.extraRoles.push(role);
    return { ...role };
  },
  "role.get": (w, params) => {
    const slug = needText(params, "role_slug");
    const agent = w.agentBySlug(slug);
    if (agent) return roleView(w, agent);
    const role = w.extraRoles.find((r) => r.role_slug === slug);
    if (!role) throw notFound("role", slug);
    return { ...role };
  },
  "role.rename": (w, params) => {
    const slug = needText(params, "role_slug");
    const name = needText(params, "display_name", "name").trim();
    if (name.length === 0) throw new DaemonError("INVALID_PARAMS", "Missing parameter: display_name");
    const agent = w.agentBySlug(slug);
    if (!agent) throw notFound("role", slug);
    const before = agent.name;
    agent.name = name;
    w.recordAudit("persona_renamed", agent, `The owner renamed ${before} to ${name}.`);
    return roleView(w, agent);
  },
};
