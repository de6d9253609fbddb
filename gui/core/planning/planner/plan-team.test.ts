// @vitest-environment node
import { describe, expect, it } from "vitest";
import { planTeam, resolvePlanContext, type PlanTeamInput } from "./plan-team";
import { PLAN_INTENTS } from "./team-templates";

const roster = (input: PlanTeamInput) => planTeam(input).map((a) => [a.initials, a.title, a.harness]);
const COS = ["COS", "Chief of Staff", "Claude"];

describe("planTeam", () => {
  it.each<[string, PlanTeamInput, string, string, number, string[][]]>([
    [
      "inferred plan beats the chosen software",
      { intent: "software", detail: "I need help planning the menu for my wedding" },
      "plan",
      "beginner",
      1,
      [COS, ["PCO", "Coordinator", "Claude"]],
    ],
    [
      "research takes one specialist, which replaces the researcher",
      { intent: "research", detail: "Research crypto and stock markets" },
      "research",
      "intermediate",
      2,
      [COS, ["CRY", "Cryptonaut", "Grok"]],
    ],
    [
      "a specialist with nothing to replace and no room is dropped",
      { intent: "start", detail: "i want to sell crypto stickers" },
      "start",
      "beginner",
      2,
      [COS, ["STR", "Strategist", "Claude"], ["BLD", "Builder", "Claude"]],
    ],
    [
      "both landing-page specialists join in table order",
      { intent: "other", detail: "Landing page and waitlist for the bakery launch next month" },
      "other",
      "intermediate",
      3,
      [COS, ["WEB", "Website Builder", "Claude"], ["CPY", "Landing Page Copywriter", "ChatGPT"]],
    ],
    [
      "developer track at intermediate, cap 6",
      { intent: "developer", detail: "Refactor the daemon client and add tests", userTitle: "Student" },
      "developer",
      "intermediate",
      6,
      [
        COS,
        ["LEAD", "Execution Lead", "Claude"],
        ["ENG", "Full-Stack Engineer", "Claude"],
        ["OPS", "Harness Integrator", "Claude"],
        ["QA", "QA / Verification Reviewer", "Claude"],
      ],
    ],
    [
      "developer track yields to an inferred intent, still at intermediate",
      { intent: "developer", detail: "I'm a founder building a CLI for our repo" },
      "start",
      "intermediate",
      5,
      [COS, ["STR", "Strategist", "Claude"], ["ENG", "Engineer", "Claude"], ["DES", "Designer", "Gemini"]],
    ],
    [
      "developer specialists replace and append within the cap",
      { intent: "developer", detail: "Landing page and waitlist plus a poster and data dashboard" },
      "developer",
      "intermediate",
      6,
      [
        COS,
        ["LEAD", "Execution Lead", "Claude"],
        ["WEB", "Website Builder", "Claude"],
        ["OPS", "Harness Integrator", "Claude"],
        ["QA", "QA / Verification Reviewer", "Grok"],
        ["CPY", "Landing Page Copywriter", "ChatGPT"],
      ],
    ],
    [
      "expert specialists and the extra engineer",
      {
        intent: "content",
        detail: "We use python and postgres to build a revenue forecast api for the content team with docker",
      },
      "content",
      "expert",
      10,
      [
        COS,
        ["WRT", "Content Strategist", "ChatGPT"],
        ["EDT", "Writer & Editor", "ChatGPT"],
        ["CFO", "Financial Forecaster", "DeepSeek"],
        ["OPS", "DevOps Engineer", "Claude"],
        ["ENG", "Engineer", "Claude"],
      ],
    ],
    [
      "the extra financial analyst",
      {
        intent: "start",
        detail:
          "We are building a marketplace with react, postgres and stripe; need a financial model and unit economics before the seed round",
        userTitle: "Founder",
        operatingStyle: "peer",
        projectName: "market-core",
      },
      "start",
      "expert",
      10,
      [
        COS,
        ["STR", "Founding Strategist", "Claude"],
        ["RES", "Market Researcher", "Grok"],
        ["ENG", "Founding Engineer", "Claude"],
        ["DES", "Brand Designer", "Gemini"],
        ["FIN", "Financial Analyst", "DeepSeek"],
      ],
    ],
    [
      "a later specialist of the same role replaces an earlier one",
      { intent: "other", detail: "Crypto and stocks and a website for my portfolio of ETFs, nothing fancy but real", userTitle: "CTO" },
      "other",
      "intermediate",
      3,
      [COS, ["FND", "Mutual Fund Researcher", "Grok"]],
    ],
    [
      "an inferred learn yields to a chosen research",
      { intent: "research", detail: "teach me about tides" },
      "research",
      "beginner",
      1,
      [COS, ["RES", "Research Analyst", "Gemini"]],
    ],
    [
      "an inferred learn wins over other intents",
      { intent: "other", detail: "teach me about tides" },
      "learn",
      "beginner",
      1,
      [COS, ["TUT", "Tutor", "Claude"]],
    ],
    ["an unknown intent plans as other", { intent: "general" }, "other", "beginner", 1, [COS, ["ANA", "Analyst", "DeepSeek"]]],
    ["nothing given", {}, "other", "beginner", 1, [COS, ["ANA", "Analyst", "DeepSeek"]]],
  ])("%s", (_why, input, intent, level, cap, expected) => {
    const ctx = resolvePlanContext(input);
    expect([ctx.intent, ctx.calibration.level, ctx.cap]).toEqual([intent, level, cap]);
    expect(roster(input)).toEqual(expected);
  });

  it("fixes the developer track's calibration whatever the owner wrote", () => {
    const input = { intent: "developer", detail: "kubernetes terraform docker aws gcp redis postgres", userTitle: "CTO" };
    expect(resolvePlanContext(input).calibration).toEqual({ level: "intermediate", score: 55 });
  });

  it("takes the domain from the detail and project name together", () => {
    expect(resolvePlanContext({ intent: "software", detail: "I need help planning the menu for my wedding" }).domain).toBe(
      "food and hospitality operations",
    );
    expect(resolvePlanContext({ intent: "other", detail: "a plan", projectName: "Gym Buddy" }).domain).toBe("fitness and wellness");
  });

  it("chooses harnesses from the chosen intent and the detail, not the project name", () => {
    const team = planTeam({ intent: "evaluate", detail: "Should we buy the bakery next door", projectName: "breaking" });
    expect(team.map((a) => [a.title, a.harness])).toContainEqual(["Research Analyst", "DeepSeek"]);
  });

  it("writes each member's job description with the plan's level and domain", () => {
    const [cos, cry] = planTeam({ intent: "research", detail: "Research crypto and stock markets" });
    expect(cos.jd).toContain("Use the CEO's crypto markets and blockchain dynamics vocabulary when presenting work.");
    expect(cry.jd).toContain(
      "Role summary: Cryptonaut handles the research part of the project. Researches crypto markets and blockchain dynamics. Tracks market structure, on-chain signals, sentiment, and plain-English risks so the work stays useful, with a focus on crypto markets and blockchain dynamics.",
    );
    expect(cry.jd).toContain("Skills: crypto market research, on-chain signal review, source synthesis, risk framing.");
    expect(cry).not.toHaveProperty("isCoS");
  });
});

describe("planTeam invariants", () => {
  const texts = [
    "",
    "help me start a dog walking business this summer",
    "We run a rest api on postgres with docker and kubernetes and need a financial forecast and ci/cd",
    "research crypto, stocks, index funds and real estate for my retirement",
    "build a game website with a landing page, a flyer, a logo and a data dashboard",
    "write a book and self-publish it, then market it with a campaign",
    "legal compliance review of our contract and terms of service, with machine learning models",
    "I want to learn to invest in etfs and mutual funds",
    "Wedding planning with a budget and a menu",
    "trading portfolio quant hedge algorithmic valuation due diligence personal finance 401k",
  ];
  const titles = ["", "CTO", "Student"];
  const grid = [...PLAN_INTENTS, undefined, "general"].flatMap((intent) =>
    texts.flatMap((detail) => titles.map((userTitle) => ({ intent, detail, userTitle, operatingStyle: "peer", projectName: "core-api" }))),
  );

  it.each(grid.map((input) => [JSON.stringify(input), input] as const))("%s", (_name, input) => {
    const team = planTeam(input);
    const { cap } = resolvePlanContext(input);
    expect(team[0].isCoS).toBe(true);
    expect(team.filter((a) => a.isCoS)).toHaveLength(1);
    expect(team.length).toBeGreaterThanOrEqual(2);
    expect(team.length).toBeLessThanOrEqual(cap + 1);
    expect(new Set(team.map((a) => a.initials)).size).toBe(team.length);
    expect(new Set(team.map((a) => a.title)).size).toBe(team.length);
    for (const agent of team) {
      expect(agent.jd.startsWith(`Title: ${agent.title}\n\n`)).toBe(true);
      expect(agent.jd.split("\n\n")).toHaveLength(7);
      expect(agent.harness).not.toBe("");
    }
    expect(planTeam({ ...input })).toEqual(team);
  });
});
