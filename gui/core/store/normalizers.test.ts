// @vitest-environment node
import fc from "fast-check";
import { describe, expect, it } from "vitest";
import type { AcpStatus } from "../api/protocol";
import { createInitialState } from "./state";
import {
  harnessFromFramework,
  mergeAcpIntoTeam,
  normalizePersonas,
  normalizeTopology,
  personasFromAcp,
  personaStatusFromAcp,
  projectFromSessionMeta,
  recountToday,
  settingsFromHealthConfig,
  taskFromAcp,
  taskStateFromAcp,
  tasksFromAcp,
} from "./normalizers";
import { currentProjectFrom, projectsFromSessionList, sessionPathFor } from "./projects";
import type { Persona, Task } from "./records";
import { isChiefOfStaff, roleCodeFor, roleCodeForAgent, stripRoleCodeSuffix } from "./role-codes";
import { defaultSettings } from "./defaults";

const NOW = Date.parse("2026-02-01T10:00:00Z");

describe("roleCodeFor", () => {
  const roles = [
    { role_slug: "growth-marketing-lead" },
    { role_slug: "media-relations" },
    { role_slug: "research" },
    { role_slug: "market-research" },
  ];
  it.each([
    ["keyword", "ops", "Chief of Staff", "[COS]"],
    ["keyword before slug", "tech-lead", "CTO", "[CTO]"],
    ["substring collision: Director holds cto", "design-director", "Design Director", "[CTO]"],
    ["legal", "counsel", "Legal Counsel", "[CLO]"],
    ["short last part", "growth-marketing-lead", "Growth Lead", "[LEAD]"],
    ["long slug uses position", "research", "Researcher", "[R03]"],
    ["initials and position", "media-relations", "PR", "[MR02]"],
    ["two 'lead' slugs collide on [LEAD]", "sales-lead", "Sales Lead", "[LEAD]"],
    ["initials collide, positions differ", "market-research", "Analyst", "[MR04]"],
    ["unknown slug counts as first", "brand-storytelling", "Writer", "[BS01]"],
  ])("%s", (_why, slug, title, code) => {
    expect(roleCodeFor(slug, title, roles)).toBe(code);
  });
});

describe("roleCodeFor with an unlisted position", () => {
  const roles = [{ role_slug: "chief-of-staff" }, { role_slug: "research" }];
  it.each([
    ["listed: its position", "research", 1, "[R02]"],
    ["unlisted: the given position", "market-research", 0, "[MR00]"],
    ["unlisted, counted as first", "market-research", 1, "[MR01]"],
  ])("%s", (_why, slug, unlisted, code) => {
    expect(roleCodeFor(slug, "Analyst", roles, unlisted)).toBe(code);
  });
});

describe("roleCodeForAgent and titles", () => {
  it.each([
    [{ title: "Backend Engineer [BE01]", role_slug: "backend" }, 0, "[BE01]"],
    [{ title: "chief of staff", role_slug: "x" }, 0, "[COS]"],
    [{ title: "Writer", role_slug: "content_lead-writer" }, 0, "[CLW]"],
    [{ title: "Writer", role_slug: "a-b-c-d" }, 0, "[ABC]"],
    [{ title: "Writer" }, 4, "[A5]"],
  ])("%o at %i → %s", (agent, index, code) => {
    expect(roleCodeForAgent(agent, index)).toBe(code);
  });
  it("strips one trailing code and keeps a title that is only a code", () => {
    expect(stripRoleCodeSuffix("Backend Engineer [BE01] ")).toBe("Backend Engineer");
    expect(stripRoleCodeSuffix("[BE01]")).toBe("[BE01]");
  });
  it.each([
    [{ roleCode: "[COS]", title: "Lead" }, true],
    [{ roleCode: "[M1]", title: "Deputy Chief of Staff" }, true],
    [{ roleCode: "[CTO]", title: "CTO" }, false],
  ])("isChiefOfStaff %o", (persona, chief) => {
    expect(isChiefOfStaff(persona)).toBe(chief);
  });
});

describe("maps", () => {
  it.each([
    ["", "Claude"],
    ["Claude Code", "Claude"],
    ["gpt-4o", "ChatGPT"],
    ["OpenAI", "ChatGPT"],
    ["google", "Gemini"],
    ["Gemini CLI", "Gemini"],
    ["deepseek-r1", "DeepSeek"],
    ["xai", "Grok"],
    ["meta", "Llama"],
    ["llama3", "Llama"],
    ["Cursor", "Cursor"],
    ["codex", "Codex"],
    ["n8n", "n8n"],
    ["ollama", "Ollama"],
    ["something", "Claude"],
  ])("harness of %j is %s", (framework, harness) => {
    expect(harnessFromFramework(framework)).toBe(harness);
  });

  it.each([
    ["working", undefined, "working"],
    ["blocked", undefined, "blocked"],
    ["waiting_on_ceo", undefined, "waiting_on_owner"],
    ["active", "t1", "working"],
    ["active", undefined, "available"],
    ["bench", undefined, "standby"],
    ["retired", undefined, "standby"],
    ["dreaming", undefined, "available"],
  ])("persona status of %s (task %s) is %s", (state, task, status) => {
    expect(personaStatusFromAcp({ operating_state: state, current_task_id: task })).toBe(status);
  });

  it.each([
    ["claimed", "in_flight"],
    ["in_progress", "in_flight"],
    ["done", "shipped"],
    ["failed", "abandoned"],
    ["abandoned", "abandoned"],
    ["blocked", "blocked"],
    ["queued", "queued"],
    ["new", "queued"],
    [undefined, "queued"],
  ])("task state of %s is %s", (state, mapped) => {
    expect(taskStateFromAcp({ state })).toBe(mapped);
  });

  it.each([
    ["mesh", "mesh"],
    ["captain", "captain"],
    ["department", "department"],
    ["hub", "chief_of_staff"],
    [undefined, "chief_of_staff"],
  ])("topology %s → %s", (t, expected) => expect(normalizeTopology(t)).toBe(expected));
});

const acp: AcpStatus = {
  quorvant: {
    agents: [
      {
        agent_id: "ag_1",
        name: "mirel",
        title: "Chief of Staff",
        framework: "claude",
        operating_state: "active",
        last_wake_at: "2026-01-01T00:00:00Z",
      },
      {
        agent_id: "ag_2",
        name: "Bo",
        title: "Backend Engineer [BE01]",
        role_slug: "backend",
        framework: "gpt-5",
        operating_state: "active",
        current_task_id: "t_2",
        updated_at: "2026-01-02T00:00:00Z",
      },
    ],
    tasks: [
      { task_id: "t_1", assigned_to: "ag_1", summary: "Plan", state: "done", updated_at: "2026-01-03T00:00:00Z" },
      { task_id: "t_2", assigned_to: "ag_2", summary: "Build API", state: "in_progress", updated_at: "2026-01-04T00:00:00Z" },
      { task_id: "t_3", assigned_to: "nobody", summary: "Orphan", state: "weird" },
    ],
  },
};

describe("the protocol overlay", () => {
  it("derives personas and tasks", () => {
    const [chief, bo] = personasFromAcp(acp, NOW);
    expect(chief).toMatchObject({
      roleCode: "[COS]",
      name: "mirel",
      initial: "M",
      harness: "Claude",
      status: "available",
      joinedAt: "2026-01-01T00:00:00Z",
    });
    expect(chief.reportsTo).toBeUndefined();
    expect(bo).toMatchObject({
      roleCode: "[BE01]",
      title: "Backend Engineer",
      harness: "ChatGPT",
      status: "working",
      reportsTo: "[COS]",
      currentTask: { taskId: "t_2", summary: "Build API" },
      activeJdHash: "0x0",
      health: 100,
    });
    expect(tasksFromAcp(acp)).toEqual([
      {
        id: "t_1",
        assignedTo: "[COS]",
        summary: "Plan",
        state: "shipped",
        startedAt: "2026-01-03T00:00:00Z",
        shippedAt: "2026-01-03T00:00:00Z",
      },
      { id: "t_2", assignedTo: "[BE01]", summary: "Build API", state: "in_flight", startedAt: "2026-01-04T00:00:00Z" },
      { id: "t_3", assignedTo: "[??]", summary: "Orphan", state: "queued" },
    ]);
  });

  it("lays derived entries over stored ones: derived members win, health and sparkline survive, others are dropped", () => {
    const stored: Persona[] = [
      { roleCode: "[BE01]", name: "Old Bo", health: 62, healthSparkline: [70, 66, 62], signingKey: "k", status: "idle" },
      { roleCode: "[XX]", name: "Gone" },
    ];
    const { personas, tasks } = mergeAcpIntoTeam(
      acp,
      stored,
      [{ id: "t_2", summary: "old", eta: "2h", receipt: { status: "partial" } }],
      NOW,
    );
    expect(personas.map((p) => p.roleCode)).toEqual(["[COS]", "[BE01]"]);
    expect(personas[1]).toMatchObject({ name: "Bo", status: "working", health: 62, healthSparkline: [70, 66, 62], signingKey: "k" });
    expect(tasks[1]).toMatchObject({ id: "t_2", summary: "Build API", eta: "2h", receipt: { status: "partial" } });
    expect(tasks).toHaveLength(3);
  });

  it("lays a protocol task over its stored one as the stored task with the derived one's members over it, in place", () => {
    const state = fc.constantFrom("in_progress", "done", "blocked", "queued", "odd");
    const protocolTask = fc.record(
      {
        task_id: fc.constantFrom("t1", "t2"),
        summary: fc.constantFrom("Plan", "Ship"),
        state,
        updated_at: fc.constant("2026-01-03T00:00:00Z"),
      },
      { requiredKeys: [] },
    );
    // Stored members in any order, the derived task's among them or not.
    const member = fc.constantFrom<[string, unknown]>(
      ["id", "t1"],
      ["summary", "old"],
      ["eta", "2h"],
      ["shippedAt", "2026-01-01T00:00:00Z"],
      ["receipt", { status: "partial" }],
      ["state", "queued"],
    );
    const stored = fc
      .uniqueArray(member, { selector: ([key]) => key, maxLength: 6 })
      .map((members) => Object.fromEntries(members) as unknown as Task);
    fc.assert(
      fc.property(protocolTask, fc.constantFrom(undefined, "[COS]"), stored, (task, code, given) => {
        const laid = taskFromAcp(task, code, given);
        const expected = { ...given, ...taskFromAcp(task, code) };
        expect(laid).toStrictEqual(expected);
        expect(Object.keys(laid)).toEqual(Object.keys(expected));
        // The protocol's summary wins, a missing one too.
        expect(Object.hasOwn(laid, "summary") && laid.summary === task.summary).toBe(true);
      }),
    );
  });

  it("keeps the trust layer's drift verdict over the protocol's operating state", () => {
    const acp = {
      quorvant: {
        agents: [
          { agent_id: "a1", name: "Jo", title: "Researcher [RES]", operating_state: "blocked" },
          { agent_id: "a2", name: "Al", title: "Writer [WR]", operating_state: "blocked" },
        ],
      },
    };
    const stored: Persona[] = [
      { roleCode: "[RES]", name: "Jo", status: "drifting", health: 58 },
      { roleCode: "[WR]", name: "Al", status: "working", health: 90 },
    ];
    expect(mergeAcpIntoTeam(acp, stored, [], NOW).personas.map((p) => p.status)).toEqual(["drifting", "blocked"]);
    stored[1].status = "derelict";
    expect(mergeAcpIntoTeam(acp, stored, [], NOW).personas[1].status).toBe("derelict");
  });

  it("keeps the stored lists when the status has no agents or tasks", () => {
    const stored: Persona[] = [{ roleCode: "[A]", name: "A" }];
    const merged = mergeAcpIntoTeam({ quorvant: {} }, stored, [{ id: "x" }]);
    expect(merged.personas).toBe(stored);
    expect(merged.tasks).toEqual([{ id: "x" }]);
    expect(mergeAcpIntoTeam(null, stored, []).personas).toBe(stored);
  });
});

describe("normalizePersonas", () => {
  it("heals healthy drifters and hangs everyone under the Chief of Staff", () => {
    const out = normalizePersonas([
      { roleCode: "[CTO]", name: "T", status: "drifting", health: 90 },
      { roleCode: "[X1]", name: "C", title: "Chief of Staff", reportsTo: "[CTO]" },
      { roleCode: "[Q]", name: "Q", status: "quarantined", health: 85, currentTask: { taskId: "t" } },
      { roleCode: "[D]", name: "D", status: "drifting", health: 84, reportsTo: "[Q]" },
    ]);
    expect(out.map((p) => [p.roleCode, p.status, p.reportsTo])).toEqual([
      ["[CTO]", "available", "[X1]"],
      ["[X1]", undefined, undefined],
      ["[Q]", "working", "[X1]"],
      ["[D]", "drifting", "[Q]"],
    ]);
    expect("reportsTo" in out[1]).toBe(false);
  });

  // The rule as two passes: heal, then hang everyone under the first Chief of Staff.
  function healedThenHung(personas: Persona[]): Persona[] {
    const healed = personas.map((p) =>
      typeof p.health === "number" && p.health >= 85 && ["quarantined", "drifting", "derelict"].includes(String(p.status))
        ? { ...p, status: (p.currentTask ? "working" : "available") as Persona["status"] }
        : p,
    );
    const chief = healed.find((p) => p.roleCode === "[COS]" || /chief of staff/i.test(p.title ?? ""));
    if (!chief) return healed;
    return healed.map((p) => {
      if (p === chief) {
        if (p.reportsTo === undefined) return p;
        const { reportsTo: _dropped, ...rest } = p;
        return rest;
      }
      return p.reportsTo ? p : { ...p, reportsTo: chief.roleCode };
    });
  }

  it("gives what healing and then hanging give, the same persona at two places included", () => {
    const persona = fc.record(
      {
        roleCode: fc.constantFrom("[COS]", "[A]", "[B]"),
        name: fc.constantFrom("Ada", "Bo"),
        title: fc.constantFrom("Chief of Staff", "Engineer"),
        health: fc.constantFrom(40, 84, 85, 99),
        status: fc.constantFrom("drifting", "quarantined", "derelict", "working"),
        currentTask: fc.constant({ taskId: "t" }),
        reportsTo: fc.constantFrom("[A]", "", "[COS]"),
      },
      { requiredKeys: ["roleCode", "name"] },
    );
    // A list picks from a few personas, so that one object may stand at two places.
    const team = fc
      .array(persona, { minLength: 1, maxLength: 4 })
      .chain((pool) => fc.array(fc.nat(pool.length - 1), { maxLength: 6 }).map((picks) => picks.map((i) => pool[i] as Persona)));
    fc.assert(
      fc.property(team, (personas) => {
        const got = normalizePersonas(personas);
        const expected = healedThenHung(personas);
        expect(got).toStrictEqual(expected);
        got.forEach((p, i) => {
          expect(Object.keys(p)).toEqual(Object.keys(expected[i]));
          expect(p === personas[i]).toBe(expected[i] === personas[i]);
          // The same object at two places stays one object where the rule keeps it.
          got.forEach((q, j) => expect(p === q).toBe(expected[i] === expected[j]));
        });
      }),
      { numRuns: 400 },
    );
  });
});

describe("settings, projects and today", () => {
  it.each([
    [{ alert_threshold: 0.755 }, { alertThreshold: 76 }],
    [
      { swap_threshold: 0.7, alert_threshold: 0.75, auto_swap: false },
      { swapThreshold: 70, alertThreshold: 75, pauseAutoSwap: true },
    ],
    [{ swap_threshold: "0.5", auto_swap: "no" }, {}],
    [null, {}],
  ])("health config %o", (config, changed) => {
    expect(settingsFromHealthConfig(config, defaultSettings())).toEqual({ ...defaultSettings(), ...changed });
  });

  it("names a project from its metadata", () => {
    const description = "A".repeat(20) + "B".repeat(40);
    expect(projectFromSessionMeta({ projectDescription: description, leadership: "mesh" }, 3, NOW)).toEqual({
      id: "current",
      name: description.slice(0, 40),
      description,
      createdAt: new Date(NOW).toISOString(),
      teamSize: 3,
      topology: "mesh",
    });
    expect(projectFromSessionMeta({}, 0, NOW).name).toBe("New project");
  });

  it("reads the session list and finds the current project by its path", () => {
    const reply = {
      currentPath: "/p/b",
      projects: [
        { id: "a", name: "A", sessionPath: "/p/a", topology: "mesh", teamSize: 2 },
        { id: 5, name: "bad id" },
        { id: "b", name: "B", sessionPath: "/p/b" },
        { id: "c", name: "C" },
      ],
    };
    const projects = projectsFromSessionList(reply);
    expect(projects.map((p) => p.id)).toEqual(["a", "b", "c"]);
    expect(projects[0]).toMatchObject({ topology: "mesh", teamSize: 2, description: "" });
    expect(currentProjectFrom(projects, reply)?.id).toBe("b");
    expect(sessionPathFor("c")).toBeUndefined();
    expect(projectsFromSessionList(null)).toEqual([]);
    expect(sessionPathFor("a")).toBeUndefined();
  });

  it("recounts today from tasks, decisions and personas", () => {
    const state = {
      ...createInitialState(NOW),
      personas: [{ roleCode: "[A]", name: "Ada", status: "drifting" }],
      tasks: [
        { id: "1", state: "in_flight", assignedTo: "[A]", summary: "x" },
        { id: "2", state: "in_flight", assignedTo: "[Z]", eta: "1h" },
        { id: "3", state: "shipped" },
      ],
      decisions: [{ id: "d" }],
    };
    const { today } = recountToday(state);
    expect(today.runningNow).toEqual([
      { taskId: "1", summary: "x", eta: "", byName: "Ada" },
      { taskId: "2", summary: undefined, eta: "1h", byName: "" },
    ]);
    expect(today.counts).toEqual({ shipped: 1, inFlight: 2, needsYou: 1, drifting: 1 });
    expect(today.decisions).toBe(state.decisions);
    expect(today.unattendedFor).toBe("0m");
  });
});
