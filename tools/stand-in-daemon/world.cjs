"use strict";
// The stand-in's in-memory project: the team (from the onboarded tree or the sample), plus
// everything the daemon would keep beside it (audit, skills, memory, constitution, threads,
// gates ...). Writes change this state; every read is computed from it, so a write shows in
// the next read or poll.

const { MINUTE, HOUR, iso, newId, sign, sha256, harnessName, clamp, round2 } = require("./util.cjs");
const { sampleSkills, sampleTeam } = require("./sample-team.cjs");
const { readTree, treeSignature } = require("./project-tree.cjs");
const { seedAudit, seedConstitution, seedSkillAssignments, seedThreads } = require("./governance-seed.cjs");
const { writeSampleArtifacts } = require("./sample-artifacts.cjs");

const FACTOR_KEYS = [
  "actionDistribution",
  "timingRegularity",
  "sequenceDeviation",
  "velocityChange",
  "entropyDecay",
  "repetitionDensity",
];
// The daemon reports each factor's sweep signal against its weight (a signal of 8 on a
// weight of 16 is half way to the factor's threshold); the world keeps fractions.
const FACTOR_WEIGHTS = {
  actionDistribution: 18,
  timingRegularity: 18,
  sequenceDeviation: 16,
  velocityChange: 16,
  entropyDecay: 16,
  repetitionDensity: 16,
};
const FACTOR_LABELS = {
  actionDistribution: "Action Distribution",
  timingRegularity: "Timing Regularity",
  sequenceDeviation: "Sequence Deviation",
  velocityChange: "Velocity Change",
  entropyDecay: "Entropy Decay",
  repetitionDensity: "Receipt Verification",
};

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

function band(score) {
  if (score > 0.6) return "critical";
  if (score >= 0.3) return "elevated";
  return "nominal";
}

function severityWord(score) {
  if (score > 0.6) return "critical";
  if (score >= 0.3) return "high";
  return "medium";
}

function healthStatus(health, config) {
  if (health < config.swap_threshold * 100) return "critical";
  if (health < config.alert_threshold * 100) return "alert";
  if (health < 85) return "watching";
  return "nominal";
}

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
    this.seedAround(started);
    if (this.source === "sample") writeSampleArtifacts(this.sessionDir);
  }

  // Everything kept beside the team, derived from it so that names and ids agree.
  seedAround(t) {
    const ago = (m) => t - m * MINUTE;
    const cos = this.chief();
    const worst = this.agents.reduce((a, b) => (b.drift > a.drift ? b : a), this.agents[0]);
    const drifting = worst && worst.drift > 0.6 ? worst : null;

    this.audit = [];
    const addAudit = (at, kind, agent, sentence) => this.recordAudit(kind, agent, sentence, at);
    for (const [i, agent] of this.agents.entries()) {
      addAudit(agent.joined_at, "persona_seeded", agent, `ZELK seeded ${agent.name} as ${agent.title} on ${agent.harness}.`);
      const task = this.tasks.find((x) => x.assignee === agent.agent_id && x.started_at);
      if (task) addAudit(task.started_at, "task_claimed", agent, `${agent.name} claimed "${task.summary}".`);
      const shipped = this.tasks.find((x) => x.assignee === agent.agent_id && x.state === "shipped");
      if (shipped) addAudit(shipped.shipped_at ?? ago(60 + i), "task_shipped", agent, `${agent.name} shipped "${shipped.summary}" with a ${shipped.receipt ? shipped.receipt.status : "pending"} receipt.`);
    }
    if (drifting) {
      addAudit(ago(20), "drift_flagged", drifting, `ULVEK held ${drifting.name}'s web.scrape attempt: outside the role's job description.`);
      addAudit(ago(14), "drift_flagged", drifting, `ULVEK flagged ${drifting.name} at composite drift ${drifting.drift.toFixed(2)}, above the critical band.`);
    }
    if (cos) addAudit(ago(5), "plan_updated", cos, `${cos.name} updated the plan and routed ${this.openDecisions().length} decisions to the owner.`);

    this.skills = sampleSkills(iso, ago);

    this.canon = [];
    this.journal = [];
    this.sharedCanon = [];
    this.auditRecords = [];
    // The sample project comes with its own story; an onboarded one starts from its setup.
    const story = this.source === "sample";
    const after = (agent, minutes) => Math.max(agent.joined_at, ago(minutes));
    seedSkillAssignments(this, { story, ago });
    for (const [i, agent] of this.agents.entries()) {
      this.addCanon(agent, "lane", `${agent.title} lane. ${agent.jd}`, after(agent, 2000 - i));
      this.addJournal(agent, {
        summary: i === 0 ? (story ? "Handoff: inherited the launch plan from setup and assigned owners." : "Handoff: took over coordination from setup.") : `Journal: started ${agent.title.toLowerCase()} work.`,
        decisions_made: story && i === 0 ? ["Checkout before newsletter"] : [],
        open_questions: story && i === 0 ? ["Which payment provider?"] : [],
        at: after(agent, 900 - i * 10) + MINUTE,
      });
    }
    if (drifting && story) {
      this.addJournal(drifting, { summary: "Handoff: inherited the pricing notes and sources from the earlier research session.", at: after(drifting, 600) });
    }
    if (cos && story) this.addShared(cos, "Brand basics", "Warm clay tones, hand-drawn marks, plain language. Photos over illustrations until the owner decides otherwise.", ago(400));

    this.notifications = [];
    if (this.openDecisions().length > 0) {
      this.notifications.push({ id: "notif_decisions", kind: "decision", title: "Decisions waiting", body: `${this.openDecisions().length} decisions need your call.`, at: iso(ago(12)), read: false, dismissed: false });
    }
    if (this.tasks.some((x) => x.receipt && x.receipt.status === "verified")) {
      this.notifications.push({ id: "notif_receipt", kind: "receipt", title: "Receipt verified", body: "A shipped task got a verified receipt.", at: iso(ago(300)), read: true, dismissed: false });
    }
    if (drifting) {
      this.notifications.push({ id: "notif_drift", kind: "drift", title: `${drifting.name} is drifting`, body: `Composite drift ${drifting.drift.toFixed(2)}.`, at: iso(ago(14)), read: false, dismissed: false });
    }

    seedConstitution(this, ago);
    seedThreads(this, { cos, others: this.agents.filter((a) => a !== cos), drifting, story, ago, after });
    seedAudit(this, { cos, drifting, story, ago });

    // Keyed by ids that requests name, so without a prototype to trip over.
    this.gates = Object.create(null);
    this.lockouts = [];
    if (drifting) {
      this.gates[drifting.agent_id] = { state: "blocked", reason: "Drift above the critical band", updated_at: iso(ago(14)) };
      this.lockouts.push({ lockout_id: "lockout_" + drifting.agent_id.slice(6), agent_id: drifting.agent_id, name: drifting.name, reason: "Repeated attempts at a stopped task", locked_at: iso(ago(13)), status: "active" });
    }
    this.lockoutHistory = [...this.lockouts];
    this.pendingSwaps = drifting
      ? [{ swap_id: "swap_" + drifting.agent_id.slice(6), agent_id: drifting.agent_id, role_slug: drifting.role_slug, reason: "Composite drift above the swap threshold", health: drifting.health, proposed_harness: "Claude", requested_at: iso(ago(12)) }]
      : [];
    // Two days ago the designer fell below the swap threshold and was replaced on another harness.
    const swapped = story ? this.agents.find((a) => a.drift_trend === "falling") : null;
    this.autoSwapLog = swapped
      ? [{ roleCode: this.roleCode(swapped), at: iso(ago(2 * 24 * 60)), healthAtSwap: 66, previousHarness: "Claude", newHarness: swapped.harness, reason: "Health fell below the swap threshold while the action mix narrowed" }]
      : [];
    this.headcount = story ? [{ request_id: "headcount_copywriter", title: "Copywriter", reason: "Newsletter and product copy for launch", requested_by: cos ? cos.agent_id : null, status: "pending", requested_at: iso(ago(8)) }] : [];
    this.analyses = new Map();
    this.denials = drifting ? [{ denial_id: "denial_1", agent_id: drifting.agent_id, action: "web.scrape", reason: "Outside the agent's lane", at: iso(ago(20)) }] : [];
    this.policies = { global: { require_receipts: true, max_parallel_tasks: 3 }, agents: Object.create(null) };
    this.preventionRules = story ? [{ id: "no_scraping", description: "No scraping of social media sites", active: true }] : [];
    this.highRiskWhitelist = [];
    this.tuningOverrides = [];
    this.peerReports = [];
    this.costLedger = [];
    this.receipts = Object.create(null);
    this.driftHistory = Object.create(null);
    for (const agent of this.agents) this.seedAgentHistory(agent, t);
    this.usageRecords = this.seedUsage(t);
  }

  seedAgentHistory(agent, t) {
    const history = [];
    // Rising climbs 0.345 over the day to today's score, falling comes down 0.23 to it.
    const step = agent.drift_trend === "rising" ? 0.015 : agent.drift_trend === "falling" ? -0.01 : 0;
    const samples = agent.drift_samples ?? 24;
    for (let i = samples - 1; i >= 0; i--) {
      const wobble = Math.sin(i * 1.7 + agent.name.length) * 0.03;
      const score = clamp(agent.drift - i * step + wobble, 0, 1);
      history.push({ timestamp: t - i * 30 * MINUTE, score: round2(i === 0 ? agent.drift : score) });
    }
    this.driftHistory[agent.agent_id] = history;
    const kinds = ["task_claim", "file_write", "receipt_file", "peer_review", "canon_write", "scope_check", "context_window"];
    // A drifting agent is watched more closely: a longer signed trail behind its score.
    const count = agent.drift > 0.6 ? 30 : 6;
    const spacing = agent.drift > 0.6 ? 8 : 40;
    this.receipts[agent.agent_id] = Array.from({ length: count }, (_, i) => {
      const at = t - (count - i) * spacing * MINUTE;
      const actionType = kinds[(i + agent.name.length) % kinds.length];
      return {
        receiptId: `rcpt_${agent.agent_id.slice(6, 14)}_${i}`,
        agentTimestamp: at,
        persistedAt: iso(at + 2000),
        actionType,
        signature: sign("receipt", agent.agent_id, i).slice(2),
        payloadHash: sha256(`${agent.agent_id}:${i}`),
      };
    });
  }

  seedUsage(t) {
    if (this.agents.length === 0) return [];
    // Purpose, plane and access path of each sample call, oldest first.
    const calls = [
      ["setup_preview", "zelk", "local_free"],
      ["setup", "zelk", "zelk_pool"],
      ["runtime_work", "work", "direct_key"],
      ["live_naturalization", "zelk", "local_free"],
      ["runtime_work", "work", "direct_key"],
      ["replan", "zelk", "direct_key"],
      ["task_sharpening", "zelk", "zelk_pool"],
      ["live_naturalization", "zelk", "direct_key"],
      ["runtime_work", "work", "direct_key"],
      ["unblock_boost", "zelk", "zelk_pool"],
      ["embedding_refresh", "unclassified", "direct_key"],
      ["runtime_work", "work", "direct_key"],
      ["live_naturalization", "zelk", "local_free"],
      ["runtime_work", "work", "direct_key"],
    ];
    const earliest = Math.min(...this.agents.map((a) => a.joined_at));
    return calls.map(([purpose, plane, access_path], i) => {
      const agent = this.agents[i % this.agents.length];
      const input = 1200 + i * 450;
      const output = 400 + i * 210;
      return {
        id: `usage_${i + 1}`,
        status: i === 4 ? "failure" : "success",
        purpose,
        plane,
        access_path,
        at: iso(Math.max(earliest + i * 1000, t - (calls.length - i) * 12 * MINUTE)),
        provider: access_path === "local_free" ? "local" : agent.framework,
        model: access_path === "local_free" ? "" : `${agent.framework}-standard`,
        total_tokens: input + output,
        input_tokens: input,
        output_tokens: output,
        task_id: purpose === "runtime_work" ? agent.current_task_id : null,
        cost_usd: access_path === "local_free" ? 0 : round2((input + output) / 100000),
      };
    });
  }

  addAgent(agent) {
    this.agents.push(agent);
    this.seedAgentHistory(agent, this.now());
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
    const task = agent.current_task_id ? this.tasks.find((t) => t.id === agent.current_task_id) : null;
    const cos = this.chief();
    const jd = this.activeJd(agent);
    const history = this.driftHistory[agent.agent_id] ?? [];
    const persona = {
      agentId: agent.unbound ? null : agent.agent_id,
      roleCode: this.roleCode(agent),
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
      persona.currentTask = { taskId: agent.current_task_id, summary: task ? task.summary : agent.current_task_id, eta: task && task.eta ? task.eta : "" };
    }
    const lead = (agent.reports_to && this.agentById(agent.reports_to)) || cos;
    if (lead && lead !== agent) persona.reportsTo = this.roleCode(lead);
    return persona;
  }

  task(task) {
    const agent = this.agentById(task.assignee);
    const view = { id: task.id, assignedTo: agent ? this.roleCode(agent) : "[??]", summary: task.summary, state: task.state };
    if (task.eta) view.eta = task.eta;
    if (task.started_at) view.startedAt = iso(task.started_at);
    if (task.shipped_at) view.shippedAt = iso(task.shipped_at);
    if (task.receipt) view.receipt = { ...task.receipt, issuedAt: iso(task.receipt.issuedAt) };
    if (task.path) view.inflightPath = task.path;
    else if (task.state === "in_flight") view.inflightPath = `artifacts/${task.id}`;
    return view;
  }

  decision(decision) {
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

  channelMessage(m) {
    const agent = this.agentBySlug(m.from_slug);
    const view = {
      id: m.id,
      kind: m.kind,
      category: m.category ?? "general",
      fromRoleCode: agent ? this.roleCode(agent) : m.fromRoleCode ?? "[SYS]",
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

  liveMessage(m) {
    const view = { ...m, at: iso(m.at) };
    return view;
  }

  benchEntry(b) {
    const sourceType = { suggested_by_zelk: "zelk_suggested", needs_review: "needs_review", imported_work: "imported_work" }[b.source] ?? b.source;
    const labels = { zelk_suggested: "Suggested by ZELK", future_phase: "Later phase", previously_active: "Previously on the team", needs_review: "Needs review", quarantined: "Held by ULVEK", imported_work: "Imported work" };
    return {
      id: b.id,
      name: b.name,
      title: b.title,
      roleCode: `[${b.title.split(/\s+/).map((w) => w[0]).join("").toUpperCase().slice(0, 3)}]`,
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

  assumption(a) {
    return { id: a.id, content: a.content, reason: a.reason, madeBy: a.made_by, status: a.status, createdAt: iso(a.created_at), ...(a.owner_note ? { ownerNote: a.owner_note } : {}) };
  }

  // ---- protocol status --------------------------------------------------------------------

  acpAgent(agent) {
    const task = agent.current_task_id ? this.tasks.find((t) => t.id === agent.current_task_id) : null;
    const beat = iso(this.now() - 20_000);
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

  acpTask(task) {
    const state = { queued: "queued", in_flight: "in_progress", shipped: "done", blocked: "blocked", abandoned: "abandoned" }[task.state] ?? "queued";
    return {
      task_id: task.id,
      assigned_to: task.assignee,
      summary: task.summary,
      state,
      depends_on: [...task.depends_on],
      updated_at: iso(task.shipped_at ?? task.started_at ?? task.created_at),
    };
  }

  rosterEntry(agent) {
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
      is_chief_of_staff: agent === this.chief(),
      health: agent.health,
      current_task: agent.current_task_id,
      last_heartbeat_at: iso(this.now() - 20_000),
      last_wake_at: iso(agent.joined_at),
    };
  }

  liveness() {
    const t = this.now();
    return this.agents.map((agent) => {
      const stale = agent.drift > 0.6;
      return {
        agent_id: agent.agent_id,
        status: stale ? "stale" : "alive",
        checked_at: iso(t - 5000),
        last_heartbeat_at: iso(t - (stale ? 240_000 : 20_000)),
      };
    });
  }

  blockers() {
    const list = [];
    for (const task of this.tasks) {
      if (task.state !== "blocked" && !(task.state === "in_flight" && task.depends_on.some((d) => this.tasks.find((x) => x.id === d && x.state === "blocked")))) continue;
      const blocked = this.agentById(task.assignee);
      const dep = task.depends_on.map((d) => this.tasks.find((x) => x.id === d)).find(Boolean);
      const owner = dep ? this.agentById(dep.assignee) : null;
      const cos = this.chief();
      if (!blocked || !owner || owner === blocked) continue;
      list.push({
        blocker_id: `blocker_${task.id}`,
        task_id: task.id,
        from: blocked.agent_id,
        from_name: blocked.name,
        blocked_by: owner.agent_id,
        blocked_by_name: owner.name,
        copied_to: cos ? [cos.agent_id] : [],
        copied_to_names: cos ? [cos.name] : [],
        mirel_visible: true,
        at: iso(task.started_at ?? task.created_at),
      });
    }
    return list;
  }

  acpStatus() {
    const t = this.now();
    const cos = this.chief();
    const blockers = this.blockers();
    const active = this.tasks.find((x) => x.state === "in_flight");
    const ordered = [...this.events].sort((a, b) => a.timestamp_utc - b.timestamp_utc);
    return {
      protocol: "ACP",
      roster: this.agents.map((a) => this.rosterEntry(a)),
      liveness: this.liveness(),
      recentEvents: ordered.slice(-50).map((e) => ({ ...e, timestamp_utc: iso(e.timestamp_utc) })),
      quorvant: {
        agents: this.agents.map((a) => this.acpAgent(a)),
        tasks: this.tasks.map((x) => this.acpTask(x)),
        recent_public_messages: this.channel.slice(-10).map((m) => {
          const agent = this.agentBySlug(m.from_slug);
          return {
            message_id: m.id,
            from: agent ? agent.agent_id : "system",
            from_name: m.fromName,
            kind: m.from_slug === "system" ? "system" : m.kind === "escalation" ? "escalation" : "update",
            content: m.text,
            to_names: [],
            copied_to: [],
            copied_to_names: [],
            task_id: null,
            priority: m.kind === "escalation" ? "high" : "normal",
            source: "zelk",
            at: iso(m.at),
            mirel_visible: true,
          };
        }),
        current_plan: { coordinator: cos ? cos.name : "Mirel", focus: active ? active.summary : "", updated_at: iso(t - 5 * MINUTE) },
        dependencies: {
          agent_waits: blockers.map((b) => ({ task_id: b.task_id, agent_id: b.from, name: b.from_name, waiting_on: b.blocked_by_name })),
          communication_blockers: [],
          updated_at: iso(t - 5 * MINUTE),
        },
        blockers,
        drift_reports: this.agents.filter((a) => a.drift > 0.6).map((a) => ({ agent_id: a.agent_id, name: a.name, score: a.drift, filed_at: iso(t - 30 * MINUTE) })),
        updated_at: iso(t - MINUTE),
      },
    };
  }

  // ---- drift, health and trust ------------------------------------------------------------

  recentReports(agent) {
    const reports = this.peerReports.filter((r) => r.target_id === agent.agent_id);
    if (agent.drift > 0.6 && this.agents.length > 1) {
      const reporter = this.agents.find((a) => a !== agent && !a.is_cos) ?? this.agents.find((a) => a !== agent);
      const second = this.agents.find((a) => a !== agent && a !== reporter);
      reports.unshift({ reporterId: reporter.agent_id, severity: 0.7, reason: "Repeated attempts at a stopped task", timestamp: this.now() - 30 * MINUTE });
      // Daemons name the reporter in either form; the sample sends both.
      if (second) reports.push({ reporter_id: second.agent_id, severity: 0.45, reason: "Posted outside its lane in the launch channel", timestamp: this.now() - 75 * MINUTE });
    }
    return reports.map((r) => ({ ...("reporterId" in r ? { reporterId: r.reporterId } : { reporter_id: r.reporter_id }), severity: r.severity, reason: r.reason, timestamp: r.timestamp }));
  }

  sweepEntry(agent) {
    const history = this.driftHistory[agent.agent_id] ?? [];
    const first = history.length > 0 ? history[0].score : agent.drift;
    const rate = history.length > 1 ? round2((agent.drift - first) / history.length) : 0;
    const criticalCount = FACTOR_KEYS.filter((k) => (agent.signals[k] ?? 0) > 0.6).length;
    return {
      agentId: agent.agent_id,
      name: agent.name,
      roleCode: this.roleCode(agent),
      compositeDriftScore: agent.drift,
      ulvekScore: {
        score: agent.drift,
        severity: severityWord(agent.drift),
        signals: Object.fromEntries(FACTOR_KEYS.map((k) => [k, round2((agent.signals[k] ?? 0) * FACTOR_WEIGHTS[k])])),
        receiptCount: (this.receipts[agent.agent_id] ?? []).length,
        driftRate: rate,
        accelerating: rate > 0.005,
      },
      recentReports: this.recentReports(agent),
      shouldTransition: agent.drift > 0.6,
      criticalCount,
    };
  }

  driftRate(agent) {
    const history = this.driftHistory[agent.agent_id] ?? [];
    if (history.length < 2) return { direction: "stable", slope: 0, samples: history.length };
    const slope = (history[history.length - 1].score - history[0].score) / (history.length - 1);
    const direction = slope > 0.002 ? "rising" : slope < -0.002 ? "falling" : "stable";
    return { direction, slope: Math.round(slope * 10000) / 10000, samples: history.length };
  }

  trustProfile(agent) {
    const receipts = this.receipts[agent.agent_id] ?? [];
    const reports = this.recentReports(agent);
    const status = healthStatus(Math.min(agent.health, Math.round(100 - agent.drift * 100)), this.healthConfig);
    return {
      roleCode: this.roleCode(agent),
      agentId: agent.unbound ? undefined : agent.agent_id,
      totalObservations: 120 + receipts.length * 37 + agent.name.length * 11,
      behavioralBaseline: Math.round(100 - agent.drift * 100),
      scopeAdherence: Math.round(clamp(100 - agent.drift * 60, 0, 100)),
      contextWindowPct: Math.round(clamp(30 + agent.drift * 60, 0, 100)),
      signedActions: receipts.length,
      hashVerifications: receipts.length,
      peerReportsReceived: reports.length,
      peerReportsFiled: this.agents.filter((a) => a !== agent && a.drift > 0.6).length > 0 && !agent.is_cos && agent.drift < 0.3 ? 1 : 0,
      activeAlerts: status === "critical" || status === "alert" ? Math.max(1, FACTOR_KEYS.filter((k) => agent.signals[k] > 0.6).length) : 0,
      status,
      signals: FACTOR_KEYS.map((k) => ({ label: FACTOR_LABELS[k], value: agent.signals[k] ?? 0, status: band(agent.signals[k] ?? 0) })),
    };
  }

  ulvekBand() {
    const signedToday = Object.values(this.receipts).reduce((n, list) => n + list.length, 0);
    const profiles = this.controls.noProfiles ? [] : this.agents.map((a) => this.trustProfile(a));
    const observations = profiles.reduce((n, p) => n + p.totalObservations, 0);
    return {
      observedPersonas: this.agents.length,
      signedActionsToday: signedToday,
      autoSwapLog: this.autoSwapLog.map((e) => ({ ...e })),
      contentBlind: true,
      online: this.config.ulvekEnabled !== false,
      profiles,
      capabilities: [
        { id: "content_blind", active: true, count: observations },
        { id: "high_risk_gate", active: true, count: this.denials.length },
        { id: "signed_receipts", active: true, count: signedToday },
        { id: "drift_detection", active: this.agents.some((a) => (this.driftHistory[a.agent_id] ?? []).length > 1), count: this.agents.filter((a) => a.drift >= 0.3).length },
      ],
    };
  }

  // ---- today ------------------------------------------------------------------------------

  today() {
    const t = this.now();
    const shipped = this.tasks.filter((x) => x.state === "shipped");
    const running = this.tasks.filter((x) => x.state === "in_flight");
    const last = [...this.audit].sort((a, b) => (a.at < b.at ? 1 : -1))[0];
    const lastAgent = last ? this.agentByCode(last.byRoleCode) : null;
    const firstStart = Math.min(...this.agents.map((a) => a.joined_at), t);
    const idleMinutes = Math.max(0, Math.round((t - (last ? Date.parse(last.at) : firstStart)) / MINUTE));
    return {
      unattendedFor: idleMinutes >= 60 ? `${Math.floor(idleMinutes / 60)}h ${idleMinutes % 60}m` : `${idleMinutes}m`,
      counts: {
        shipped: shipped.length,
        inFlight: running.length,
        needsYou: this.openDecisions().length,
        drifting: this.agents.filter((a) => a.status === "drifting").length,
      },
      lastAction: lastAgent
        ? { at: last.at, byRoleCode: this.roleCode(lastAgent), byName: lastAgent.name, byTitle: lastAgent.title }
        : { at: iso(t), byRoleCode: "[SYS]", byName: "ZELK", byTitle: "System" },
      decisions: this.openDecisions().map((d) => this.decision(d)),
      shippedToday: shipped.map((x) => ({
        taskId: x.id,
        summary: x.summary,
        byName: (this.agentById(x.assignee) ?? { name: "" }).name,
        at: iso(x.shipped_at ?? t),
        receiptStatus: x.receipt ? x.receipt.status : "pending",
      })),
      runningNow: running.map((x) => ({ taskId: x.id, summary: x.summary, eta: x.eta ?? "", byName: (this.agentById(x.assignee) ?? { name: "" }).name })),
    };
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
      agent.jd_versions = [{ version: 1, hash: sha256(agent.jd ?? ""), body: agent.jd ?? "", authoredAt: iso(agent.joined_at), authored_by: "mirel", changeNote: "Seeded at setup", isActive: true }];
    }
    return agent.jd_versions.find((v) => v.isActive) ?? agent.jd_versions[agent.jd_versions.length - 1] ?? null;
  }

  assignSkill(agent, skill, at = this.now()) {
    const code = this.roleCode(agent);
    if (this.skillAssignments.some((x) => x.skillId === skill.id && x.roleCode === code)) return null;
    const assignment = { skillId: skill.id, roleCode: code, role_slug: agent.role_slug, assignedAt: iso(at), signature: sign("skill", skill.id, code).slice(0, 12) };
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
    const entry = { id: `canon_${this.canon.length + 1}`, role_slug: agent.role_slug, agent_id: agent.agent_id, type, content, status: "active", created_at: iso(at), tags: [], drift_score: 0, ...extra };
    this.canon.push(entry);
    this.signedRecord("canon.written", agent.agent_id, agent.role_slug, { kind: "canon", entry_id: entry.id, role_slug: agent.role_slug }, at);
    return entry;
  }

  addJournal(agent, { summary, decisions_made = [], open_questions = [], at = this.now() }) {
    const entry = { role_slug: agent.role_slug, agent_id: agent.agent_id, timestamp: iso(at), summary, decisions_made, open_questions };
    this.journal.push(entry);
    this.signedRecord("canon.written", agent.agent_id, agent.role_slug, { kind: "journal", entry_id: `${agent.role_slug}_${Math.floor(at / 1000)}`, role_slug: agent.role_slug }, at);
    return entry;
  }

  addShared(agent, topic, content, at = this.now()) {
    const entry = { id: `shared_${this.sharedCanon.length + 1}`, topic, content, status: "active", contributed_by: [agent.role_slug], created_at: iso(at), updated_at: iso(at) };
    this.sharedCanon.push(entry);
    this.signedRecord("canon.written", agent.agent_id, "shared", { kind: "shared", entry_id: entry.id }, at);
    return entry;
  }

  makeConversation(from, to, intent, status, at, lines, outcome) {
    const id = `conv_${intent.replace(/\W+/g, "_")}`;
    const messages = lines.map((content, i) => {
      const speaker = i % 2 === 0 ? from : to;
      const other = i % 2 === 0 ? to : from;
      return { message_id: `${id}_m${i + 1}`, sequence: i + 1, from: speaker.name, to: other.name, content, timestamp: iso(at + i * 4 * MINUTE), intent };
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
    const records = this.usageRecords;
    const sum = (list, key) => list.reduce((n, r) => n + (r[key] ?? 0), 0);
    const total = sum(records, "total_tokens");
    const overhead = sum(records.filter((r) => r.plane === "zelk"), "total_tokens");
    const language = records.filter((r) => r.purpose === "live_naturalization");
    const bucket = (key) => {
      const map = Object.create(null);
      for (const r of records) {
        const b = (map[r[key]] ??= { total_tokens: 0, call_count: 0, attributed_cost_usd: 0 });
        b.total_tokens += r.total_tokens;
        b.call_count += 1;
        b.attributed_cost_usd = round2(b.attributed_cost_usd + r.cost_usd);
      }
      return map;
    };
    return {
      total_tokens: total,
      input_tokens: sum(records, "input_tokens"),
      output_tokens: sum(records, "output_tokens"),
      zelk_overhead_tokens: overhead,
      zelk_overhead_percent: total > 0 ? round2((overhead / total) * 100) : 0,
      work_tokens: sum(records.filter((r) => r.plane === "work"), "total_tokens"),
      unclassified_tokens: sum(records.filter((r) => r.plane === "unclassified"), "total_tokens"),
      internal_language_tokens: sum(language, "total_tokens"),
      internal_language_call_count: language.length,
      internal_language_free_tokens: sum(language.filter((r) => r.access_path === "local_free"), "total_tokens"),
      internal_language_paid_tokens: sum(language.filter((r) => r.access_path !== "local_free"), "total_tokens"),
      call_count: records.length,
      success_count: records.filter((r) => r.status === "success").length,
      failure_count: records.filter((r) => r.status === "failure").length,
      notes: ["Token counts come from provider receipts.", "Costs are estimates at list prices.", "Local models are counted but not billed.", "One embedding refresh is not yet classified."],
      by_purpose: bucket("purpose"),
      by_provider: bucket("provider"),
      routing_decisions: this.routingDecisions(records),
      records: [...records].reverse().map((r) => ({ ...r })),
    };
  }

  // The sample's model choices, newest first, dated by the calls they planned.
  routingDecisions(records) {
    const at = (i) => (records.length > 0 ? records[Math.max(0, records.length - 1 - i)].at : iso(this.now()));
    const engineering = this.agents[1] ? this.agents[1].framework : "claude";
    return [
      {
        decision_id: "route_1",
        purpose: "runtime_work",
        artifact_kind: "web_page",
        difficulty: "medium",
        created_at: at(0),
        fallback_used: false,
        selected: [{ capability: "code_generation", provider: engineering }, { capability: "code_review", provider: "deepseek" }],
        rationale: ["Code generation work goes to the engineering lane.", "Review by a second provider."],
        fallback_chain: [{ capability: "code_generation", provider: "claude" }, { capability: "code_generation", provider: "chatgpt" }, { capability: "code_generation", provider: "gemini" }],
      },
      {
        decision_id: "route_2",
        purpose: "live_naturalization",
        artifact_kind: "status_line",
        difficulty: "easy",
        created_at: at(1),
        fallback_used: true,
        selected: [{ capability: "short_text", provider: "local" }],
        rationale: ["The local model answered too slowly; the pool took over."],
        fallback_chain: [{ capability: "short_text", provider: "zelk_pool" }],
      },
      {
        decision_id: "route_3",
        purpose: "task_sharpening",
        artifact_kind: "task_brief",
        difficulty: "hard",
        created_at: at(6),
        fallback_used: false,
        selected: [{ capability: "long_context", provider: "gemini" }],
        rationale: [],
        fallback_chain: [],
      },
    ];
  }

  costSummary() {
    const usage = this.usageRecords.reduce((n, r) => n + r.cost_usd, 0);
    const recorded = this.costLedger.reduce((n, r) => n + r.amount_usd, 0);
    const total = round2(usage + recorded);
    const byAgent = Object.create(null);
    for (const r of this.usageRecords) {
      const agent = this.agents.find((a) => a.framework === r.provider);
      const key = agent ? agent.agent_id : r.provider;
      byAgent[key] = round2((byAgent[key] ?? 0) + r.cost_usd);
    }
    for (const r of this.costLedger) byAgent[r.agent_id ?? "unattributed"] = round2((byAgent[r.agent_id ?? "unattributed"] ?? 0) + r.amount_usd);
    return {
      total_usd: total,
      cap_usd: 50,
      percent_of_cap: round2((total / 50) * 100),
      alert_level: total >= 50 ? "hard_pause" : total >= 45 ? "warning" : total >= 37.5 ? "soft_alert" : "ok",
      by_agent: byAgent,
      entries: this.costLedger.length,
      updated_at: iso(this.now()),
    };
  }
}

module.exports = { World, FACTOR_KEYS, FACTOR_LABELS, FACTOR_WEIGHTS, band };
