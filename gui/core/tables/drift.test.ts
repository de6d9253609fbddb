// @vitest-environment node
import { describe, expect, it } from "vitest";
import {
  bandOfDriftScore,
  BEHAVIOUR_FACTORS,
  buildDriftCauses,
  buildSignalBars,
  FACTOR_TEXTS,
  FACTOR_WEIGHTS,
  severityOfSignal,
} from "./drift";

describe("factor tables", () => {
  it("holds six factors in order whose weights sum to 100", () => {
    expect(BEHAVIOUR_FACTORS.map((f) => f.key)).toEqual([
      "actionDistribution",
      "timingRegularity",
      "sequenceDeviation",
      "velocityChange",
      "entropyDecay",
      "repetitionDensity",
    ]);
    expect(Object.values(FACTOR_WEIGHTS).reduce((a, b) => a + b, 0)).toBe(100);
    expect(Object.keys(FACTOR_TEXTS)).toHaveLength(6);
  });
});

describe("bands", () => {
  it.each([
    [0, "nominal", "medium"],
    [0.29, "nominal", "medium"],
    [0.3, "elevated", "medium"],
    [0.33, "elevated", "high"],
    [0.6, "elevated", "high"],
    [0.61, "critical", "high"],
    [0.67, "critical", "critical"],
    [1, "critical", "critical"],
  ])("%s", (value, band, severity) => {
    expect(bandOfDriftScore(value)).toBe(band);
    expect(severityOfSignal(value)).toBe(severity);
  });
});

describe("signal bars", () => {
  it("normalises each factor against its weight, clamps, and zeroes non-numbers", () => {
    const bars = buildSignalBars({ signals: { actionDistribution: 9, timingRegularity: 40, sequenceDeviation: "x" } });
    expect(bars.map((b) => [b.label, b.value, b.status])).toEqual([
      ["Action Distribution", 0.5, "elevated"],
      ["Timing Regularity", 1, "critical"],
      ["Sequence Deviation", 0, "nominal"],
      ["Velocity Change", 0, "nominal"],
      ["Entropy Decay", 0, "nominal"],
      ["Receipt Verification", 0, "nominal"],
    ]);
    expect(buildSignalBars(undefined)).toEqual([]);
  });

  it("keeps a signal exactly at a band edge on it after dividing by the weight", () => {
    const bars = buildSignalBars({
      signals: { actionDistribution: 10.8, timingRegularity: 5.4, sequenceDeviation: 9.76, velocityChange: 4.8 },
    });
    expect(bars.slice(0, 4).map((b) => [b.value, b.status])).toEqual([
      [0.6, "elevated"],
      [0.3, "elevated"],
      [0.61, "critical"],
      [0.3, "elevated"],
    ]);
  });
});

describe("drift causes", () => {
  it("reads the receipt-verification factor at half its threshold", () => {
    const [cause] = buildDriftCauses({ ulvekScore: { signals: { repetitionDensity: 8 } } });
    expect(cause).toMatchObject({
      label: "Receipt Verification",
      severity: "high",
      metric: "50% of signal threshold (8/16)",
      contribution: 100,
    });
  });

  it("keeps the four strongest, clamps above the weight, and adds peer reports at 10", () => {
    const causes = buildDriftCauses({
      ulvekScore: {
        signals: {
          actionDistribution: 36,
          timingRegularity: 1.8,
          sequenceDeviation: 8,
          velocityChange: 4,
          entropyDecay: 1.2,
          repetitionDensity: 0,
        },
      },
      recentReports: [{ severity: 0.2 }, { severity: 0.7 }, {}],
    });
    expect(causes.map((c) => c.label)).toEqual([
      "Action Distribution",
      "Sequence Deviation",
      "Velocity Change",
      "Timing Regularity",
      "Peer Reports",
    ]);
    expect(causes[0].metric).toBe("100% of signal threshold (36/18)");
    expect(causes[0].severity).toBe("critical");
    // 1 + 0.5 + 0.25 + 0.1 = 1.85
    expect(causes.slice(0, 4).map((c) => c.contribution)).toEqual([54, 27, 14, 5]);
    expect(causes[4]).toMatchObject({ severity: "critical", metric: "3 recent report(s)", contribution: 10 });
  });

  it("gives peer reports the whole contribution when no factor fires", () => {
    const causes = buildDriftCauses({ ulvekScore: { signals: {} }, recentReports: [{ severity: 0.4 }] });
    expect(causes).toEqual([expect.objectContaining({ label: "Peer Reports", severity: "high", contribution: 100 })]);
    expect(buildDriftCauses({})).toEqual([]);
  });
});
