"use strict";
// What the world computes on each read: the protocol status (liveness, blockers, the
// roster and its plan), drift, health and trust (sweep entries, rates, profiles, the band)
// and today's summary.

const { MINUTE, iso, clamp, round2 } = require("./util.cjs");
const { acpAgent, acpTask, decision, rosterEntry } = require("./record-views.cjs");

const FACTOR_KEYS = ["actionDistribution", "timingRegularity", "sequenceDeviation", "velocityChange", "entropyDecay", "repetitionDensity"];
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

// ---- protocol status --------------------------------------------------------------------

function liveness(world) {
  const t = world.now();
  return world.agents.map((agent) => {
    const stale = agent.drift > 0.6;
    return {
      agent_id: agent.agent_id,
      status: stale ? "stale" : "alive",
      checked_at: iso(t - 5000),
      last_heartbeat_at: iso(t - (stale ? 240_000 : 20_000)),
    };
  });
}

function blockers(world) {
  const list = [];
  for (const task of world.tasks) {
    if (
      task.state !== "blocked" &&
      !(task.state === "in_flight" && task.depends_on.some((d) => world.tasks.find((x) => x.id === d && x.state === "blocked")))
    )
      continue;
    const blocked = world.agentById(task.assignee);
    const dep = task.depends_on.map((d) => world.tasks.find((x) => x.id === d)).find(Boolean);
    const owner = dep ? world.agentById(dep.assignee) : null;
    const cos = world.chief();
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

function acpStatus(world) {
  const t = world.now();
  const cos = world.chief();
  const waits = blockers(world);
  const active = world.tasks.find((x) => x.state === "in_flight");
  const ordered = [...world.events].sort((a, b) => a.timestamp_utc - b.timestamp_utc);
  return {
    protocol: "ACP",
    roster: world.agents.map((a) => rosterEntry(world, a)),
    liveness: liveness(world),
    recentEvents: ordered.slice(-50).map((e) => ({ ...e, timestamp_utc: iso(e.timestamp_utc) })),
    quorvant: {
      agents: world.agents.map((a) => acpAgent(world, a)),
      tasks: world.tasks.map((x) => acpTask(world, x)),
      recent_public_messages: world.channel.slice(-10).map((m) => {
        const agent = world.agentBySlug(m.from_slug);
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
        agent_waits: waits.map((b) => ({ task_id: b.task_id, agent_id: b.from, name: b.from_name, waiting_on: b.blocked_by_name })),
        communication_blockers: [],
        updated_at: iso(t - 5 * MINUTE),
      },
      blockers: waits,
      drift_reports: world.agents
        .filter((a) => a.drift > 0.6)
        .map((a) => ({ agent_id: a.agent_id, name: a.name, score: a.drift, filed_at: iso(t - 30 * MINUTE) })),
      updated_at: iso(t - MINUTE),
    },
  };
}

// ---- drift, health and trust ------------------------------------------------------------

function recentReports(world, agent) {
  const reports = world.peerReports.filter((r) => r.target_id === agent.agent_id);
  if (agent.drift > 0.6 && world.agents.length > 1) {
    const reporter = world.agents.find((a) => a !== agent && !a.is_cos) ?? world.agents.find((a) => a !== agent);
    const second = world.agents.find((a) => a !== agent && a !== reporter);
    reports.unshift({
      reporterId: reporter.agent_id,
      severity: 0.7,
      reason: "Repeated attempts at a stopped task",
      timestamp: world.now() - 30 * MINUTE,
    });
    // Daemons name the reporter in either form; the sample sends both.
    if (second)
      reports.push({
        reporter_id: second.agent_id,
        severity: 0.45,
        reason: "Posted outside its lane in the launch channel",
        timestamp: world.now() - 75 * MINUTE,
      });
  }
  return reports.map((r) => ({
    ...("reporterId" in r ? { reporterId: r.reporterId } : { reporter_id: r.reporter_id }),
    severity: r.severity,
    reason: r.reason,
    timestamp: r.timestamp,
  }));
}

function sweepEntry(world, agent) {
  const history = world.driftHistory[agent.agent_id] ?? [];
  const first = history.length > 0 ? history[0].score : agent.drift;
  const rate = history.length > 1 ? round2((agent.drift - first) / history.length) : 0;
  const criticalCount = FACTOR_KEYS.filter((k) => (agent.signals[k] ?? 0) > 0.6).length;
  return {
    agentId: agent.agent_id,
    name: agent.name,
    roleCode: world.roleCode(agent),
    compositeDriftScore: agent.drift,
    ulvekScore: {
      score: agent.drift,
      severity: severityWord(agent.drift),
      signals: Object.fromEntries(FACTOR_KEYS.map((k) => [k, round2((agent.signals[k] ?? 0) * FACTOR_WEIGHTS[k])])),
      receiptCount: (world.receipts[agent.agent_id] ?? []).length,
      driftRate: rate,
      accelerating: rate > 0.005,
    },
    recentReports: recentReports(world, agent),
    shouldTransition: agent.drift > 0.6,
    criticalCount,
  };
}

function driftRate(world, agent) {
  const history = world.driftHistory[agent.agent_id] ?? [];
  if (history.length < 2) return { direction: "stable", slope: 0, samples: history.length };
  const slope = (history[history.length - 1].score - history[0].score) / (history.length - 1);
  const direction = slope > 0.002 ? "rising" : slope < -0.002 ? "falling" : "stable";
  return { direction, slope: Math.round(slope * 10000) / 10000, samples: history.length };
}

function trustProfile(world, agent) {
  const receipts = world.receipts[agent.agent_id] ?? [];
  const reports = recentReports(world, agent);
  const status = healthStatus(Math.min(agent.health, Math.round(100 - agent.drift * 100)), world.healthConfig);
  return {
    roleCode: world.roleCode(agent),
    agentId: agent.unbound ? undefined : agent.agent_id,
    totalObservations: 120 + receipts.length * 37 + agent.name.length * 11,
    behavioralBaseline: Math.round(100 - agent.drift * 100),
    scopeAdherence: Math.round(clamp(100 - agent.drift * 60, 0, 100)),
    contextWindowPct: Math.round(clamp(30 + agent.drift * 60, 0, 100)),
    signedActions: receipts.length,
    hashVerifications: receipts.length,
    peerReportsReceived: reports.length,
    peerReportsFiled: world.agents.filter((a) => a !== agent && a.drift > 0.6).length > 0 && !agent.is_cos && agent.drift < 0.3 ? 1 : 0,
    activeAlerts: status === "critical" || status === "alert" ? Math.max(1, FACTOR_KEYS.filter((k) => agent.signals[k] > 0.6).length) : 0,
    status,
    signals: FACTOR_KEYS.map((k) => ({ label: FACTOR_LABELS[k], value: agent.signals[k] ?? 0, status: band(agent.signals[k] ?? 0) })),
  };
}

function ulvekBand(world) {
  const signedToday = Object.values(world.receipts).reduce((n, list) => n + list.length, 0);
  const profiles = world.controls.noProfiles ? [] : world.agents.map((a) => trustProfile(world, a));
  const observations = profiles.reduce((n, p) => n + p.totalObservations, 0);
  return {
    observedPersonas: world.agents.length,
    signedActionsToday: signedToday,
    autoSwapLog: world.autoSwapLog.map((e) => ({ ...e })),
    contentBlind: true,
    online: world.config.ulvekEnabled !== false,
    profiles,
    capabilities: [
      { id: "content_blind", active: true, count: observations },
      { id: "high_risk_gate", active: true, count: world.denials.length },
      { id: "signed_receipts", active: true, count: signedToday },
      {
        id: "drift_detection",
        active: world.agents.some((a) => (world.driftHistory[a.agent_id] ?? []).length > 1),
        count: world.agents.filter((a) => a.drift >= 0.3).length,
      },
    ],
  };
}

// ---- today ------------------------------------------------------------------------------

function today(world) {
  const t = world.now();
  const shipped = world.tasks.filter((x) => x.state === "shipped");
  const running = world.tasks.filter((x) => x.state === "in_flight");
  const last = [...world.audit].sort((a, b) => (a.at < b.at ? 1 : -1))[0];
  const lastAgent = last ? world.agentByCode(last.byRoleCode) : null;
  const firstStart = Math.min(...world.agents.map((a) => a.joined_at), t);
  const idleMinutes = Math.max(0, Math.round((t - (last ? Date.parse(last.at) : firstStart)) / MINUTE));
  return {
    unattendedFor: idleMinutes >= 60 ? `${Math.floor(idleMinutes / 60)}h ${idleMinutes % 60}m` : `${idleMinutes}m`,
    counts: {
      shipped: shipped.length,
      inFlight: running.length,
      needsYou: world.openDecisions().length,
      drifting: world.agents.filter((a) => a.status === "drifting").length,
    },
    lastAction: lastAgent
      ? { at: last.at, byRoleCode: world.roleCode(lastAgent), byName: lastAgent.name, byTitle: lastAgent.title }
      : { at: iso(t), byRoleCode: "[SYS]", byName: "ZELK", byTitle: "System" },
    decisions: world.openDecisions().map((d) => decision(world, d)),
    shippedToday: shipped.map((x) => ({
      taskId: x.id,
      summary: x.summary,
      byName: (world.agentById(x.assignee) ?? { name: "" }).name,
      at: iso(x.shipped_at ?? t),
      receiptStatus: x.receipt ? x.receipt.status : "pending",
    })),
    runningNow: running.map((x) => ({
      taskId: x.id,
      summary: x.summary,
      eta: x.eta ?? "",
      byName: (world.agentById(x.assignee) ?? { name: "" }).name,
    })),
  };
}

module.exports = {
  FACTOR_KEYS,
  FACTOR_LABELS,
  FACTOR_WEIGHTS,
  band,
  liveness,
  blockers,
  acpStatus,
  recentReports,
  sweepEntry,
  driftRate,
  trustProfile,
  ulvekBand,
  today,
};
