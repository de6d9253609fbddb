"use strict";
// The reads the page makes beside the poll (hydration, per-role loaders, dashboard polls,
// governance pages), checked for the members the page reads.
const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { startStandIn, result, tempSession } = require("./helpers.cjs");
const { World } = require("../world.cjs");
const { METHODS } = require("../methods/index.cjs");
const { MINUTE } = require("../util.cjs");

const isText = (v) => typeof v === "string";
const isNumber = (v) => typeof v === "number" && Number.isFinite(v);

test("the page's own reads", async (t) => {
  const daemon = await startStandIn();
  t.after(() => daemon.stop());
  const roles = await result(daemon, "role.list");
  const agents = await result(daemon, "agent.list");

  await t.test("roles name their current agent and have their JD and skills, but one waits for both", async () => {
    assert.equal(roles.length, agents.length);
    const waiting = [];
    for (const role of roles) {
      assert.ok(isText(role.role_slug) && isText(role.title));
      const jd = await result(daemon, "jd.get", { role_slug: role.role_slug });
      assert.ok(jd.versions.every((v) => isNumber(v.version) && isText(v.hash) && isText(v.body)));
      if (role.current_agent_id === null) {
        waiting.push(role.role_slug);
        assert.deepEqual([jd.active, jd.versions], [null, []]);
      } else {
        assert.ok(isText(role.current_agent_id) && jd.versions.length > 0);
        assert.equal(jd.active.isActive, true);
      }
      const skills = await result(daemon, "skills.assigned", { role_slug: role.role_slug });
      assert.ok(skills.every((s) => isText(s.skillId) && isText(s.roleCode) && isText(s.signature)));
    }
    assert.equal(waiting.length, 1);
    const bodies = await Promise.all(roles.map((r) => result(daemon, "jd.get", { role_slug: r.role_slug })));
    assert.ok(
      bodies.some((jd) => jd.active && jd.active.body.startsWith("Project context:")),
      "a JD with a project-context block",
    );
    const assigned = await Promise.all(roles.map((r) => result(daemon, "skills.assigned", { role_slug: r.role_slug })));
    assert.ok(assigned.flat().length > 0);
  });

  await t.test("the drifting agent: causes, a long signed trail, scope violations, receipts of every kind", async () => {
    const sweep = await result(daemon, "drift.sweep");
    const drifting = sweep.find((e) => e.shouldTransition);
    // Signals come against each factor's weight: 0.81 of the way on a weight of 18 is 14.58.
    assert.ok(Object.values(drifting.ulvekScore.signals).some((v) => v > 1));
    assert.ok(drifting.recentReports.length > 0);
    const receipts = await result(daemon, "receipt.history", { agent_id: drifting.agentId });
    assert.ok(receipts.length >= 25);
    const audit = await result(daemon, "audit.query_sentences", { limit: 200 });
    assert.ok(audit.filter((a) => a.kind === "drift_flagged" && isText(a.signature)).length >= 2);
    const today = await result(daemon, "today.get");
    assert.deepEqual(new Set(today.shippedToday.map((s) => s.receiptStatus)), new Set(["verified", "partial", "failed"]));
    const tasks = await result(daemon, "task.list");
    const failed = tasks.find((x) => x.state === "shipped" && x.receipt.status === "failed");
    assert.ok(failed.receipt.checks.some((c) => c.passed === false && isText(c.name)));
    assert.ok(isText(failed.inflightPath));
    const journal = await result(daemon, "canon.journal.read");
    assert.ok(journal.filter((j) => /inherited/i.test(j.summary)).length >= 2, "inherited memory");
  });

  await t.test("memory: every active canon entry and journal entry has its signed record", async () => {
    const records = await result(daemon, "audit.query", { action: "canon.written", limit: 1000 });
    assert.ok(records.every((r) => isText(r.signature) && r.detail && isText(r.detail.kind)));
    const indexed = new Set(records.map((r) => `${r.detail.kind}:${r.detail.entry_id}`));
    for (const role of roles) {
      const canon = await result(daemon, "canon.get", { role_slug: role.role_slug });
      assert.ok(canon.length > 0);
      for (const entry of canon) assert.ok(indexed.has(`canon:${entry.id}`), entry.id);
      for (const entry of await result(daemon, "canon.journal.read", { role_slug: role.role_slug })) {
        const near = records.filter(
          (r) => r.detail.kind === "journal" && r.detail.role_slug === entry.role_slug && r.actor === entry.agent_id,
        );
        assert.ok(
          near.some((r) => Math.abs(Date.parse(r.timestamp) - Date.parse(entry.timestamp)) <= 10_000),
          entry.summary,
        );
      }
    }
    for (const entry of await result(daemon, "canon.shared.get")) assert.ok(indexed.has(`shared:${entry.id}`));
  });

  await t.test("dashboard polls: drift history and receipts per agent, usage, health config", async () => {
    for (const agent of agents) {
      const history = await result(daemon, "drift.history", { agent_id: agent.agent_id });
      assert.ok(history.length > 0 && history.every((s) => isNumber(s.timestamp) && s.score >= 0 && s.score <= 1));
      const receipts = await result(daemon, "receipt.history", { agent_id: agent.agent_id });
      assert.ok(receipts.every((r) => isText(r.receiptId) && isNumber(r.agentTimestamp) && isText(r.actionType)));
      const rate = await result(daemon, "drift.rate", { agent_id: agent.agent_id });
      assert.ok(["rising", "falling", "stable"].includes(rate.direction) && Number.isInteger(rate.samples));
    }
    const usage = await result(daemon, "model.usage");
    assert.ok(isNumber(usage.total_tokens) && usage.total_tokens === usage.input_tokens + usage.output_tokens);
    assert.ok(Object.values(usage.by_purpose).every((b) => isNumber(b.total_tokens) && isNumber(b.call_count)));
    // Every member of the ledger carries a figure, a list or a map the token panel can show.
    for (const key of Object.keys(usage).filter((k) => k.endsWith("_tokens") || k.endsWith("_count") || k.endsWith("_percent"))) {
      assert.ok(usage[key] > 0, `${key} is filled`);
    }
    assert.ok(usage.records.length >= 12 && usage.notes.length >= 3);
    assert.ok(Object.keys(usage.by_purpose).length >= 6 && Object.keys(usage.by_provider).length >= 3);
    assert.ok(usage.routing_decisions.some((d) => d.fallback_used) && usage.routing_decisions.some((d) => d.fallback_chain.length > 1));
    const config = await result(daemon, "health.config");
    assert.ok(config.alert_threshold > 0 && config.alert_threshold <= 1 && typeof config.auto_swap === "boolean");
  });

  await t.test("shipped deliverables are files in the artifacts folder, and one reporting line is three deep", async () => {
    const tasks = await result(daemon, "task.list");
    const shipped = tasks.filter((task) => task.state === "shipped" && task.inflightPath);
    assert.ok(shipped.length >= 3);
    for (const task of shipped) assert.ok(fs.readFileSync(path.join(daemon.dir, task.inflightPath), "utf8").length > 0, task.inflightPath);
    const brandKit = fs.readFileSync(path.join(daemon.dir, "artifacts/brand-kit.md"), "utf8");
    const lines = brandKit.split("\n");
    for (const start of ["# ", "## ", "### ", "- ", "• ", "1. ", "> ", "|---"])
      assert.ok(
        lines.some((l) => l.startsWith(start)),
        start,
      );
    for (const inside of ["`", "<script>"]) assert.ok(brandKit.includes(inside), inside);
    const personas = await result(daemon, "persona.list");
    const lead = new Map(personas.map((p) => [p.roleCode, p.reportsTo]));
    assert.ok(
      personas.some((p) => p.reportsTo && lead.get(p.reportsTo)),
      "someone reports to someone who reports",
    );
  });

  await t.test("the trust band has one profile per persona, with six signal rows", async () => {
    const band = await result(daemon, "ulvek.band");
    const personas = await result(daemon, "persona.list");
    assert.deepEqual(
      band.profiles.map((p) => p.roleCode),
      personas.map((p) => p.roleCode),
    );
    assert.ok(band.profiles.every((p) => p.signals.length === 6));
    assert.ok(band.profiles.some((p) => p.status === "critical"));
  });

  await t.test("drift pages: every bucket, both reporter forms, each rate direction, a one-sample history, a recent swap", async () => {
    const sweep = await result(daemon, "drift.sweep");
    const bucket = (s) => (s > 0.6 ? "critical" : s >= 0.3 ? "elevated" : "healthy");
    assert.deepEqual(new Set(sweep.map((e) => bucket(e.compositeDriftScore))), new Set(["healthy", "elevated", "critical"]));
    assert.ok(sweep.every((e) => Object.keys(e.ulvekScore.signals).length === 6));
    const reports = sweep.flatMap((e) => e.recentReports);
    assert.ok(reports.some((r) => isText(r.reporterId)) && reports.some((r) => isText(r.reporter_id)));
    const rates = await Promise.all(sweep.map((e) => result(daemon, "drift.rate", { agent_id: e.agentId })));
    assert.deepEqual(new Set(rates.map((r) => r.direction)), new Set(["rising", "falling", "stable"]));
    const lengths = await Promise.all(sweep.map(async (e) => (await result(daemon, "drift.history", { agent_id: e.agentId })).length));
    assert.ok(lengths.includes(1) && lengths.some((n) => n >= 20), String(lengths));
    const band = await result(daemon, "ulvek.band");
    assert.equal(band.autoSwapLog.length, 1);
    assert.ok(Date.now() - Date.parse(band.autoSwapLog[0].at) < 7 * 24 * 3600_000);
    assert.deepEqual(
      band.capabilities.map((c) => c.id),
      ["content_blind", "high_risk_gate", "signed_receipts", "drift_detection"],
    );
  });

  await t.test("governance pages: constitution, compliance, threads", async () => {
    const c = await result(daemon, "steward.constitution.get");
    assert.ok(Number.isInteger(c.version) && isText(c.hash) && isNumber(c.communication.max_rounds_per_conversation));
    const report = await result(daemon, "steward.compliance.check");
    for (const key of ["stale_conversations", "unresolved_escalations", "overloaded_agents"]) assert.ok(Array.isArray(report[key]));
    const threads = await result(daemon, "steward.conversation.list");
    assert.ok(threads.length > 0 && threads.some((c) => c.status === "escalated"));
    const full = await result(daemon, "steward.conversation.get", { conversation_id: threads[0].conversation_id });
    assert.ok(full.messages.length > 0 && full.messages.every((m) => Number.isInteger(m.sequence)));
  });

  await t.test("governance pages have every section filled", async () => {
    const history = await result(daemon, "steward.constitution.history");
    const current = await result(daemon, "steward.constitution.get");
    assert.ok(history.length >= 6);
    assert.deepEqual(
      history.find((h) => h.version === current.version),
      { version: current.version, signed_at: current.signed_at, signed_by: current.signed_by, hash: current.hash },
    );
    const report = await result(daemon, "steward.compliance.check");
    assert.ok(report.stale_conversations.length > 0 && report.unresolved_escalations.length > 0);

    const threads = await result(daemon, "steward.conversation.list");
    for (const status of ["open", "escalated", "closed"])
      assert.ok(
        threads.some((c) => c.status === status),
        status,
      );
    assert.ok(threads.some((c) => c.loop_detected) && threads.some((c) => c.round_count === 1) && threads.some((c) => c.round_count >= 5));
    assert.ok(threads.filter((c) => c.held_messages.length > 0).length >= 2);
    const actions = new Set();
    for (const c of threads)
      for (const m of (await result(daemon, "steward.conversation.get", { conversation_id: c.conversation_id })).messages)
        actions.add(m.steward_action);
    for (const action of ["held", "blocked", "escalated"]) assert.ok(actions.has(action), action);

    const audit = await result(daemon, "audit.query_sentences", { limit: 50 });
    assert.ok(audit.length >= 25);
    assert.ok(
      audit.some((e) => !e.byRoleCode),
      "a system sentence",
    );
    assert.ok(
      audit.some((e) => e.byRoleCode && e.jdVersion === undefined),
      "a role without a JD version",
    );
    assert.ok(audit.some((e) => e.jdVersion !== undefined && isText(e.jdHash)));
    assert.ok(audit.filter((e) => e.kind === "drift_flagged").length >= 2);

    const skills = await result(daemon, "skills.list");
    assert.ok(new Set(skills.map((s) => s.harness)).size >= 4);
    const assigned = await result(daemon, "skills.assigned", {});
    assert.ok(assigned.every((a) => isText(a.skillId) && isText(a.roleCode) && !("role_slug" in a)));
    assert.ok(
      assigned.some((a) => !skills.some((s) => s.id === a.skillId)),
      "an assignment whose tool has not reported in",
    );
    assert.ok(
      skills.some((s) => !assigned.some((a) => a.skillId === s.id)),
      "a tool nobody holds",
    );
  });

  await t.test("the protocol status names each agent's role code in its title", async () => {
    const acp = await result(daemon, "acp.status");
    const personas = await result(daemon, "persona.list");
    assert.deepEqual(
      acp.quorvant.agents.map((a) => /\[([A-Z][A-Z0-9]{1,5})\]/.exec(a.title)[0]),
      personas.map((p) => p.roleCode),
    );
    assert.ok(acp.quorvant.blockers.length > 0, "a wait card to show");
  });

  await t.test("the Live and Channel pages have something in every lane and filter", async () => {
    const live = await result(daemon, "live.recent");
    assert.ok(
      live.some((m) => m.type === "peer_report" && isText(m.toName)),
      "a peer report naming whom it is about",
    );
    assert.ok(
      live.some((m) => /^colonel$/i.test(m.fromName)),
      "the Colonel, who is never shown",
    );
    const keys = live.map((m) => `${m.fromName}::${m.content}`);
    assert.ok(
      keys.some((k, i) => keys.indexOf(k) !== i),
      "one line said twice",
    );
    assert.ok(live.some((m) => /handed|handoff/i.test(m.content)) && live.some((m) => /waiting on/i.test(m.content)));
    const statuses = await result(daemon, "live.agents_status");
    assert.ok(statuses.some((s) => s.currentTask) && statuses.some((s) => !s.currentTask));

    const channel = await result(daemon, "channel.query", { limit: 50 });
    const filters = {
      decisions: (m) => m.kind === "escalation",
      drift: (m) => isNumber(m.severity),
      memory: (m) => /canon|wrote|filed memory/i.test(m.text),
      headcount: (m) => /hire|headcount/i.test(m.text),
      approvals: (m) => isText(m.decisionId),
    };
    for (const [name, keep] of Object.entries(filters)) assert.ok(channel.some(keep), name);
    assert.ok(
      channel.some((m) => m.fromRoleCode === "[??]"),
      "a sender the project does not know",
    );
    const open = new Set((await result(daemon, "decision.list")).map((d) => d.id));
    assert.ok(
      channel.some((m) => m.kind === "escalation" && open.has(m.decisionId)),
      "an escalation about a waiting decision",
    );
  });

  await t.test("the agent page: JD versions with change notes, skills of several harnesses, some assigned", async () => {
    const jd = await result(daemon, "jd.get", { role_slug: roles[0].role_slug });
    assert.ok(jd.versions.length >= 3 && jd.versions.every((v) => isText(v.changeNote)));
    assert.equal(jd.versions.filter((v) => v.isActive).length, 1);
    const skills = await result(daemon, "skills.list");
    const personas = await result(daemon, "persona.list");
    const assigned = new Set();
    for (const role of roles)
      for (const a of await result(daemon, "skills.assigned", { role_slug: role.role_slug })) assigned.add(`${a.roleCode}:${a.skillId}`);
    for (const persona of personas) {
      const own = skills.filter((s) => s.harness === persona.harness);
      assert.ok(
        own.some((s) => assigned.has(`${persona.roleCode}:${s.id}`)),
        `${persona.name} has a skill`,
      );
      assert.ok(
        own.some((s) => !assigned.has(`${persona.roleCode}:${s.id}`)),
        `${persona.name} has one to assign`,
      );
    }
  });

  await t.test("chat import pages through its candidates", async () => {
    const first = await result(daemon, "chat_import.scan", { offset: 0, limit: 5 });
    assert.equal(first.candidates.length, 5);
    const second = await result(daemon, "chat_import.scan", { offset: first.nextOffset, limit: 5 });
    assert.equal(second.nextOffset, undefined);
    assert.equal(first.total, first.candidates.length + second.candidates.length);
    assert.ok(first.errors.length > 0, "scan notices to show");
  });
});

test("the band can carry no trust profiles", async (t) => {
  const daemon = await startStandIn({ env: { ZELK_STANDIN_NO_PROFILES: "1" } });
  t.after(() => daemon.stop());
  const band = await result(daemon, "ulvek.band");
  assert.deepEqual(band.profiles, []);
  assert.ok(band.observedPersonas > 0);
});

test("the sample's compliance holds still through a long session", () => {
  // A thread that goes stale a few minutes in would change the constitution's badge while an
  // owner (or the real-window journey) is still looking at the team.
  const start = Date.parse("2026-03-02T10:00:00Z");
  let now = start;
  const world = new World(tempSession(), { now: () => now });
  const check = () => {
    const { checked_at, ...report } = METHODS["steward.compliance.check"](world);
    return report;
  };
  const first = check();
  assert.deepEqual(first, {
    stale_conversations: ["conv_design_handoff"],
    unresolved_escalations: ["conv_pricing_research"],
    overloaded_agents: [],
  });
  for (const minutes of [5, 10, 20]) {
    now = start + minutes * MINUTE;
    assert.deepEqual(check(), first, `${minutes} minutes in`);
  }
});
