// @vitest-environment node
import { describe, expect, it } from "vitest";
import { activeJdLabel, AGENT_PAGE_TABS, agentFrameTexts, agentNameOf, auditMetaLine, canInvokeLine, memoryCellLines } from "./agent-texts";
import { healthObservations, observationNote } from "./health-observations";
import { parseJdSections, splitTitleSection } from "./jd-sections";
import { normalizeRoleCodeParam, notFoundNotice } from "./role-code-param";

describe("normalizeRoleCodeParam", () => {
  it.each([
    ["cto", { code: "[CTO]", decodable: true }],
    ["[cto]", { code: "[CTO]", decodable: true }],
    ["%5Bcto%5D", { code: "[CTO]", decodable: true }],
    ["[[cto]]", { code: "[[CTO]]", decodable: true }],
    ["nobody", { code: "[NOBODY]", decodable: true }],
    ["%E0", { code: "[%E0]", decodable: false }],
    ["", { code: "[]", decodable: true }],
  ])("%s", (raw, expected) => {
    expect(normalizeRoleCodeParam(raw)).toEqual(expected);
  });

  it("words the notice", () => {
    expect(notFoundNotice("[NOBODY]")).toBe("No persona found for [NOBODY]. Returning to team…");
  });
});

describe("agent texts", () => {
  it("lists the six tabs in order", () => {
    expect(AGENT_PAGE_TABS.map((t) => t.label)).toEqual(["Overview", "Job description", "Skills", "Memory", "Health & drift", "Audit"]);
  });

  it("frames the page", () => {
    const persona = { roleCode: "[CTO]", name: "Cy Vance", title: "CTO", harness: "ChatGPT", joinedAt: "2026-02-01T12:00:00Z" };
    expect(agentFrameTexts(persona, "en-US")).toEqual({
      eyebrow: "// team / [CTO]",
      title: "Cy Vance · CTO",
      subtitle: "ChatGPT · joined Feb 1 · signing key —",
    });
    expect(agentFrameTexts({ ...persona, signingKey: "0xfeed" }, "en-US").subtitle).toBe("ChatGPT · joined Feb 1 · signing key 0xfeed");
  });

  it.each([
    ["no name", { title: "CTO" }, "CTO", "CTO"],
    ["a blank name", { name: "  ", title: "CTO" }, "CTO", "CTO"],
    ["neither name nor title", {}, "[CTO]", "[CTO]"],
    ["a name of another type", { name: 7, title: "CTO" }, "CTO", "CTO"],
  ])("stands the role in for %s", (_why, patch, title, name) => {
    const persona = { roleCode: "[CTO]", harness: "ChatGPT", ...patch } as never;
    expect(agentFrameTexts(persona, "en-US").title).toBe(title);
    expect(agentNameOf(persona)).toBe(name);
  });

  it.each([
    ["an unreadable time", "soon"],
    ["none", undefined],
  ])("reads no memory time from %s", (_why, writtenAt) => {
    const entry = { id: "m", kind: "canon", title: "t", inherited: false, signature: "0x1", writtenAt } as never;
    expect(memoryCellLines([entry]).last).toBeUndefined();
  });

  it.each([
    ["an active JD", { version: 3, hash: "0xabc" }, "v3 · 0xabc"],
    ["no JD: the version is unknown", undefined, "v? · 0xpersona"],
  ])("the strip's JD with %s", (_why, jd, label) => {
    expect(activeJdLabel(jd, "0xpersona")).toBe(label);
  });

  it("memory, skills and audit lines", () => {
    expect(memoryCellLines([])).toEqual({ count: "0 entries", last: undefined });
    expect(
      memoryCellLines([{ id: "m", kind: "canon", title: "t", inherited: false, signature: "0x1", writtenAt: "2026-02-01T09:05:00Z" }])
        .count,
    ).toBe("1 entries");
    expect(canInvokeLine("Cy", 1)).toBe("Cy can invoke 1 skill. Every invocation is signed in the audit log and verified by ZELK.");
    expect(canInvokeLine("Cy", 0)).toContain("0 skills.");
    expect(auditMetaLine(undefined, 2, "sig 0x1")).toBe("JD v2 · sig 0x1");
    expect(auditMetaLine("2026-02-01T09:05:00Z", undefined, "")).toMatch(/^\d\d:\d\d$/);
  });
});

describe("healthObservations", () => {
  it("lists at most twelve samples, newest first, counting minutes back from now", () => {
    const samples = Array.from({ length: 20 }, (_, i) => 70 + i);
    const rows = healthObservations(samples);
    expect(rows).toHaveLength(12);
    expect(rows[0]).toMatchObject({ time: "now", score: 89, change: "+1", note: "Nominal", low: false });
    expect(rows[1].time).toBe("1m ago");
    expect(rows[11]).toMatchObject({ time: "11m ago", score: 78, note: "Minor deviation" });
  });

  it("marks rises, falls and the first sample", () => {
    expect(healthObservations([90, 90, 84.5, 70]).map((r) => [r.change, r.note, r.low])).toEqual([
      ["-14.5", "Drift signal detected", true],
      ["-5.5", "Minor deviation", false],
      ["—", "Nominal", false],
      ["—", "Nominal", false],
    ]);
    expect(healthObservations([])).toEqual([]);
  });

  it.each([
    [74.9, "Drift signal detected"],
    [75, "Minor deviation"],
    [84, "Minor deviation"],
    [85, "Nominal"],
  ])("%d → %s", (score, note) => {
    expect(observationNote(score)).toBe(note);
  });
});

describe("parseJdSections", () => {
  it.each([
    [
      "labelled paragraphs",
      "Title: CTO\n\nRole summary: Builds it.\nAll of it.\n\n\n\nScope boundaries:  No hiring",
      [
        { label: "Title", value: "CTO" },
        { label: "Role summary", value: "Builds it.\nAll of it." },
        { label: "Scope boundaries", value: "No hiring" },
      ],
    ],
    [
      "unlabelled and odd pieces are dropped",
      "Intro without a label\n\nSkills/capabilities: slash\n\nX: one letter is too short\n\nTitle:no space\n\nKey-duties: yes",
      [{ label: "Key-duties", value: "yes" }],
    ],
    ["a label may be 43 characters, not 44", `${"A".repeat(43)}: ok\n\n${"B".repeat(44)}: no`, [{ label: "A".repeat(43), value: "ok" }]],
    [
      "Windows line ends",
      "Title: CTO\r\n\r\nRole summary: Builds",
      [
        { label: "Title", value: "CTO" },
        { label: "Role summary", value: "Builds" },
      ],
    ],
    ["nothing", undefined, []],
  ])("%s", (_why, body, sections) => {
    expect(parseJdSections(body)).toEqual(sections);
  });

  it("takes the title section out first, any case", () => {
    const { title, rest } = splitTitleSection(parseJdSections("Role summary: a\n\nTITLE: CTO\n\nScope: b"));
    expect(title).toEqual({ label: "TITLE", value: "CTO" });
    expect(rest.map((s) => s.label)).toEqual(["Role summary", "Scope"]);
  });
});
