// @vitest-environment node
import { describe, expect, it } from "vitest";
import { FALLBACK_TASKS } from "./fallback-tables";
import { buildFallbackPlan } from "./fallback-plan";
import { agent, FIXED_NOW, fixedEnv, MIREL, SEVEN_OTHERS } from "../../../test/first-work-fixtures";

const contents = (plan: ReturnType<typeof buildFallbackPlan>) => plan.liveMessages.map((m) => m.content);

describe("buildFallbackPlan", () => {
  it("has a task row for every role but Delivery", () => {
    expect(FALLBACK_TASKS).toHaveLength(10);
    expect(FALLBACK_TASKS.flatMap((row) => row.roles)).toHaveLength(17);
  });

  it("plans a team of one", () => {
    const plan = buildFallbackPlan([MIREL], "other", "", "  Demo  ", " Ana ", fixedEnv());
    expect(plan.firstTasks).toEqual([
      {
        id: "t_cos_iiiiii",
        assignedTo: "[COS]",
        summary: "Create the first operating plan, task order, and handoff cadence for Demo",
        state: "in_flight",
        eta: "ETA 2m",
        startedAt: FIXED_NOW,
      },
    ]);
    expect(plan.liveMessages).toEqual([
      {
        id: "lm_iiiiiiii",
        type: "channel",
        fromName: "Mirel",
        fromRole: "Chief of Staff",
        fromFramework: "Claude",
        content: "I created the first task order for Demo. I will keep the first lane moving and I'll bring finished work back to Ana.",
        at: FIXED_NOW,
        agentId: "[COS]",
      },
      {
        id: "lm_iiiiiiii",
        type: "system",
        fromName: "Mirel",
        fromRole: "Chief of Staff",
        fromFramework: "Claude",
        content: "Clean start. I will keep the team health visible while the specialists work.",
        at: FIXED_NOW,
      },
    ]);
    expect(plan.firstDecisions).toEqual([
      {
        id: "dec_iiiiiiii",
        from: "[COS]",
        proposal: "Confirm the first operating direction.",
        context: "ZELK can continue moving on Demo from the current brief, or Ana can adjust the first lane before work expands.",
        filedAt: FIXED_NOW,
        actions: [
          { id: "continue", label: "Continue", verb: "approve" },
          { id: "adjust", label: "Adjust first lane", verb: "discuss" },
          { id: "pause", label: "Pause setup", verb: "pause" },
        ],
      },
    ]);
    expect([plan.source, plan.provider, plan.model]).toEqual(["local_rules", "ZELK local setup rules", "deterministic-bootstrap"]);
  });

  it("names four owners and lets five others speak in a team of eight", () => {
    const plan = buildFallbackPlan([MIREL, ...SEVEN_OTHERS], "other", "", "", "", fixedEnv());
    expect(plan.firstTasks.map((t) => [t.assignedTo, t.summary, t.eta])).toEqual([
      ["[COS]", "Create the first operating plan, task order, and handoff cadence for the project", "ETA 2m"],
      ["[ENG]", "Define and start the first build lane for the project", "ETA 10m"],
      ["[RES]", "Map the first evidence questions and useful sources for the project", "ETA 10m"],
      ["[DES]", "Shape the first visual direction and review criteria for the project", "ETA 10m"],
      ["[FIN]", "Build the first numbers, assumptions, and tracking view for the project", "ETA 10m"],
      ["[LEG]", "Identify the first policy, compliance, and approval questions for the project", "ETA 10m"],
      ["[TUT]", "Create the first learning path and practice checkpoint for the project", "ETA 10m"],
      ["[DOC]", "Start the first useful work lane for the project", "ETA 10m"],
    ]);
    expect(contents(plan)).toEqual([
      "I created the first task order for the project. Mike owns Define and start the first build lane for the project; " +
        "Sarah owns Map the first evidence questions and useful sources for the project; " +
        "Maya owns Shape the first visual direction and review criteria for the project; " +
        "Alex owns Build the first numbers, assumptions, and tracking view for the project and I'll bring finished work back to the CEO.",
      "@Mirel I'm starting Define and start the first build lane for the project and will report the first useful output here.",
      "@Mirel I'm starting Map the first evidence questions and useful sources for the project and will report the first useful output here.",
      "@Mirel I'm starting Shape the first visual direction and review criteria for the project and will report the first useful output here.",
      "@Mirel I'm starting Build the first numbers, assumptions, and tracking view for the project and will report the first useful output here.",
      "@Mirel I'm starting Identify the first policy, compliance, and approval questions for the project and will report the first useful output here.",
      "Clean start. I will keep the team health visible while the specialists work.",
    ]);
    expect(plan.liveMessages.slice(1, 6).map((m) => [m.agentId, m.fromName, m.fromRole, m.fromFramework])).toEqual(
      SEVEN_OTHERS.slice(0, 5).map((a) => [`[${a.initials}]`, a.name, a.title, a.harness]),
    );
    expect(plan.liveMessages.at(-1)).not.toHaveProperty("agentId");
  });

  it("leads with the first agent when nobody is Chief of Staff", () => {
    const [eng, res] = SEVEN_OTHERS;
    const plan = buildFallbackPlan([eng, res], "other", "", "", "", fixedEnv());
    expect(plan.firstDecisions[0].from).toBe("[ENG]");
    expect(plan.liveMessages[1].content).toMatch(/^@Mike I'm starting Map the first/);
    expect(plan.liveMessages.at(-1)).toMatchObject({ type: "system", fromName: "Mike", fromRole: "Engineer" });
  });

  it("plans a team when none is given", () => {
    const plan = buildFallbackPlan([], "research", "Research crypto and stock markets", "Coins", "", fixedEnv());
    expect(plan.agents.map((a) => a.initials)).toEqual(["COS", "CRY"]);
    expect(plan.firstTasks[1]).toMatchObject({
      id: "t_cry_iiiiii",
      summary: "Map the first evidence questions and useful sources for Coins",
    });
  });

  it("draws ids from the random source", () => {
    const plan = buildFallbackPlan([MIREL, agent("ENG", "Mike", "Engineer", "Engineering")], "", "", "", "");
    expect(plan.firstTasks.map((t) => t.id)).toEqual([
      expect.stringMatching(/^t_cos_[0-9a-z]{6}$/),
      expect.stringMatching(/^t_eng_[0-9a-z]{6}$/),
    ]);
    for (const m of plan.liveMessages) expect(m.id).toMatch(/^lm_[0-9a-z]{8}$/);
    expect(plan.firstDecisions[0].id).toMatch(/^dec_[0-9a-z]{8}$/);
    expect(Date.parse(plan.firstTasks[0].startedAt ?? "")).not.toBeNaN();
  });
});
