import { describe, expect, it } from "vitest";
import {
  CATEGORY_LEGEND,
  contextWindowClass,
  formatDelta,
  healthTrendChange,
  observationWindow,
  scoreTextClass,
  causeSeverityChipClass,
  ULVEK_CATEGORY_COLORS,
} from "./display";

describe("observation table paging", () => {
  const rows = (n: number) => Array.from({ length: n }, (_, i) => `r${i + 1}`);

  it.each([
    ["three rows: all, no toggle", 3, false, [1, 3], null],
    ["exactly ten: all, no toggle", 10, false, [1, 10], null],
    ["25 rows: the last ten, numbered from 16", 25, false, [16, 25], "Show all 25 observations"],
    ["25 rows shown in full", 25, true, [1, 25], "Show last 10 of 25"],
  ] as const)("%s", (_why, n, showAll, [first, last], toggle) => {
    const window = observationWindow(rows(n), showAll);
    expect(window.shown[0].number).toBe(first);
    expect(window.shown.at(-1)!.number).toBe(last);
    expect(window.shown.at(-1)!.row).toBe(`r${last}`);
    expect(window.toggle).toBe(toggle);
  });
});

describe("figures", () => {
  it.each([
    [3, "0", "+3"],
    [-4, "0", "-4"],
    [0, "0", "0"],
    [0, "—", "—"],
    [undefined, "0", "—"],
  ] as const)("delta %s with zero as %s reads %s", (delta, zero, text) => {
    expect(formatDelta(delta, zero)).toBe(text);
  });

  it.each([
    [70, "(-22)"],
    [95, "(+3)"],
    [92, "(0)"],
    [91.6, "(0)"],
  ])("health %s trends %s from 92", (health, text) => {
    expect(healthTrendChange(health)).toBe(text);
  });

  it.each([
    [74, "text-destructive"],
    [75, "text-orange-400"],
    [84, "text-orange-400"],
    [85, "text-foreground"],
  ])("score %s is coloured %s", (score, cls) => {
    expect(scoreTextClass(score)).toBe(cls);
  });

  it("colours the context window red above 80 and mutes an unknown one", () => {
    expect([contextWindowClass(85), contextWindowClass(80), contextWindowClass(null)]).toEqual([
      "text-destructive",
      "text-foreground",
      "text-muted-foreground",
    ]);
  });

  it("chips: critical red, high orange, anything else yellow", () => {
    expect(["critical", "high", "medium", "other"].map(causeSeverityChipClass)).toEqual([
      "bg-destructive/15 text-destructive",
      "bg-orange-400/15 text-orange-400",
      "bg-yellow-400/15 text-yellow-400",
      "bg-yellow-400/15 text-yellow-400",
    ]);
  });

  it("has six categories in legend order, each with a colour", () => {
    expect(CATEGORY_LEGEND.map((c) => c.label)).toEqual(["Context", "Behavior", "Scope", "Memory", "Peer report", "Baseline"]);
    expect(CATEGORY_LEGEND.every((c) => ULVEK_CATEGORY_COLORS[c.category])).toBe(true);
  });
});
