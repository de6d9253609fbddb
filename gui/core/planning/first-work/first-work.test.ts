// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { LiveAgentStatus } from "../../store/records";
import type { ExpertiseLevel, PlannedAgent, RoleCategory } from "../records";
import { actionIdOf, buildFirstWork, firstTaskEta, firstTaskSummary } from "./first-work";
import { DECISION_ROWS, DECISION_WHOLE_TEXTS, ETA_RULES, SUMMARY_RULES } from "./first-work-tables";
import { agent, FIXED_NOW, fixedEnv, MIREL, SEVEN_OTHERS } from "../../../test/first-work-fixtures";

const lines = (agents: PlannedAgent[], detail = "a bakery", name = "") =>
  buildFirstWork(agents, "other", detail, "intermediate", name, fixedEnv()).liveMessages.map((m) => m.content);

describe("first-work tables", () => {
  it.each([
    ["summary rules", SUMMARY_RULES, 38],
    ["eta rules", ETA_RULES, 11],
    ["decision rows", DECISION_ROWS, 10],
    ["whole-text briefs", DECISION_WHOLE_TEXTS, 12],
  ] as const)("%s", (_name, table, count) => {
    expect(table).toHaveLength(count);
  });
});

describe("buildFirstWork", () => {
  it("gives a team of one its task, status and opening lines", () => {
    const work = buildFirstWork([MIREL], "other", "", "beginner", "", fixedEnv());
    expect(work.decisions.map((d) => d.id)).toEqual(["dec_00000001"]);
    expect(work.tasks).toEqual([
      {
        id: "t_00000002",
        assignedTo: "[COS]",
        summary: "Preparing your project plan and first steps",
        state: "in_flight",
        eta: "ETA 2m",
        startedAt: FIXED_NOW,
      },
    ]);
    expect(work.liveMessages).toEqual([
      {
        id: "lm_00000003",
        type: "system",
        fromName: "ZELK",
        fromRole: "System",
        fromFramework: "",
        content: "Project started. 1 helpers are ready.",
        at: FIXED_NOW,
      },
      {
        id: "lm_00000004",
        type: "channel",
        fromName: "Mirel",
        fromRole: "Chief of Staff",
        fromFramework: "Claude",
        content:
          "I posted the first task list. I’m coordinating the handoffs so every teammate knows who owns what and what they need from each other.",
        at: FIXED_NOW,
        agentId: "[COS]",
      },
      {
        id: "lm_00000005",
        type: "system",
        fromName: "Mirel",
        fromRole: "Chief of Staff",
        fromFramework: "Claude",
        content: "Safety checks are on for 1 helpers. Health starts at 100.",
        at: FIXED_NOW,
      },
      {
        id: "lm_00000006",
        type: "channel",
        fromName: "Mirel",
        fromRole: "Chief of Staff",
        fromFramework: "Claude",
        content: "I’ll keep the team moving while that choice waits in your inbox. If it affects scope, I’ll bring it back to you clearly.",
        at: FIXED_NOW,
        agentId: "[COS]",
      },
    ]);
    const statuses: LiveAgentStatus[] = work.liveStatuses;
    expect(statuses).toEqual([
      {
        agentId: "[COS]",
        name: "Mirel",
        role: "Chief of Staff",
        framework: "Claude",
        status: "idle",
        currentTask: "Preparing your project plan and first steps",
      },
    ]);
  });

  it("lets exactly one other agent report without a handoff or a reply", () => {
    const res = agent("RES", "Sarah", "Research Analyst", "Research");
    expect(lines([MIREL, res])).toEqual([
      "Project started. 2 helpers are ready.",
      "I posted the first task list. I’m coordinating the handoffs so every teammate knows who owns what and what they need from each other.",
      "@Mirel I’m starting Gathering first findings on the project and will report the first useful output here.",
      "Safety checks are on for 2 helpers. Health starts at 100.",
      "I’ll keep the team moving while that choice waits in your inbox. If it affects scope, I’ll bring it back to you clearly.",
    ]);
  });

  it("passes handoffs round the ring of seven others, the last back to the first", () => {
    const work = buildFirstWork([MIREL, ...SEVEN_OTHERS], "other", "", "intermediate", "", fixedEnv());
    const starts = work.liveMessages.slice(2, 9);
    expect(starts.map((m) => [m.agentId, m.content.match(/^@(\w+) .* @(\w+) I’ll send/)?.slice(1)])).toEqual(
      SEVEN_OTHERS.map((a, i) => [`[${a.initials}]`, ["Mirel", SEVEN_OTHERS[(i + 1) % 7].name]]),
    );
    expect(work.liveMessages[9]).toMatchObject({
      type: "channel",
      fromName: "Sarah",
      agentId: "[RES]",
      content: "@Mike got it. I’ll build from your handoff and flag anything that blocks the task list.",
    });
    expect(work.liveMessages.slice(10).map((m) => m.type)).toEqual(["system", "channel"]);
    expect(work.liveMessages[0].content).toBe("Project started. 8 helpers are ready.");
  });

  it("addresses Mirel and speaks as the team when no Chief of Staff is planned", () => {
    const [eng, res] = SEVEN_OTHERS;
    const work = buildFirstWork([eng, res], "software", "", "expert", "", fixedEnv());
    expect(work.liveMessages.map((m) => [m.type, m.fromName, m.agentId])).toEqual([
      ["system", "ZELK", undefined],
      ["channel", "Mike", "[ENG]"],
      ["channel", "Sarah", "[RES]"],
      ["channel", "Sarah", "[RES]"],
      ["system", "Mirel", undefined],
    ]);
    expect(work.liveMessages[1].content).toMatch(/^@Mirel I’m starting Scaffolding project architecture/);
  });

  it("files no decision for a brief of eight words, and Mirel says nothing of the inbox", () => {
    const work = buildFirstWork([MIREL], "other", "open a small bakery in our", "beginner", "old town", fixedEnv());
    expect(work.decisions).toEqual([]);
    expect(work.liveMessages.map((m) => m.content).join(" ")).not.toContain("inbox");
  });

  it.each<[string, string, string, string, string[]]>([
    [
      "side hustle beats everything",
      "developer",
      "a side hustle",
      "Pick a starting point.",
      ["business-i-already-have", "new-idea-to-explore", "content-to-create"],
    ],
    ["developer", "developer", "fix my game", "Pick what ZELK should take over first.", ["repo-or-pr", "harness-setup", "bug-or-backlog"]],
    ["a whole-text game", "other", "Game", "Pick the first build direction.", ["arcade-or-action", "story-or-puzzle", "not-sure-yet"]],
    ["software", "software", "a todo tool", "Pick the first build direction.", ["app-or-tool", "website-or-store", "game"]],
    ["market words", "other", "bitcoin market", "Pick the research angle.", ["beginner-overview", "market-signals", "risks-and-tradeoffs"]],
    ["evaluate", "evaluate", "a bakery", "Pick the research angle.", ["beginner-overview", "market-signals", "risks-and-tradeoffs"]],
    ["visual words", "other", "a logo", "Pick a visual style.", ["clean-and-simple", "bold-and-fun", "not-sure-yet"]],
    ["design", "design", "a cafe", "Pick a visual style.", ["clean-and-simple", "bold-and-fun", "not-sure-yet"]],
    ["content", "content", "posts", "Pick the format.", ["short-post", "long-article", "story-or-script"]],
    ["plan", "plan", "trip", "Pick what matters first.", ["timeline", "budget", "options"]],
    ["learn", "learn", "piano", "Pick your learning pace.", ["teach-me-slowly", "give-me-practice", "go-deeper"]],
    ["otherwise", "other", "", "Pick the first direction.", ["build-a-deliverable", "research-first", "choose-a-direction"]],
  ])("first decision: %s", (_why, intent, detail, proposal, actionIds) => {
    const [decision] = buildFirstWork([MIREL], intent, detail, "beginner", "", fixedEnv()).decisions;
    expect(decision).toMatchObject({ from: "[COS]", proposal, filedAt: FIXED_NOW });
    expect(decision.actions.map((a) => a.id)).toEqual(actionIds);
    expect(decision.actions.every((a) => a.verb === "discuss")).toBe(true);
  });
});

describe("first task summaries and ETAs", () => {
  it.each<[RoleCategory, string, string, ExpertiseLevel, string, string]>([
    ["Operations", "Chief of Staff", "other", "expert", "Getting the team organized and starting the work", "ETA 2m"],
    ["Research", "Cryptonaut", "other", "beginner", "Mapping crypto market signals and source trail for <s>", "ETA 15m"],
    [
      "Research",
      "Real Estate Agent",
      "other",
      "expert",
      "Comparing property comps, neighborhood signals, and practical risks for <s>",
      "ETA 25m",
    ],
    ["Research", "Research Analyst", "other", "expert", "Building the source list and research plan for <s>", "ETA 25m"],
    ["Engineering", "Game Developer", "software", "beginner", "Setting up the first playable prototype for <s>", "ETA 10m"],
    ["Engineering", "ML Engineer", "developer", "expert", "Setting up model pipeline and data preprocessing for <s>", "ETA 18m"],
    ["Engineering", "Engineer", "developer", "beginner", "Turning your coding goal into the first working task", "ETA 10m"],
    ["Engineering", "Engineer", "software", "intermediate", "Setting up the project foundation and initial structure", "ETA 10m"],
    ["Engineering", "Engineer", "start", "expert", "Building initial prototype", "ETA 18m"],
    ["Finance", "Financial Analyst", "other", "beginner", "Estimating costs, options, and practical tradeoffs for <s>", "ETA 12m"],
    ["Analysis", "Market Analyst", "other", "beginner", "Organizing the first findings on <s>", "ETA 12m"],
    ["Analysis", "Quantitative Analyst", "other", "expert", "Building quantitative framework for <s>", "ETA 20m"],
    ["Content", "Writer", "content", "expert", "Drafting content strategy and structure for <s>", "ETA 15m"],
    ["Content", "Writer", "content", "beginner", "Preparing the first draft structure", "ETA 8m"],
    ["Design", "Flyer Designer", "design", "beginner", "Designing the first shareable flyer concept", "ETA 15m"],
    ["Design", "Designer", "design", "beginner", "Sketching the first design concepts", "ETA 15m"],
    ["Infrastructure", "DevOps Engineer", "other", "expert", "Provisioning infrastructure and CI/CD pipeline", "ETA 12m"],
    ["Delivery", "Document Specialist", "other", "expert", "Preparing the final format", "ETA 8m"],
    ["Strategy", "Strategist", "start", "expert", "Starting initial work on <s>", "ETA 10m"],
  ])("%s %j (%s, %s)", (role, title, intent, level, summary, eta) => {
    expect(firstTaskSummary({ role, title }, intent, level, "fitness and wellness")).toBe(summary.replace("<s>", "fitness and wellness"));
    expect(firstTaskEta(role, level)).toBe(eta);
  });

  it("uses the domain of the detail and project name as the subject", () => {
    const work = buildFirstWork(
      [agent("RES", "Sarah", "Research Analyst", "Research")],
      "other",
      "daily",
      "beginner",
      "gym log",
      fixedEnv(),
    );
    expect(work.tasks[0].summary).toBe("Preparing a simple starter report on fitness and wellness");
  });
});

describe("actionIdOf", () => {
  it.each([
    ["Story or puzzle", "story-or-puzzle"],
    ["Not sure yet", "not-sure-yet"],
    ["  Repo or PR! ", "repo-or-pr"],
    ["Ünïcode only", "n-code-only"],
    ["!!!", "choice"],
    ["A very long label that keeps on going forever", "a-very-long-label-that-keeps"],
  ])("%j → %j", (label, id) => {
    expect(actionIdOf(label)).toBe(id);
  });
});
