"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { startStandIn, result, tempSession } = require("./helpers.cjs");

test("writes show in the next read", async (t) => {
  // The session sits in a folder of its own, so new projects land beside it and nowhere else.
  const dir = path.join(tempSession(), "current");
  fs.mkdirSync(dir);
  const daemon = await startStandIn({ dir });
  t.after(() => daemon.stop());

  await t.test("decision.resolve takes the decision off the list and out of today's count", async () => {
    const [first] = await result(daemon, "decision.list");
    const before = await result(daemon, "today.get");
    const reply = await result(daemon, "decision.resolve", { decision_id: first.id, action_id: first.actions[0].id });
    assert.equal(reply.ok, true);
    const after = await result(daemon, "decision.list");
    assert.ok(!after.some((d) => d.id === first.id));
    assert.equal((await result(daemon, "today.get")).counts.needsYou, before.counts.needsYou - 1);
    const all = await result(daemon, "decision.all");
    assert.equal(all.find((d) => d.id === first.id).resolved.action_id, first.actions[0].id);
    const [latest] = await result(daemon, "audit.query_sentences", { limit: 50 });
    assert.match(latest.sentence, new RegExp(first.actions[0].label));
    const again = await daemon.ask("decision.resolve", { decision_id: first.id, action_id: first.actions[0].id });
    assert.equal(again.error.code, "CONFLICT");
  });

  await t.test("channel.post puts the message first in the channel", async () => {
    const posted = await result(daemon, "channel.post", {
      kind: "escalation",
      category: "general",
      from_role_slug: "owner",
      from_name: "Alex",
      from_title: "Founder",
      content: "→ @[COS]: ship the checkout first",
    });
    assert.equal(posted.text, "→ @[COS]: ship the checkout first");
    const [newest] = await result(daemon, "channel.query", { limit: 50 });
    assert.equal(newest.id, posted.id);
    assert.equal(newest.fromName, "Alex");
  });

  await t.test("health thresholds and swap mode are kept as fractions", async () => {
    await result(daemon, "health.set_thresholds", { alert_threshold: 0.8, swap_threshold: 0.65 });
    await result(daemon, "health.set_swap_mode", { auto_swap: false });
    const config = await result(daemon, "health.config");
    assert.deepEqual([config.alert_threshold, config.swap_threshold, config.auto_swap], [0.8, 0.65, false]);
    const bad = await daemon.ask("health.set_thresholds", { alert_threshold: 80 });
    assert.equal(bad.error.code, "INVALID_PARAMS");
  });

  await t.test("tasks are added, moved and shipped", async () => {
    const [persona] = await result(daemon, "persona.list");
    const task = await result(daemon, "task.add", { summary: "Write the FAQ", assigned_to: persona.roleCode });
    assert.deepEqual([task.state, task.assignedTo], ["queued", persona.roleCode]);
    await result(daemon, "task.transition", { task_id: task.id, state: "shipped" });
    const listed = (await result(daemon, "task.list")).find((x) => x.id === task.id);
    assert.equal(listed.state, "shipped");
    assert.ok(listed.shippedAt);
    const bad = await daemon.ask("task.transition", { task_id: task.id, state: "exploded" });
    assert.equal(bad.error.code, "INVALID_PARAMS");
  });

  await t.test("agents are added and removed", async () => {
    const added = await result(daemon, "agent.add", { name: "Lina Berg", title: "Copywriter", harness: "Claude", initials: "CW" });
    assert.ok((await result(daemon, "agent.list")).some((a) => a.agent_id === added.agent_id));
    assert.ok((await result(daemon, "persona.list")).some((p) => p.roleCode === "[CW]"));
    await result(daemon, "agent.remove", { agent_id: added.agent_id });
    assert.ok(!(await result(daemon, "agent.list")).some((a) => a.agent_id === added.agent_id));
  });

  await t.test("notifications are read and dismissed", async () => {
    const before = (await result(daemon, "notification.unread_count")).count;
    const unread = (await result(daemon, "notification.list")).find((n) => !n.read);
    await result(daemon, "notification.read", { notification_id: unread.id });
    assert.equal((await result(daemon, "notification.unread_count")).count, before - 1);
    await result(daemon, "notification.dismiss", { notification_id: unread.id });
    assert.ok(!(await result(daemon, "notification.list")).some((n) => n.id === unread.id));
  });

  await t.test("pause and resume show in the gates and the config", async () => {
    const [agent] = await result(daemon, "agent.list");
    await result(daemon, "session.pause", {});
    assert.equal((await result(daemon, "gate.get", { agent_id: agent.agent_id })).paused, true);
    assert.equal((await result(daemon, "session.config")).paused, true);
    await result(daemon, "session.resume", {});
    assert.equal((await result(daemon, "session.mode")).paused, false);
  });

  await t.test("a constitution amendment is signed as the next version", async () => {
    const before = await result(daemon, "steward.constitution.get");
    const amended = await result(daemon, "steward.constitution.update", {
      communication: { ...before.communication, max_rounds_per_conversation: 30 },
    });
    assert.equal(amended.version, before.version + 1);
    assert.equal(amended.previous_hash, before.hash);
    assert.equal(amended.communication.max_rounds_per_conversation, 30);
    const history = await result(daemon, "steward.constitution.history");
    assert.equal(Math.max(...history.map((h) => h.version)), amended.version);
    for (const body of [{ nonsense: {} }, { communication: {}, escalation: {} }, { operational: {}, version: 9 }]) {
      const bad = await daemon.ask("steward.constitution.update", body);
      assert.equal(bad.error.code, "INVALID_PARAMS");
    }
    assert.equal((await result(daemon, "steward.constitution.get")).version, amended.version);
  });

  await t.test("a forced swap resets the agent's drift and is logged on the band", async () => {
    const sweep = await result(daemon, "drift.sweep");
    const drifting = sweep.find((e) => e.compositeDriftScore > 0.6);
    const reply = await result(daemon, "health.force_swap", { agent_id: drifting.agentId });
    assert.notEqual(reply.new_harness, reply.previous_harness);
    const after = (await result(daemon, "drift.sweep")).find((e) => e.agentId === drifting.agentId);
    assert.ok(after.compositeDriftScore < 0.3);
    assert.equal((await result(daemon, "ulvek.band")).autoSwapLog[0].newHarness, reply.new_harness);
  });

  await t.test("bench entries join the team and agents go back to the bench", async () => {
    const bench = await result(daemon, "bench.list");
    const entry = bench.find((b) => b.visible);
    const joined = await result(daemon, "bench.assign", { bench_id: entry.id });
    assert.equal(joined.ok, true);
    assert.ok(!(await result(daemon, "bench.list")).some((b) => b.id === entry.id));
    const role = (await result(daemon, "role.list")).find((r) => r.current_agent_id === joined.agent_id);
    const benched = await result(daemon, "bench.deactivate", { role_slug: role.role_slug, reason: "later phase" });
    assert.equal(benched.ok, true);
    assert.ok((await result(daemon, "bench.list")).some((b) => b.id === benched.bench_id));
    assert.deepEqual(await result(daemon, "bench.assign", { bench_id: "nope" }), { ok: false, error: "Bench entry not found: nope" });
  });

  await t.test("skills are assigned and revoked per role", async () => {
    const roles = await result(daemon, "role.list");
    const skills = await result(daemon, "skills.list");
    const personas = await result(daemon, "persona.list");
    const role = roles[0];
    const persona = personas.find((p) => p.agentId === role.current_agent_id);
    const skill = skills.find((s) => s.harness === persona.harness && !s.id.startsWith("fs:read"));
    await result(daemon, "skills.assign", { role_slug: role.role_slug, name: skill.name, source_harness: skill.harness });
    assert.ok((await result(daemon, "skills.assigned", { role_slug: role.role_slug })).some((a) => a.skillId === skill.id));
    await result(daemon, "skills.revoke", { role_slug: role.role_slug, skill_id: skill.id });
    assert.ok(!(await result(daemon, "skills.assigned", { role_slug: role.role_slug })).some((a) => a.skillId === skill.id));
  });

  await t.test("canon.add lands in canon and in the signed audit records", async () => {
    const [role] = await result(daemon, "role.list");
    const entry = await result(daemon, "canon.add", {
      role_slug: role.role_slug,
      type: "decision",
      content: "Owner chose: photos.",
      agent_id: role.current_agent_id,
      drift_score: 0,
      tags: ["ceo-direction"],
    });
    assert.ok((await result(daemon, "canon.get", { role_slug: role.role_slug })).some((c) => c.id === entry.id));
    const records = await result(daemon, "audit.query", { action: "canon.written", limit: 1000 });
    assert.ok(records.some((r) => r.detail.entry_id === entry.id && r.signature));
  });

  await t.test("the import screen scans, is polled until done, and files a verdict", async () => {
    const screen = async (harness_session_id, source_harness = "Claude", assigned_role_slug = "qa-lead") => {
      const scan = await result(daemon, "doctor.scan", { harness_session_id, source_harness, assigned_role_slug });
      const states = [];
      for (;;) {
        const status = await result(daemon, "doctor.status", { analysis_id: scan.analysis_id });
        states.push(status.status);
        if (status.status === "done") return { states, report: status.report };
      }
    };
    const clear = await screen("/work/old-session");
    assert.deepEqual(clear.states, ["running", "running", "done"]);
    const outcomes = (report) => [report.overall_status, report.lane_mismatch, report.checks.map((c) => c.status)];
    assert.deepEqual(outcomes(clear.report), ["clear", false, ["pass", "pass", "pass"]]);
    assert.deepEqual(outcomes((await screen("/work/cursor-run", "Cursor", "research-analyst")).report), [
      "review",
      true,
      ["pass", "pass", "warning"],
    ]);
    const blocked = (await screen("/work/quarantine/session")).report;
    assert.deepEqual(outcomes(blocked), ["block", false, ["warning", "fail", "pass"]]);
    assert.match(blocked.checks[1].detail, /foreign/);
    assert.deepEqual([(await screen("/work/empty")).report.status], ["failed"]);
    const filed = await result(daemon, "doctor.finalize", { analysis_id: clear.report.import_id, verdict: "cancel", role_name: "QA Lead" });
    assert.equal(filed.ok, true);
  });

  await t.test("a bench scan stages an entry of every source type", async () => {
    const scan = await result(daemon, "bench.scan", { source_path: "/work/exports/claude-run/" });
    assert.deepEqual(scan.staged.map((e) => e.sourceType).sort(), [
      "future_phase",
      "imported_work",
      "needs_review",
      "previously_active",
      "quarantined",
      "zelk_suggested",
    ]);
    const imported = scan.staged.find((e) => e.sourceType === "imported_work");
    assert.equal(imported.sourceLabel, "claude-run");
    const bench = await result(daemon, "bench.list");
    assert.ok(scan.staged.every((e) => bench.some((b) => b.id === e.id)));
  });

  await t.test("project.create makes a switchable project beside the session", async () => {
    const reply = await result(daemon, "project.create", {
      project_name: "Pottery Newsletter",
      project_description: "A monthly newsletter",
      intent: "content",
      accepted: [
        {
          name: "Mirel",
          title: "Chief of Staff",
          harness: "Claude",
          initials: "COS",
          role: "Chief of Staff",
          jd: "Coordinates.",
          isCoS: true,
        },
        { name: "Ivo", title: "Writer", harness: "ChatGPT", initials: "WR", role: "Writer", jd: "Writes.", isCoS: false },
      ],
      first_tasks: [{ assignedTo: "[WR]", summary: "Draft issue one", state: "queued", id: "task_issue_one" }],
      live_messages: [],
      first_decisions: [{ from: "[COS]", proposal: "Send monthly", actions: [{ id: "a", label: "Yes", verb: "approve" }] }],
    });
    assert.equal(path.dirname(reply.sessionPath), path.dirname(daemon.dir));
    assert.ok(fs.existsSync(path.join(reply.sessionPath, "zelk.yaml")));
    t.after(() => fs.rmSync(reply.sessionPath, { recursive: true, force: true }));
    const other = await startStandIn({ dir: reply.sessionPath });
    try {
      const personas = await result(other, "persona.list");
      assert.deepEqual(
        personas.map((p) => [p.roleCode, p.name]),
        [
          ["[COS]", "Mirel"],
          ["[WR]", "Ivo"],
        ],
      );
      assert.equal((await result(other, "task.list"))[0].assignedTo, "[WR]");
      assert.equal((await result(other, "decision.list"))[0].proposal, "Send monthly");
      assert.equal((await result(other, "session.meta")).projectName, "Pottery Newsletter");
    } finally {
      await other.stop();
    }
    const second = await result(daemon, "project.create", { project_name: "Pottery Newsletter" });
    assert.equal(path.basename(second.sessionPath), `${path.basename(reply.sessionPath)}-2`);
    t.after(() => fs.rmSync(second.sessionPath, { recursive: true, force: true }));
    const named = await daemon.ask("project.create", { project_name: "X", session_path: "relative/folder" });
    assert.equal(named.error.code, "INVALID_PARAMS");
  });
});
