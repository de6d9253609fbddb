// @vitest-environment node
import { describe, expect, it } from "vitest";
import { agentJobDescription, chiefOfStaffJobDescription, rewritePronouns } from "./job-description";
import { member } from "./team-member";

describe("rewritePronouns", () => {
  it.each([
    ["Helps you plan your week", "Helps the CEO plan the CEO's week."],
    ["  She'll  draft it. He reviews  ", "the role will draft it. the role reviews."],
    ["Just describe it and she builds it!", "The CEO provides the project details and the role builds it!"],
    ["Tell him the goal", "The CEO can give this role direction the goal."],
    ["Just tell Mike", "The CEO gives direction Mike."],
    ["The usher builds it yourself", "The usher builds it yourself."],
    ["Ready?", "Ready?"],
    ["   ", "Owns the assigned work and turns the project idea into a clear deliverable."],
  ])("%j → %j", (summary, expected) => {
    expect(rewritePronouns(summary)).toBe(expected);
  });
});

describe("job descriptions", () => {
  it("writes the Chief of Staff's seven sections for the level, style and domain", () => {
    expect(chiefOfStaffJobDescription("expert", "peer", "fitness and wellness")).toBe(
      [
        "Title: Chief of Staff",
        "Role summary: Keeps the team moving, surfaces important blockers, and brings finished work back to the CEO.",
        "Key responsibilities: translate the CEO's idea into work; assign the right specialists; unblock the team; collect deliverables; present finished work.",
        "Skills: delegation, task routing, CEO communication, decision framing, quality control, escalation management.",
        "Experience profile: Experienced operator for technical CEOs who expect precision, proof, and low-friction escalation.",
        "Communication expectations: Concise, technical, and precise. Assume the CEO can read JDs, tasks, hashes, implementation details, and tradeoffs. Collaborative and detailed; treat the CEO as part of the working team. Use the CEO's fitness and wellness vocabulary when presenting work.",
        "Scope boundaries: primary CEO contact and team lead. Delegates specialist execution and brings finished work back for review.",
      ].join("\n\n"),
    );
    const beginner = chiefOfStaffJobDescription("beginner", "hands-on", undefined);
    expect(beginner).toContain(
      "Communication expectations: Simple, patient, and concrete. Use short explanations and clear choices. Avoid technical terms unless the CEO uses them first. Keep momentum visible and ask for decisions only when they unblock work. Mirror the CEO's vocabulary.",
    );
  });

  it("gives research roles the domain as their focus and rewrites the summary", () => {
    const agent = member("RES", "Sarah", "Research Analyst", "Research", "Finds what you need.  ");
    expect(agentJobDescription(agent, "intermediate", "fitness and wellness")).toBe(
      [
        "Title: Research Analyst",
        "Role summary: Research Analyst handles the research part of the project. Finds what the CEO need, with a focus on fitness and wellness.",
        "Key responsibilities: own the research work for this specific brief; complete assigned tasks; report blockers early; send finished work back to Mirel.",
        "Skills: research, source evaluation, synthesis, citations.",
        "Experience profile: Research Analyst profile for CEOs who want strong execution, clear recommendations, and enough context to make decisions in fitness and wellness.",
        "CEO-facing communication: When presenting directly to the CEO, explain the result in plain English, name the tradeoff, and give a recommended next action.",
        "Scope boundaries: stays inside this job description, coordinates with the team, and escalates anything outside the role to Mirel.",
      ].join("\n\n"),
    );
  });

  it("keeps an engineering summary without a focus and picks skills by title first", () => {
    const game = member("GAM", "Mike", "Game Developer", "Engineering", "Builds the game");
    const jd = agentJobDescription(game, "beginner", "game development and player experience");
    expect(jd).toContain("Role summary: Game Developer handles the engineering part of the project. Builds the game.");
    expect(jd).toContain("Skills: game mechanics, prototype building, playable loops, plain-language handoff.");
    expect(jd).toContain("explained plainly in game development and player experience.");
    const plain = agentJobDescription(member("ENG", "Mike", "Engineer", "Engineering", "Builds."), "expert", undefined);
    expect(plain).toContain("Skills: implementation, debugging, architecture, verification.");
    expect(plain).toContain("evidence-backed handoffs.\n\n");
  });
});
