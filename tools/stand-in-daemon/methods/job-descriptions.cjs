"use strict";
// Job descriptions.

const { iso, sha256, text } = require("../util.cjs");
const { obj, needText, notFound } = require("./shared.cjs");

module.exports = {
  "jd.get": (w, params) => {
    const slug = needText(params, "role_slug");
    const agent = w.agentBySlug(slug);
    if (!agent) return { role_slug: slug, active: null, versions: [] };
    const active = w.activeJd(agent);
    const versions = agent.jd_versions.map((v) => ({ ...v }));
    return { role_slug: slug, active: active ? { ...active } : null, versions };
  },
  "jd.create": (w, params) => {
    const slug = needText(params, "role_slug");
    const agent = w.agentBySlug(slug);
    if (!agent) throw notFound("role", slug);
    const body = needText(params, "content", "body", "jd");
    w.activeJd(agent);
    for (const v of agent.jd_versions) v.isActive = false;
    const version = {
      version: agent.jd_versions.length + 1,
      hash: sha256(body),
      body,
      authoredAt: iso(w.now()),
      authored_by: "owner",
      changeNote: text(obj(params).change_note, "Updated by the owner") || "Updated by the owner",
      isActive: true,
    };
    agent.jd_versions.push(version);
    agent.jd = body;
    w.recordAudit("jd_published", agent, `A new job description (v${version.version}) was published for ${agent.name}.`);
    return { ...version };
  },
};
