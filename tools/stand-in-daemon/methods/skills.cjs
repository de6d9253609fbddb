"use strict";
// Skills.

const { iso } = require("../util.cjs");
const { needText, optText, notFound, needAgent, byId } = require("./shared.cjs");

module.exports = {
  "skills.list": (w) => w.skills.map((s) => ({ ...s })),
  "skills.assign": (w, params) => {
    const agent = needAgent(w, params);
    const name = needText(params, "name", "skill_id");
    const harness = optText(params, "source_harness");
    const skill = w.skills.find((s) => (s.name === name || s.id === name) && (!harness || s.harness === harness));
    if (!skill) throw notFound("skill", name);
    const assignment = w.assignSkill(agent, skill);
    if (assignment) w.recordAudit("skill_assigned", agent, `${skill.name} was attached to ${agent.name}.`);
    const current = w.skillAssignments.find((x) => x.skillId === skill.id && x.roleCode === w.roleCode(agent));
    return { ok: true, ...current };
  },
  "skills.assigned": (w, params) => {
    const slug = optText(params, "role_slug");
    return w.skillAssignments.filter((x) => !slug || x.role_slug === slug).map(({ role_slug, ...rest }) => ({ ...rest }));
  },
  "skills.discover": (w) => ({
    discovered: w.skills.map((s) => ({ ...s })),
    sources: [...new Set(w.skills.map((s) => s.harness))],
    discovered_at: iso(w.now()),
  }),
  "skills.get": (w, params) => {
    const id = needText(params, "skill_id", "id");
    const skill = byId(w.skills, id);
    if (!skill) throw notFound("skill", id);
    return { ...skill, assignments: w.skillAssignments.filter((x) => x.skillId === id).map(({ role_slug, ...rest }) => rest) };
  },
  "skills.revoke": (w, params) => {
    const agent = needAgent(w, params);
    const id = needText(params, "skill_id");
    const before = w.skillAssignments.length;
    w.skillAssignments = w.skillAssignments.filter((x) => !(x.skillId === id && x.roleCode === w.roleCode(agent)));
    const removed = before !== w.skillAssignments.length;
    if (removed) w.recordAudit("skill_revoked", agent, `${id} was removed from ${agent.name}.`);
    return { ok: true, removed };
  },
  "skills.scan": (w) => ({ skills: w.skills.map((s) => ({ ...s })), errors: [], scanned_at: iso(w.now()) }),
};
