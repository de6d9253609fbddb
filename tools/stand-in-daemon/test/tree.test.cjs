"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { startStandIn, tempSession, result } = require("./helpers.cjs");

const T = "2026-03-02T10:00:00Z";
const MIREL = "agent_1111111111111111";
const NOOR = "agent_2222222222222222";
const KAI = "agent_3333333333333333";

function write(dir, file, content) {
  fs.mkdirSync(path.dirname(path.join(dir, file)), { recursive: true });
  fs.writeFileSync(path.join(dir, file), typeof content === "string" ? content : JSON.stringify(content, null, 2));
}

function task(id, description, state, agent, claimed) {
  return [
    `task_id: "${id}"`,
    `description: "${description}"`,
    'capability: "general"',
    `state: ${state}`,
    "priority: normal",
    "depends_on: []",
    `assigned_to: "${agent}"`,
    ...(claimed ? [`claimed_at: "${claimed}"`] : []),
    `created_at: "${T}"`,
    "created_by: owner",
    "",
  ].join("\n");
}

// A small onboarded project as onboarding writes it.
function onboardedTree({ withRoster = true } = {}) {
  const dir = tempSession();
  write(
    dir,
    "zelk.yaml",
    'session:\n  name: "bakery"\n  topology: chief_of_staff\n  goal: "general Open a bakery"\n  out_of_scope: []\nruntime:\n  mode: work_hours\nulvek:\n  enabled: false\n  telemetry: true\n',
  );
  write(dir, ".zelk/session-meta.json", {
    calibration: null,
    createdAt: T,
    frameworks: ["claude"],
    installId: null,
    ownerName: "Sam",
    ownerTitle: "Owner",
    projectDescription: "Open a bakery",
    projectName: "Bakery",
    projectType: "general",
    role: "",
  });
  const personas = [
    [MIREL, "Mirel", "COS", "Chief of Staff", "Claude", "claude", true],
    [NOOR, "Noor", "FIN", "Finance Lead", "Claude Code", "claude_code", false],
    [KAI, "Kai", "MK", 'Marketing "Growth" Lead', "Gemini", "gemini", false],
  ];
  const roster = personas.map(([id, name, initials, title, , framework, isCos]) => ({
    activated_at: T,
    agent_id: id,
    current_task: null,
    framework,
    health: 100,
    is_chief_of_staff: isCos,
    last_heartbeat_at: T,
    last_wake_at: T,
    layer: "active",
    name,
    phase: "phase_1",
    role_slug: `${title
      .toLowerCase()
      .replace(/[^a-z0-9]+/g, "-")
      .replace(/-$/, "")}-${initials.toLowerCase()}`,
    status: "available",
    title,
    visible: true,
  }));
  roster[1].current_task = "task_budget";
  roster[1].status = "starting";
  for (const [i, [id, name, , title, , framework]] of personas.entries()) {
    write(
      dir,
      `registry/${id}.yaml`,
      `agent_id: "${id}"\nname: "${name}"\nframework: "${framework}"\nagent_type: hosted_api\nrole: "${title.replace(/"/g, '\\"')}"\nrole_slug: "${roster[i].role_slug}"\ncapabilities:\n  general: 0.55\ncost_tier: medium\nregistered_at: "${T}"\nstate: IDLE\n`,
    );
    write(dir, `roles/${roster[i].role_slug}/jd-versions.json`, [
      { active: true, authored_by: "mirel", content: `${title} duties.`, created_at: T, hash: "abc", version: 1 },
    ]);
  }
  if (withRoster) {
    write(dir, ".zelk/acp/team-roster.json", { entries: roster, protocol: "ACP", updated_at: T, version: 1 });
    write(
      dir,
      "roles/_shared/operating-state.md",
      [
        "# ZELK Operating State",
        "",
        `Updated: ${T}`,
        "",
        "## Team",
        ...personas.map(
          ([id, name, initials, title, harness, , isCos]) =>
            `- ${name} [${initials}] - ${title} (${harness})${isCos ? " - Chief of Staff" : ""} - ${id}`,
        ),
        "",
        "## First Tasks",
      ].join("\n"),
    );
    write(dir, ".zelk/acp/bench.json", {
      entries: [
        {
          created_at: T,
          framework: "chatgpt",
          health: 100,
          id: "bench_maya",
          name: "Maya",
          phase: "phase_2",
          reason: "Later.",
          source: "suggested_by_zelk",
          suggested_skills: ["a", "b", "c"],
          title: "Customer Research Lead",
          visible: true,
        },
      ],
      protocol: "ACP",
      updated_at: T,
      version: 1,
    });
  }
  write(dir, "tasks/task_budget.yaml", task("task_budget", "Build the budget", "queued", NOOR));
  write(dir, "tasks/task_logo.yaml", task("task_logo", "Pick a logo", "done", KAI, "2026-03-02T11:00:00Z"));
  write(dir, "tasks/task_permit.yaml", task("task_permit", 'File the \\"permit\\"', "blocked", MIREL, T));
  write(
    dir,
    ".zelk/channel.jsonl",
    [
      {
        category: "general",
        content: "I posted the first task list.",
        from_name: "Mirel",
        from_role_slug: roster[0].role_slug,
        from_title: "Chief of Staff",
        id: "lm_1",
        kind: "ambient",
        requires_action: false,
        timestamp_utc: "2026-03-02T10:00:00Z",
      },
      {
        category: "general",
        content: "Clean start.",
        from_name: "ULVEK",
        from_role_slug: "system",
        from_title: "Trust Layer",
        id: "lm_2",
        kind: "ambient",
        requires_action: false,
        timestamp_utc: "2026-03-02T10:00:05Z",
      },
    ]
      .map((l) => JSON.stringify(l))
      .join("\n") + "\n",
  );
  write(dir, ".zelk/decisions.json", [
    {
      actions: [{ id: "go", label: "Go", verb: "approve" }],
      created_at: T,
      detail: null,
      from_name: "Noor",
      from_role_slug: roster[1].role_slug,
      id: "decision_loan",
      proposal: "Take the small loan",
      type: "approval",
    },
  ]);
  return dir;
}

test("an onboarded tree replaces the sample team", async (t) => {
  const daemon = await startStandIn({ dir: onboardedTree() });
  t.after(() => daemon.stop());

  await t.test("personas come from the roster and the team lines", async () => {
    const personas = await result(daemon, "persona.list");
    assert.deepEqual(
      personas.map((p) => [p.roleCode, p.name, p.harness]),
      [
        ["[COS]", "Mirel", "Claude"],
        ["[FIN]", "Noor", "Claude Code"],
        ["[MK]", "Kai", "Gemini"],
      ],
    );
    assert.equal(personas[2].title, 'Marketing "Growth" Lead');
    assert.equal(personas[1].currentTask.taskId, "task_budget");
    assert.equal(personas[1].reportsTo, "[COS]");
    assert.deepEqual(
      (await result(daemon, "agent.list")).map((a) => a.agent_id),
      [MIREL, NOOR, KAI],
    );
    const sweep = await result(daemon, "drift.sweep");
    assert.ok(
      sweep.every((e) => e.compositeDriftScore < 0.3),
      "a fresh team is healthy",
    );
  });

  await t.test("tasks, decisions, channel, bench and metadata come from their files", async () => {
    const tasks = Object.fromEntries((await result(daemon, "task.list")).map((x) => [x.id, x]));
    assert.deepEqual([tasks.task_budget.state, tasks.task_logo.state, tasks.task_permit.state], ["queued", "shipped", "blocked"]);
    assert.deepEqual([tasks.task_budget.assignedTo, tasks.task_logo.assignedTo], ["[FIN]", "[MK]"]);
    assert.equal(tasks.task_permit.summary, 'File the "permit"');
    assert.equal(tasks.task_logo.shippedAt, "2026-03-02T11:00:00Z");
    const [decision] = await result(daemon, "decision.list");
    assert.deepEqual([decision.id, decision.from, decision.proposal], ["decision_loan", "[FIN]", "Take the small loan"]);
    assert.deepEqual(
      (await result(daemon, "channel.query", { limit: 50 })).map((m) => m.id),
      ["lm_2", "lm_1"],
    );
    assert.equal((await result(daemon, "live.recent")).length, 2);
    assert.deepEqual(
      (await result(daemon, "bench.list")).map((b) => [b.name, b.sourceType, b.harness]),
      [["Maya", "zelk_suggested", "ChatGPT"]],
    );
    const meta = await result(daemon, "session.meta");
    assert.deepEqual([meta.projectName, meta.ownerName, meta.createdAt], ["Bakery", "Sam", T]);
    assert.equal((await result(daemon, "session.config")).ulvek.enabled, false);
    assert.equal((await result(daemon, "ulvek.band")).online, false);
  });

  await t.test("a changed file is read again on the next request", async () => {
    write(daemon.dir, "tasks/task_menu.yaml", task("task_menu", "Write the menu", "queued", KAI));
    assert.ok((await result(daemon, "task.list")).some((x) => x.id === "task_menu"));
  });
});

test("without a roster the agents come from the registry", async () => {
  const daemon = await startStandIn({ dir: onboardedTree({ withRoster: false }) });
  try {
    const personas = await result(daemon, "persona.list");
    assert.deepEqual(
      personas.map((p) => [p.roleCode, p.name]),
      [
        ["[COS]", "Mirel"],
        ["[FIN]", "Noor"],
        ["[MK]", "Kai"],
      ],
    );
    assert.equal(personas[1].harness, "Claude Code");
  } finally {
    await daemon.stop();
  }
});

test("an onboarded project without a team answers with empty lists; zelk.yaml or a saved key alone keeps the sample", async () => {
  const dir = tempSession();
  write(dir, "zelk.yaml", 'session:\n  name: "x"\n');
  const daemon = await startStandIn({ dir });
  try {
    assert.ok((await result(daemon, "persona.list")).some((p) => p.name === "Mirel"));
    // Saving an own key records its harness in the metadata file; that is not onboarding.
    write(dir, ".zelk/session-meta.json", { frameworks: ["claude"] });
    assert.ok((await result(daemon, "persona.list")).some((p) => p.name === "Mirel"));
    write(dir, ".zelk/session-meta.json", { projectName: "Only Meta", projectType: "general" });
    assert.equal((await result(daemon, "session.meta")).projectName, "Only Meta");
    for (const method of ["persona.list", "agent.list", "task.list", "decision.list", "drift.sweep", "bench.list"]) {
      assert.deepEqual(await result(daemon, method), [], method);
    }
    assert.equal((await result(daemon, "today.get")).counts.needsYou, 0);
    assert.deepEqual((await result(daemon, "ulvek.band")).profiles, []);
  } finally {
    await daemon.stop();
  }
});
