// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { Persona } from "../../core/store/records";
import { agentPagePath, agentsActiveLabel, identityLine, joinedLine, statusLineOf, teamChart } from "./team-chart";

const p = (roleCode: string, reportsTo?: string, patch: Partial<Persona> = {}): Persona => ({
  roleCode,
  name: roleCode,
  reportsTo,
  ...patch,
});

describe("teamChart", () => {
  it("lists each root followed by its direct reports, in store order; deeper levels are left out", () => {
    const personas = [p("[ENG]", "[COS]"), p("[COS]"), p("[JR]", "[ENG]"), p("[OPS]"), p("[QA]", "[COS]"), p("[LOST]", "[NOBODY]")];
    expect(teamChart(personas).map((r) => [r.persona.roleCode, r.indent])).toEqual([
      ["[COS]", false],
      ["[ENG]", true],
      ["[QA]", true],
      ["[OPS]", false],
    ]);
    expect(teamChart([])).toEqual([]);
  });
});

describe("row texts", () => {
  it.each([
    [
      "drifting wins over the current task",
      { status: "drifting", currentTask: { summary: "Research", eta: "4h" } },
      "Drifting — needs attention",
      true,
    ],
    ["the task and its eta", { status: "working", currentTask: { summary: "Build checkout", eta: "2h" } }, "Build checkout · 2h", false],
    ["the task alone", { status: "working", currentTask: { summary: "Build checkout" } }, "Build checkout", false],
    ["the status label without a task", { status: "available" }, "waiting for next task", false],
    ["nothing for an unknown status", { status: "napping" }, "", false],
  ])("%s", (_why, patch, text, drifting) => {
    expect(statusLineOf(p("[X]", undefined, patch as Partial<Persona>))).toEqual({ text, drifting });
  });

  it("identity, joined and key", () => {
    const persona = p("[CTO]", "[COS]", { title: "CTO", harness: "ChatGPT", joinedAt: "2026-02-01T08:00:00Z", signingKey: "0xabc" });
    expect(identityLine(persona)).toBe("CTO · [CTO] · ChatGPT");
    expect(joinedLine(persona, Date.parse("2026-02-01T10:00:00Z"))).toBe("Joined 2h ago · Key 0xabc");
    expect(joinedLine({ ...persona, signingKey: undefined }, Date.parse("2026-02-01T10:00:00Z"))).toBe("Joined 2h ago");
    // An unreadable time is absent, not "0s ago".
    expect(joinedLine({ ...persona, joinedAt: "soon", signingKey: undefined }, Date.parse("2026-02-01T10:00:00Z"))).toBe("Joined");
  });

  it("the header count and the full page's address", () => {
    expect(agentsActiveLabel(0)).toBe("0 agents active");
    expect(agentsActiveLabel(4)).toBe("4 agents active");
    expect(agentPagePath("[CTO]")).toBe("/team/cto");
    expect(agentPagePath("[A/B]")).toBe("/team/a%2Fb");
    expect(agentPagePath("[C\uDC00O]")).toBe("/team/c%EF%BF%BDo");
  });
});
