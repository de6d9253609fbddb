// @vitest-environment node
import { describe, expect, it } from "vitest";
import { buildObservationLog, categorizeAction, classifyAgentHealth, healthAt, healthFromDriftScore, toHealthBand } from "./health";
import type { DriftSweepEntry, SignedReceipt } from "./types";

const settings = { swapThreshold: 70, alertThreshold: 75 };

describe("classifyAgentHealth", () => {
  it.each<[string, number | undefined, DriftSweepEntry | undefined, string]>([
    ["trust 92 and a report", 90, { ulvekScore: { score: 0.08 }, recentReports: [{}] }, "watching"],
    ["trust 92 without a report", 90, { ulvekScore: { score: 0.08 } }, "nominal"],
    ["below swap", 69, undefined, "critical"],
    ["at swap", 70, undefined, "alert"],
    ["at alert", 75, undefined, "watching"],
    ["at 85", 85, undefined, "nominal"],
    ["trust pulls down", 99, { ulvekScore: { score: 0.4 } }, "critical"],
    ["flagged by transition", 94, { shouldTransition: true }, "watching"],
    ["flagged by critical count, at 95", 95, { criticalCount: 2 }, "nominal"],
    ["flagged by severity", 90, { ulvekScore: { severity: "critical" } }, "watching"],
    ["no health figure", undefined, undefined, "nominal"],
  ])("%s", (_why, health, entry, state) => {
    expect(classifyAgentHealth({ health }, entry, settings)).toBe(state);
  });

  it("maps states to bands", () => {
    expect(["critical", "alert", "watching", "nominal"].map((s) => toHealthBand(s as never))).toEqual([
      "critical",
      "alert",
      "watch",
      "healthy",
    ]);
  });
});

describe("health from drift", () => {
  it.each([
    [0, 100],
    [0.08, 92],
    [0.555, 44],
    [1.3, 0],
    [-0.2, 100],
  ])("%s gives %s", (score, health) => {
    expect(healthFromDriftScore(score)).toBe(health);
  });

  it("takes the nearest sample, the first of equally near ones", () => {
    const history = [
      { timestamp: 100, score: 0.1 },
      { timestamp: 200, score: 0.2 },
    ];
    expect(healthAt(history, 150, 50)).toBe(90);
    expect(healthAt(history, 190, 50)).toBe(80);
    expect(healthAt([], 190, 50)).toBe(50);
  });
});

describe("categorizeAction", () => {
  it.each([
    ["peer_report.filed", "peer"],
    ["canon.written", "memory"],
    ["jd.updated", "scope"],
    ["context_window", "context"],
    ["receipt.signed", "baseline"],
    ["task.claimed", "behavior"],
    [undefined, "behavior"],
  ])("%s → %s", (action, category) => {
    expect(categorizeAction(action)).toBe(category);
  });
});

describe("buildObservationLog", () => {
  const receipts: SignedReceipt[] = Array.from({ length: 50 }, (_, i) => ({
    receiptId: i % 2 ? `r${i}` : undefined,
    agentTimestamp: 50_000 - i * 1000,
    actionType: "task_claimed--fast",
    signature: i === 0 ? undefined : `abcdef0123456789${i}`,
    payloadHash: i === 0 ? "feedbeefcafe" : undefined,
  }));

  it("keeps the last 40 receipts by time, oldest first, the first delta 0", () => {
    const history = [
      { timestamp: 0, score: 0.5 },
      { timestamp: 45_000, score: 0.1 },
    ];
    const rows = buildObservationLog(77, { history, receipts }, undefined);
    expect(rows).toHaveLength(40);
    expect(rows[0]).toMatchObject({ id: "r39", at: new Date(11_000).toISOString(), healthScore: 50, delta: 0 });
    expect(rows.at(-1)).toMatchObject({ id: "50000_39", healthScore: 90, signature: "0xfeedbeef", category: "behavior" });
    expect(rows.map((r) => r.delta).filter((d) => d !== 0)).toEqual([40]);
    expect(rows[0].note).toBe(
      "Signed task claimed fast receipt recorded. ULVEK used action type and timing only; no message content was inspected.",
    );
  });

  it("falls back to drift samples, then to nothing", () => {
    const history = [
      { timestamp: 2000, score: 0.25 },
      { timestamp: 1000, score: 0.1 },
    ];
    const rows = buildObservationLog(80, { history, receipts: [] }, { recentReports: [{}] });
    expect(rows.map((r) => [r.id, r.healthScore, r.delta, r.category, r.signature])).toEqual([
      ["drift_1000_0", 90, 0, "peer", "score"],
      ["drift_2000_1", 75, -15, "peer", "score"],
    ]);
    expect(rows[1].note).toBe("Content-blind drift sample recorded. Composite drift: 25%.");
    expect(buildObservationLog(80, { history: [], receipts: [] }, undefined)).toEqual([]);
    expect(buildObservationLog(80, undefined, undefined)).toEqual([]);
  });
});
