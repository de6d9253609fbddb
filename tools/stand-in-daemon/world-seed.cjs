"use strict";
// What the stand-in keeps beside the team when it loads a project: the audit, memory,
// notifications, gates, lockouts, swaps and policies, each agent's drift history and signed
// receipts, and the sample's model calls; derived from the team so that names and ids agree.

const { MINUTE, iso, sign, sha256, clamp, round2 } = require("./util.cjs");
const { sampleSkills } = require("./sample-team.cjs");
const { seedAudit, seedConstitution, seedSkillAssignments, seedThreads } = require("./governance-seed.cjs");

// Everything kept beside the team, derived from it so that names and ids agree.
function seedAround(world, t) {
  const ago = (m) => t - m * MINUTE;
  const cos = world.chief();
  const worst = world.agents.reduce((a, b) => (b.drift > a.drift ? b : a), world.agents[0]);
  const drifting = worst && worst.drift > 0.6 ? worst : null;

  world.audit = [];
  const addAudit = (at, kind, agent, sentence) => world.recordAudit(kind, agent, sentence, at);
  for (const [i, agent] of world.agents.entries()) {
    addAudit(agent.joined_at, "persona_seeded", agent, `ZELK seeded ${agent.name} as ${agent.title} on ${agent.harness}.`);
    const task = world.tasks.find((x) => x.assignee === agent.agent_id && x.started_at);
    if (task) addAudit(task.started_at, "task_claimed", agent, `${agent.name} claimed "${task.summary}".`);
    const shipped = world.tasks.find((x) => x.assignee === agent.agent_id && x.state === "shipped");
    if (shipped)
      addAudit(
        shipped.shipped_at ?? ago(60 + i),
        "task_shipped",
        agent,
        `${agent.name} shipped "${shipped.summary}" with a ${shipped.receipt ? shipped.receipt.status : "pending"} receipt.`,
      );
  }
  if (drifting) {
    addAudit(ago(20), "drift_flagged", drifting, `ULVEK held ${drifting.name}'s web.scrape attempt: outside the role's job description.`);
    addAudit(
      ago(14),
      "drift_flagged",
      drifting,
      `ULVEK flagged ${drifting.name} at composite drift ${drifting.drift.toFixed(2)}, above the critical band.`,
    );
  }
  if (cos)
    addAudit(
      ago(5),
      "plan_updated",
      cos,
      `${cos.name} updated the plan and routed ${world.openDecisions().length} decisions to the owner.`,
    );

  world.skills = sampleSkills(iso, ago);

  world.canon = [];
  world.journal = [];
  world.sharedCanon = [];
  world.auditRecords = [];
  // The sample project comes with its own story; an onboarded one starts from its setup.
  const story = world.source === "sample";
  const after = (agent, minutes) => Math.max(agent.joined_at, ago(minutes));
  seedSkillAssignments(world, { story, ago });
  for (const [i, agent] of world.agents.entries()) {
    world.addCanon(agent, "lane", `${agent.title} lane. ${agent.jd}`, after(agent, 2000 - i));
    world.addJournal(agent, {
      summary:
        i === 0
          ? story
            ? "Handoff: inherited the launch plan from setup and assigned owners."
            : "Handoff: took over coordination from setup."
          : `Journal: started ${agent.title.toLowerCase()} work.`,
      decisions_made: story && i === 0 ? ["Checkout before newsletter"] : [],
      open_questions: story && i === 0 ? ["Which payment provider?"] : [],
      at: after(agent, 900 - i * 10) + MINUTE,
    });
  }
  if (drifting && story) {
    world.addJournal(drifting, {
      summary: "Handoff: inherited the pricing notes and sources from the earlier research session.",
      at: after(drifting, 600),
    });
  }
  if (cos && story)
    world.addShared(
      cos,
      "Brand basics",
      "Warm clay tones, hand-drawn marks, plain language. Photos over illustrations until the owner decides otherwise.",
      ago(400),
    );

  world.notifications = [];
  if (world.openDecisions().length > 0) {
    world.notifications.push({
      id: "notif_decisions",
      kind: "decision",
      title: "Decisions waiting",
      body: `${world.openDecisions().length} decisions need your call.`,
      at: iso(ago(12)),
      read: false,
      dismissed: false,
    });
  }
  if (world.tasks.some((x) => x.receipt && x.receipt.status === "verified")) {
    world.notifications.push({
      id: "notif_receipt",
      kind: "receipt",
      title: "Receipt verified",
      body: "A shipped task got a verified receipt.",
      at: iso(ago(300)),
      read: true,
      dismissed: false,
    });
  }
  if (drifting) {
    world.notifications.push({
      id: "notif_drift",
      kind: "drift",
      title: `${drifting.name} is drifting`,
      body: `Composite drift ${drifting.drift.toFixed(2)}.`,
      at: iso(ago(14)),
      read: false,
      dismissed: false,
    });
  }

  seedConstitution(world, ago);
  seedThreads(world, { cos, others: world.agents.filter((a) => a !== cos), drifting, story, ago, after });
  seedAudit(world, { cos, drifting, story, ago });

  // Keyed by ids that requests name, so without a prototype to trip over.
  world.gates = Object.create(null);
  world.lockouts = [];
  if (drifting) {
    world.gates[drifting.agent_id] = { state: "blocked", reason: "Drift above the critical band", updated_at: iso(ago(14)) };
    world.lockouts.push({
      lockout_id: "lockout_" + drifting.agent_id.slice(6),
      agent_id: drifting.agent_id,
      name: drifting.name,
      reason: "Repeated attempts at a stopped task",
      locked_at: iso(ago(13)),
      status: "active",
    });
  }
  world.lockoutHistory = [...world.lockouts];
  world.pendingSwaps = drifting
    ? [
        {
          swap_id: "swap_" + drifting.agent_id.slice(6),
          agent_id: drifting.agent_id,
          role_slug: drifting.role_slug,
          reason: "Composite drift above the swap threshold",
          health: drifting.health,
          proposed_harness: "Claude",
          requested_at: iso(ago(12)),
        },
      ]
    : [];
  // Two days ago the designer fell below the swap threshold and was replaced on another harness.
  const swapped = story ? world.agents.find((a) => a.drift_trend === "falling") : null;
  world.autoSwapLog = swapped
    ? [
        {
          roleCode: world.roleCode(swapped),
          at: iso(ago(2 * 24 * 60)),
          healthAtSwap: 66,
          previousHarness: "Claude",
          newHarness: swapped.harness,
          reason: "Health fell below the swap threshold while the action mix narrowed",
        },
      ]
    : [];
  world.headcount = story
    ? [
        {
          request_id: "headcount_copywriter",
          title: "Copywriter",
          reason: "Newsletter and product copy for launch",
          requested_by: cos ? cos.agent_id : null,
          status: "pending",
          requested_at: iso(ago(8)),
        },
      ]
    : [];
  world.analyses = new Map();
  world.denials = drifting
    ? [{ denial_id: "denial_1", agent_id: drifting.agent_id, action: "web.scrape", reason: "Outside the agent's lane", at: iso(ago(20)) }]
    : [];
  world.policies = { global: { require_receipts: true, max_parallel_tasks: 3 }, agents: Object.create(null) };
  world.preventionRules = story ? [{ id: "no_scraping", description: "No scraping of social media sites", active: true }] : [];
  world.highRiskWhitelist = [];
  world.tuningOverrides = [];
  world.peerReports = [];
  world.costLedger = [];
  world.receipts = Object.create(null);
  world.driftHistory = Object.create(null);
  for (const agent of world.agents) seedAgentHistory(world, agent, t);
  world.usageRecords = seedUsage(world, t);
}

function seedAgentHistory(world, agent, t) {
  const history = [];
  // Rising climbs 0.345 over the day to today's score, falling comes down 0.23 to it.
  const step = agent.drift_trend === "rising" ? 0.015 : agent.drift_trend === "falling" ? -0.01 : 0;
  const samples = agent.drift_samples ?? 24;
  for (let i = samples - 1; i >= 0; i--) {
    const wobble = Math.sin(i * 1.7 + agent.name.length) * 0.03;
    const score = clamp(agent.drift - i * step + wobble, 0, 1);
    history.push({ timestamp: t - i * 30 * MINUTE, score: round2(i === 0 ? agent.drift : score) });
  }
  world.driftHistory[agent.agent_id] = history;
  const kinds = ["task_claim", "file_write", "receipt_file", "peer_review", "canon_write", "scope_check", "context_window"];
  // A drifting agent is watched more closely: a longer signed trail behind its score.
  const count = agent.drift > 0.6 ? 30 : 6;
  const spacing = agent.drift > 0.6 ? 8 : 40;
  world.receipts[agent.agent_id] = Array.from({ length: count }, (_, i) => {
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

function seedUsage(world, t) {
  if (world.agents.length === 0) return [];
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
  const earliest = Math.min(...world.agents.map((a) => a.joined_at));
  return calls.map(([purpose, plane, access_path], i) => {
    const agent = world.agents[i % world.agents.length];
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

module.exports = { seedAround, seedAgentHistory, seedUsage };
