// @vitest-environment node
import { describe, expect, it } from "vitest";
import { bucketCounts, bucketOf, discText, formatSlope, peerReportLabel, peerReportsOf, signalReadings, sortByScore } from "./drift-values";
import { CHART, drawHistory, SCORE_LABELS } from "./history-chart";

describe("the drift buckets", () => {
  it.each([
    [0.29, "healthy"],
    [0.3, "elevated"],
    [0.6, "elevated"],
    [0.61, "critical"],
  ])("a score of %s is %s", (score, word) => {
    expect(bucketOf(score).word).toBe(word);
  });

  it("counts the sweep by bucket and puts the highest score first", () => {
    const entries = [0.29, 0.3, 0.6, 0.61, 0.05].map((s, i) => ({ agentId: `a${i}`, compositeDriftScore: s }));
    expect(bucketCounts(entries)).toEqual({ observed: 5, healthy: 2, elevated: 2, critical: 1 });
    expect(sortByScore(entries).map((e) => e.agentId)).toEqual(["a3", "a2", "a1", "a0", "a4"]);
    expect(bucketCounts([])).toEqual({ observed: 0, healthy: 0, elevated: 0, critical: 0 });
  });
});

describe("how the figures read", () => {
  it.each([
    [0, 3, "+0.000"],
    [0, 4, "+0.0000"],
    [0.0123, 3, "+0.012"],
    [-0.0123, 4, "-0.0123"],
  ] as const)("a slope of %s with %s decimals reads %s", (slope, decimals, text) => {
    expect(formatSlope(slope, decimals)).toBe(text);
  });

  it("words peer reports and the disc", () => {
    expect([0, 1, 2].map(peerReportLabel)).toEqual(["0 peer reports", "1 peer report", "2 peer reports"]);
    expect(discText("agent_b5f0")).toBe("AG");
  });

  it("reads the reporter from either form the daemon sends", () => {
    const entry = {
      recentReports: [
        { reporterId: "ag_camel", severity: 0.7, reason: "loop", timestamp: 1 },
        { reporter_id: "ag_snake", severity: 0.4, reason: "scope" },
        { reporter_id: "ag_both", reporterId: "ag_other" },
      ],
    };
    expect(peerReportsOf(entry).map((r) => r.reporter)).toEqual(["ag_camel", "ag_snake", "ag_both"]);
    expect(peerReportsOf({})).toEqual([]);
  });

  it("shows each signal as a fraction of its factor's weight, in the reply's order, an unknown key by its name", () => {
    const readings = signalReadings({
      repetitionDensity: 8,
      actionDistribution: 18,
      entropyDecay: 40,
      mystery: 0.42,
      velocityChange: "n/a",
    });
    expect(readings.map((r) => [r.label, r.value])).toEqual([
      ["Receipt Verification", 0.5],
      ["Action Distribution", 1],
      ["Entropy Decay", 1],
      ["mystery", 0.42],
      ["Velocity Change", 0],
    ]);
    expect(signalReadings(undefined)).toEqual([]);
  });
});

describe("the history chart", () => {
  const at = (h: number, m: number) => new Date(2026, 1, 1, h, m).getTime();

  it("puts a single sample at x 40 with the three time labels equal", () => {
    const drawing = drawHistory([{ timestamp: at(9, 5), score: 0.5 }])!;
    expect(drawing.points).toEqual([{ x: 40, y: 74, score: 0.5, band: "elevated" }]);
    expect(drawing.timeLabels).toEqual([
      { x: 40, text: "09:05" },
      { x: 40, text: "09:05" },
      { x: 40, text: "09:05" },
    ]);
    expect(drawing.line).toBe("40.0,74.0");
  });

  it("sorts by time and spans the plot from x 40 to 548, scores from y 136 (0) to 12 (1)", () => {
    const drawing = drawHistory([
      { timestamp: at(10, 0), score: 1 },
      { timestamp: at(9, 0), score: 0 },
      { timestamp: at(9, 30), score: 0.75 },
      { timestamp: at(9, 45), score: 0.2 },
    ])!;
    expect(drawing.points.map((p) => [p.x, p.y, p.band])).toEqual([
      [40, 136, "nominal"],
      [294, 43, "critical"],
      [421, 111.2, "nominal"],
      [548, 12, "critical"],
    ]);
    expect(drawing.timeLabels.map((l) => l.text)).toEqual(["09:00", "09:45", "10:00"]);
    expect(drawing.line).toBe("40.0,136.0 294.0,43.0 421.0,111.2 548.0,12.0");
  });

  it("draws nothing without samples and labels the score axis at its bands", () => {
    expect(drawHistory([])).toBeNull();
    expect(SCORE_LABELS).toEqual([
      { text: "0.0", y: 136 },
      { text: "0.3", y: 98.8 },
      { text: "0.6", y: 61.6 },
      { text: "1.0", y: 12 },
    ]);
    expect(CHART.left + CHART.plotWidth).toBe(548);
  });
});
