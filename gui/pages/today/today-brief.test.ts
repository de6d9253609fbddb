// @vitest-environment node
import { describe, expect, it } from "vitest";
import { chiefOfStaffNameOf } from "../../core/store";
import { defaultTodayBrief } from "../../core/store/defaults";
import type { Persona, TodayBrief } from "../../core/store/records";
import { isAllClear, needsReview, personaByFirstOrFullName, receiptMarkOf, RECEIPT_MARKS, todayTexts } from "./today-brief";

const NOW = Date.parse("2026-02-01T10:00:00Z");

function brief(patch: Partial<TodayBrief> = {}): TodayBrief {
  return {
    ...defaultTodayBrief(NOW),
    unattendedFor: "12m",
    counts: { shipped: 3, inFlight: 1, needsYou: 2, drifting: 0 },
    lastAction: { at: "2026-02-01T09:55:00Z", byRoleCode: "[CTO]", byName: "Cy Vance", byTitle: "CTO" },
    ...patch,
  };
}

describe("todayTexts", () => {
  it.each([
    [
      "a Chief of Staff",
      [{ roleCode: "[COS]", name: "Ada Lind" }],
      "// ada lind's daily brief",
      "Ada Lind has been running things for 12m.",
    ],
    ["no [COS] persona", [{ roleCode: "[CTO]", name: "Cy" }], "// mirel's daily brief", "Mirel has been running things for 12m."],
    ["nobody", [], "// mirel's daily brief", "Mirel has been running things for 12m."],
  ])("with %s", (_why, personas, eyebrow, title) => {
    const texts = todayTexts(chiefOfStaffNameOf(personas), brief(), NOW);
    expect(texts.eyebrow).toBe(eyebrow);
    expect(texts.title).toBe(title);
    expect(texts.allClearLine).toBe(`${title.split(" has")[0]} has nothing for you. Last action 12m ago.`);
  });

  it("counts and the last action", () => {
    const texts = todayTexts("Mirel", brief(), NOW);
    expect(texts.subtitle).toBe("3 shipped · 1 in flight · 2 needs you · 0 drifting.");
    expect(texts.lastAction).toBe("last action 5m ago by Cy Vance · CTO");
  });
});

describe("isAllClear", () => {
  const decision = { id: "d1" };
  const running = { taskId: "t1" };
  it.each([
    ["nothing waiting or running, whatever shipped", [], [], true],
    ["a decision waiting", [decision], [], false],
    ["something running", [], [running], false],
  ])("%s", (_why, decisions, runningNow, clear) => {
    expect(isAllClear({ decisions, runningNow })).toBe(clear);
  });
});

describe("receipt marks", () => {
  it.each([
    ["verified", "ULVEK verified", false],
    ["partial", "Partial — needs review", true],
    ["failed", "Verification failed", true],
    ["pending", undefined, false],
    [undefined, undefined, false],
  ])("%s", (status, tooltip, review) => {
    expect(receiptMarkOf(status)?.tooltip).toBe(tooltip);
    expect(needsReview(status)).toBe(review);
  });

  it("has one mark per receipt status", () => {
    expect(Object.keys(RECEIPT_MARKS)).toEqual(["verified", "partial", "failed"]);
  });
});

describe("personaByFirstOrFullName", () => {
  const personas: Persona[] = [
    { roleCode: "[COS]", name: "Mirel Okafor" },
    { roleCode: "[CTO]", name: "Cy Vance" },
    { roleCode: "[CY]", name: "Cy" },
  ];
  it.each([
    ["the full name", "Cy Vance", "[CTO]"],
    ["the first word of a two-word name", "Mirel", "[COS]"],
    ["the first persona that matches either way", "Cy", "[CTO]"],
    ["case counts", "mirel", undefined],
    ["nobody", "Zed", undefined],
    ["no name", "", undefined],
  ])("%s", (_why, byName, roleCode) => {
    expect(personaByFirstOrFullName(personas, byName)?.roleCode).toBe(roleCode);
  });

  it("reads a new list of personas afresh", () => {
    expect(personaByFirstOrFullName(personas, "Cy")?.roleCode).toBe("[CTO]");
    const renamed = personas.map((p) => (p.roleCode === "[CTO]" ? { ...p, name: "Vance Cy" } : p));
    expect(personaByFirstOrFullName(renamed, "Cy")?.roleCode).toBe("[CY]");
    expect(personaByFirstOrFullName(personas, "Cy")?.roleCode).toBe("[CTO]");
  });
});
