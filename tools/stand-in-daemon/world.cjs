"use strict";
// The stand-in's in-memory project: the team (from the onboarded tree or the sample), plus
// everything the daemon would keep beside it (audit, skills, memory, constitution, threads,
// gates ...). Writes change this state; every read is computed from it, so a write shows in
// the next read or poll. The class holds the state, its lookups and its recorders; what is
// seeded on load (world-seed.cjs), the records as read (record-views.cjs), the computed
// reads (computed-reads.cjs) and usage and cost (costs.cjs) are plain functions of it.

const { iso, sign, sha256, MINUTE } = require("./util.cjs");
const { sampleTeam } = require("./sample-team.cjs");
const { readTree, treeSignature } = require("./project-tree.cjs");
const { writeSampleArtifacts } = require("./sample-artifacts.cjs");
const { seedAround, seedAgentHistory } = require("./world-seed.cjs");
const views = require("./record-views.cjs");
const reads = require("./computed-reads.cjs");
const costs = require("./costs.cjs");

// What an onboarded project's metadata holds before its file says otherwise.
const EMPTY_META = {
  calibration: null,
  createdAt: null,
  frameworks: [],
  installId: null,
  ownerName: null,
  ownerTitle: null,
  projectDescription: null,
  projectName: null,
  projectType: "general",
  role: "",
};
const EMPTY_CONFIG = { name: "default", goal: "general project", ulvekEnabled: true };

class World {
  constructor(sessionDir, { now = () => Date.now(), controls = {} } = {}) {
    this.controls = controls;
    this.sessionDir = sessionDir;
    this.now = now;
    this.treeKey = null;
    this.load();
  }

  // Re-reads the onboarded tree when its files changed since the last load.
  refresh() {
    const key = treeSignature(this.sessionDir);
    if (key !== this.treeKey) this.load(key);
  }

  load(key = treeSignature(this.sessionDir)) {
    this.treeKey = key;
    const started = this.now();
    const tree = readTree(this.sessionDir, started);
    const sample = sampleTeam(started);
    // Onboarding has run once its metadata or its team is on disk; zelk.yaml alone is not enough.
    const team = tree && (tree.agents.length > 0 || tree.hasMeta) ? tree : null;
    this.source = team ? "tree" : "sample";
    const base = team ?? sample;
    this.meta = { ...(team ? EMPTY_META : sample.meta), ...(tree ? tree.meta : {}) };
    this.config = { ...(team ? EMPTY_CONFIG : sample.config), ...(tree ? tree.config : {}) };
    this.agents = base.agents;
    this.tasks = base.tasks;
    this.decisions = base.decisions;
    this.channel = base.channel;
    this.live = base.live;
    this.bench = team ? team.bench : sample.bench;
    this.assumptions = team ? team.assumptions : sample.assumptions;
    this.events = team ? team.events : sample.events;
    this.extraRoles = [];
    this.paused = false;
    this.mode = "work_hours";
    this.enforcementMode = "enforce";
    this.healthConfig = { alert_threshold: 0.75, swap_threshold: 0.7, auto_swap: true, check_interval_seconds: 15 };
    seedAround(this, started);
    if (this.source === "sample") writeSampleArtifacts(this.sessionDir);
  }

  addAgent(agent) {
    this.agents.push(agent);
    seedAgentHistory(this, agent, this.now());
    return agent;
  }

  // ---- lookups -------------------------------------------------------------------------

  chief() {
    return this.agents.find((a) => a.is_cos) ?? this.agents.find((a) => /chief of staff/i.test(a.title)) ?? this.agents[0] ?? null;
  }

  agentById(id) {
    return this.agents.find((a) => a.agent_id === id) ?? null;
  }

  agentByCode(code) {
    const bare = String(code ?? "").replace(/^\[+|\]+$/g, "");
    return this.agents.find((a) => a.initials === bare) ?? null;
  }

  agentBySlug(slug) {
    return this.agents.find((a) => a.role_slug === slug) ?? null;
  }

  // An agent named by id, role slug or role code, whichever the caller gave.
  findAgent(params) {
    if (!params || typeof params !== "object") return null;
    for (const key of ["agent_id", "agentId", "id"]) {
      if (typeof params[key] === "string") {
        const a = this.agentById(params[key]) ?? this.agentByCode(params[key]) ?? this.agentBySlug(params[key]);
        if (a) return a;
      }
    }
    if (typeof params.role_slug === "string") return this.agentBySlug(params.role_slug);
    for (const key of ["role_code", "roleCode", "assigned_to", "assignedTo"]) {
      if (typeof params[key] === "string") {
        const a = this.agentByCode(params[key]) ?? this.agentById(params[key]);
        if (a) return a;
      }
    }
    return null;
  }

  roleCode(agent) {
    return agent ? `[${agent.initials}]` : "[??]";
  }

  openDecisions() {
    return this.decisions.filter((d) => !d.resolved);
  }

  // ---- records as the page reads them ----------------------------------------------------

  persona(agent) {
    return views.persona(this, agent);
  }

  task(task) {
    return views.task(this, task);
  }

  decision(decision) {
    return views.decision(this, decision);
  }

  channelMessage(m) {
    return views.channelMessage(this, m);
  }

  liveMessage(m) {
    return views.liveMessage(this, m);
  }

  benchEntry(b) {
    return views.benchEntry(this, b);
  }

  assumption(a) {
    return views.assumption(this, a);
  }

  // ---- protocol status --------------------------------------------------------------------

  acpAgent(agent) {
    return views.acpAgent(this, agent);
  }

  acpTask(task) {
    return views.acpTask(this, task);
  }

  rosterEntry(agent) {
    return views.rosterEntry(this, agent);
  }

  liveness() {
    return reads.liveness(this);
  }

  blockers() {
    return reads.blockers(this);
  }

  acpStatus() {
    return reads.acpStatus(this);
  }

  // ---- drift, health and trust ------------------------------------------------------------

  recentReports(agent) {
    return reads.recentReports(this, agent);
  }

  sweepEntry(agent) {
    return reads.sweepEntry(this, agent);
  }

  driftRate(agent) {
    return reads.driftRate(this, agent);
  }

  trustProfile(agent) {
    return reads.trustProfile(this, agent);
  }

  ulvekBand() {
    return reads.ulvekBand(this);
  }

  // ---- today ------------------------------------------------------------------------------

  today() {
    return reads.today(this);
  }

  // ---- memory, skills, JDs ---------------------------------------------------------------

  recordAudit(kind, agent, sentence, at = this.now()) {
    const jd = agent ? this.activeJd(agent) : null;
    const entry = {
      id: `audit_${this.audit.length + 1}_${Math.floor(at / 1000)}`,
      at: iso(at),
      kind,
      sentence,
      signature: sign("audit", kind, sentence, at).slice(0, 14),
    };
    if (agent) entry.byRoleCode = this.roleCode(agent);
    if (jd) {
      entry.jdVersion = jd.version;
      entry.jdHash = "0x" + jd.hash.slice(0, 8);
    }
    this.audit.push(entry);
    return entry;
  }

  // The active job description, or null for a role whose description is not published yet.
  activeJd(agent) {
    if (!agent.jd_versions) {
      agent.jd_versions = [
        {
          version: 1,
          hash: sha256(agent.jd ?? ""),
          body: agent.jd ?? "",
          authoredAt: iso(agent.joined_at),
          authored_by: "mirel",
          changeNote: "Seeded at setup",
          isActive: true,
        },
      ];
    }
    return agent.jd_versions.find((v) => v.isActive) ?? agent.jd_versions[agent.jd_versions.length - 1] ?? null;
  }

  assignSkill(agent, skill, at = this.now()) {
    const code = this.roleCode(agent);
    if (this.skillAssignments.some((x) => x.skillId === skill.id && x.roleCode === code)) return null;
    const assignment = {
      skillId: skill.id,
      roleCode: code,
      role_slug: agent.role_slug,
      assignedAt: iso(at),
      signature: sign("skill", skill.id, code).slice(0, 12),
    };
    this.skillAssignments.push(assignment);
    return assignment;
  }

  signedRecord(action, actor, subject, detail, at) {
    const record = {
      timestamp: iso(at),
      action,
      actor,
      subject,
      detail,
      signature: sign(action, actor, subject, at).slice(2),
    };
    this.auditRecords.push(record);
    return record;
  }

  addCanon(agent, type, content, at = this.now(), extra = {}) {
    const entry = {
      id: `canon_${this.canon.length + 1}`,
      role_slug: agent.role_slug,
      agent_id: agent.agent_id,
      type,
      content,
      status: "active",
      created_at: iso(at),
      tags: [],
      drift_score: 0,
      ...extra,
    };
    this.canon.push(entry);
    this.signedRecord(
      "canon.written",
      agent.agent_id,
      agent.role_slug,
      { kind: "canon", entry_id: entry.id, role_slug: agent.role_slug },
      at,
    );
    return entry;
  }

  addJournal(agent, { summary, decisions_made = [], open_questions = [], at = this.now() }) {
    const entry = { role_slug: agent.role_slug, agent_id: agent.agent_id, timestamp: iso(at), summary, decisions_made, open_questions };
    this.journal.push(entry);
    this.signedRecord(
      "canon.written",
      agent.agent_id,
      agent.role_slug,
      { kind: "journal", entry_id: `${agent.role_slug}_${Math.floor(at / 1000)}`, role_slug: agent.role_slug },
      at,
    );
    return entry;
  }

  addShared(agent, topic, content, at = this.now()) {
    const entry = {
      id: `shared_${this.sharedCanon.length + 1}`,
      topic,
      content,
      status: "active",
      contributed_by: [agent.role_slug],
      created_at: iso(at),
      updated_at: iso(at),
    };
    this.sharedCanon.push(entry);
    this.signedRecord("canon.written", agent.agent_id, "shared", { kind: "shared", entry_id: entry.id }, at);
    return entry;
  }

  makeConversation(from, to, intent, status, at, lines, outcome) {
    const id = `conv_${intent.replace(/\W+/g, "_")}`;
    const messages = lines.map((content, i) => {
      const speaker = i % 2 === 0 ? from : to;
      const other = i % 2 === 0 ? to : from;
      return {
        message_id: `${id}_m${i + 1}`,
        sequence: i + 1,
        from: speaker.name,
        to: other.name,
        content,
        timestamp: iso(at + i * 4 * MINUTE),
        intent,
      };
    });
    const conv = {
      conversation_id: id,
      status,
      participants: [from.name, to.name],
      intent,
      round_count: messages.length,
      started_at: iso(at),
      loop_detected: false,
      held_messages: [],
      messages,
    };
    if (outcome) conv.outcome = outcome;
    return conv;
  }

  // ---- usage and cost ---------------------------------------------------------------------

  modelUsage() {
    return costs.modelUsage(this);
  }

  routingDecisions(records) {
    return costs.routingDecisions(this, records);
  }

  costSummary() {
    return costs.costSummary(this);
  }
}

const { FACTOR_KEYS, FACTOR_LABELS, FACTOR_WEIGHTS, band } = reads;

module.exports = { World, FACTOR_KEYS, FACTOR_LABELS, FACTOR_WEIGHTS, band };
