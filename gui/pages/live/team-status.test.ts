// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { Persona } from "../../core/store/records";
import { buildTeamStatusRows, teamStatusLine } from "./team-status";

const personas: Persona[] = [
  {
    roleCode: "[COS]",
    name: "Mirel",
    title: "Chief of Staff",
    harness: "Claude",
    status: "working",
    currentTask: { summary: "Plan the week" },
  },
  { roleCode: "[CTO]", name: "Cy", title: "CTO", harness: "ChatGPT", status: "idle" },
  { roleCode: "[DES]", name: "Priya", title: "Designer", harness: "Gemini", status: "available" },
];

describe("buildTeamStatusRows", () => {
  it("matches live statuses to personas by code, name or title and falls back to them", () => {
    const rows = buildTeamStatusRows(
      [
        { agentId: "[COS]", name: "Mirel", status: "active" },
        { agentId: "agent_1", name: "Cy", role: "CTO", framework: "Codex", currentTask: "Wire the API" },
        { agentId: "agent_2", name: "Someone", role: "Designer" },
        { agentId: "agent_3", name: "Ghost" },
        // The first persona that is the agent by any of the three: Cy by title comes before Priya by code.
        { agentId: "[DES]", role: "CTO" },
      ],
      personas,
    );
    expect(rows.map((r) => [r.name, r.role, r.framework, r.working, teamStatusLine(r)])).toEqual([
      ["Mirel", "Chief of Staff", "Claude", true, "Plan the week"],
      ["Cy", "CTO", "Codex", true, "Wire the API"],
      ["Someone", "Designer", "Gemini", false, "Ready when needed"],
      ["Ghost", "", "", false, "Ready when needed"],
      ["Cy", "CTO", "ChatGPT", false, "Ready when needed"],
    ]);
  });

  it("without live statuses, one row per persona: idle is idle, anything else is working", () => {
    const rows = buildTeamStatusRows([], personas);
    expect(rows.map((r) => [r.name, r.working, teamStatusLine(r)])).toEqual([
      ["Mirel", true, "Plan the week"],
      ["Cy", false, "Ready when needed"],
      ["Priya", true, "Ready when needed"],
    ]);
    expect(buildTeamStatusRows([], [])).toEqual([]);
  });
});
