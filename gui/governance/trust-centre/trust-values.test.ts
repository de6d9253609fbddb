// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { AuditEntry, Persona } from "../../core/store/records";
import { unreadProfile, type AgentTrustProfile } from "../../core/tables/trust-profiles";
import { CAPABILITY_CARDS, KEY_CONCEPTS, OVERVIEW_TILES, SIGNAL_HINTS, CONTENT_BLIND } from "./trust-texts";
import {
  baselineCaption,
  buildTrustFigures,
  contextCaption,
  formatThousands,
  healthGroupsOf,
  metricAveragesOf,
  metricTone,
  scopeCaption,
  scopeLogCount,
  signalRowsOf,
  swapMarginLabel,
  swapSubtitle,
} from "./trust-values";

function profile(roleCode: string, overrides: Partial<AgentTrustProfile> = {}): AgentTrustProfile {
  return { ...unreadProfile(roleCode, "nominal"), ...overrides };
}

describe("the trust centre's figures", () => {
  it("gives an empty team health 100, healthy, and empty lists", () => {
    const figures = buildTrustFigures({ personas: [], profiles: [], audit: [], ulvek: { signedActionsToday: 0 } });
    expect(figures).toMatchObject({ orgHealth: 100, orgTone: "primary", critical: [], activeAlerts: 0, totalObservations: 0, signed: 0 });
    expect(figures.scopeViolations).toEqual([]);
  });

  it("counts alerts of critical and alert profiles only, observations with nulls as 0, and names violations", () => {
    const personas: Persona[] = [
      { roleCode: "[A]", name: "Ann", health: 90 },
      { roleCode: "[B]", name: "Bo", health: 61 },
    ];
    const profiles = [
      profile("[A]", { status: "watching", activeAlerts: 5, totalObservations: 1000 }),
      profile("[B]", { status: "critical", activeAlerts: 2, totalObservations: null }),
      profile("[C]", { status: "alert", activeAlerts: 1, totalObservations: 234 }),
    ];
    const audit: AuditEntry[] = [
      {
        id: "1",
        kind: "drift_flagged",
        sentence: "held a scrape",
        byRoleCode: "[B]",
        jdHash: "0xjd",
        signature: "0xs1",
        at: "2026-02-01T09:00:00Z",
      },
      { id: "2", kind: "drift_flagged", sentence: "flagged", byRoleCode: "[Z]", signature: "0xs2" },
      { id: "3", kind: "drift_flagged", sentence: "by nobody", signature: "0xs3" },
      { id: "4", kind: "drift_flagged", sentence: "unsigned, so no violation", byRoleCode: "[B]" },
      { id: "5", kind: "task_shipped", sentence: "shipped", byRoleCode: "[A]", signature: "0xs5" },
    ];
    const figures = buildTrustFigures({ personas, profiles, audit, ulvek: { signedActionsToday: 37 } });
    expect(figures.orgHealth).toBe(76);
    expect(figures.orgTone).toBe("orange");
    expect(figures.critical.map((p) => p.roleCode)).toEqual(["[B]"]);
    expect(figures.activeAlerts).toBe(3);
    expect(figures.totalObservations).toBe(1234);
    expect(figures.signed).toBe(37);
    expect(figures.signedEntries.map((e) => e.id)).toEqual(["1", "2", "3", "5"]);
    expect(figures.scopeViolations).toEqual([
      { at: "2026-02-01T09:00:00Z", agent: "Bo", action: "held a scrape", jdClause: "0xjd", signature: "0xs1" },
      { at: undefined, agent: "[Z]", action: "flagged", jdClause: "drift_flagged", signature: "0xs2" },
      { at: undefined, agent: "ULVEK", action: "by nobody", jdClause: "drift_flagged", signature: "0xs3" },
    ]);
  });

  it.each([
    ["no swaps", 0, "0 swaps in the last 7 days"],
    ["one swap", 1, "1 swap in the last 7 days"],
    ["two swaps", 2, "2 swaps in the last 7 days"],
  ])("words the swap log's subtitle: %s", (_why, n, text) => {
    expect(swapSubtitle(n)).toBe(text);
  });

  it.each([
    ["at the threshold", 70, 70, "at threshold"],
    ["below it", 65, 70, "at threshold"],
    ["one point above", 71, 70, "1 pt to auto-swap"],
    ["two points above", 72, 70, "2 pts to auto-swap"],
  ])("words a critical agent's margin %s", (_why, health, threshold, text) => {
    expect(swapMarginLabel(health, threshold)).toBe(text);
  });

  it.each([
    ["some flagged", 5, 2, "3 signed · 2 violations"],
    ["every entry flagged", 2, 2, "0 signed · 2 violations"],
    ["more flagged than signed", 1, 3, "0 signed · 3 violations"],
  ])("counts the scope log, never below 0: %s", (_why, signed, flagged, text) => {
    expect(scopeLogCount(signed, flagged)).toBe(text);
  });

  it.each([
    [1234, "1.2k"],
    [412, "0.4k"],
    [0, "0.0k"],
    [null, "pending"],
  ])("shows %s observations as %s", (value, text) => {
    expect(formatThousands(value)).toBe(text);
  });
});

describe("the metrics of a profile card", () => {
  it.each([
    ["baseline 90", baselineCaption(90), "normal"],
    ["baseline 89", baselineCaption(89), "watch"],
    ["baseline 79", baselineCaption(79), "degraded"],
    ["no baseline", baselineCaption(null), "no receipts"],
    ["scope 95", scopeCaption(95), "tight"],
    ["scope 85", scopeCaption(85), "acceptable"],
    ["scope 84", scopeCaption(84), "drifting"],
    ["no scope", scopeCaption(undefined), "pending"],
    ["context 40", contextCaption(40), "plenty"],
    ["context 60", contextCaption(60), "healthy"],
    ["context 80", contextCaption(80), "warm"],
    ["context 81", contextCaption(81), "saturated"],
    ["no context", contextCaption(null), "pending"],
  ])("%s", (_why, caption, expected) => {
    expect(caption).toBe(expected);
  });

  it.each([
    ["baseline", 79, "text-destructive"],
    ["baseline", 80, "text-foreground"],
    ["scope", 84, "text-destructive"],
    ["scope", 85, "text-foreground"],
    ["context", 81, "text-destructive"],
    ["context", 61, "text-orange-400"],
    ["context", 60, "text-foreground"],
    ["scope", null, "text-muted-foreground"],
  ] as const)("colours %s %s as %s", (metric, value, tone) => {
    expect(metricTone(metric, value)).toBe(tone);
  });
});

describe("signal rows and the health view", () => {
  it("bands each signal by its value: 0.3 and 0.6 elevated, 0.61 critical; rows without a number are left out", () => {
    const rows = signalRowsOf([
      { label: "Action Distribution", value: 0.29 },
      { label: "Timing Regularity", value: 0.3 },
      { label: "Sequence Deviation", value: 0.6 },
      { label: "Velocity Change", value: 0.61 },
      { label: "Entropy Decay", value: "high" },
      null,
    ]);
    expect(rows.map((r) => r.status)).toEqual(["nominal", "elevated", "elevated", "critical"]);
    expect(signalRowsOf(undefined)).toEqual([]);
  });

  it("groups the profiles and averages only the numbers there are", () => {
    const profiles = [
      profile("[A]", { status: "nominal", behavioralBaseline: 90, scopeAdherence: 97 }),
      profile("[B]", { status: "watching", behavioralBaseline: 81 }),
      profile("[C]", { status: "alert" }),
      profile("[D]", { status: "critical", behavioralBaseline: 60 }),
    ];
    expect(healthGroupsOf(profiles)).toEqual({ healthy: 1, watching: 2, critical: 1 });
    expect(metricAveragesOf(profiles)).toEqual({ baseline: 77, scope: 97, context: null });
  });
});

describe("the fixed texts", () => {
  it("hold six signal hints, six tiles, four capabilities and ten key concepts", () => {
    expect(Object.keys(SIGNAL_HINTS)).toEqual([
      "Action Distribution",
      "Timing Regularity",
      "Sequence Deviation",
      "Velocity Change",
      "Entropy Decay",
      "Receipt Verification",
    ]);
    expect(SIGNAL_HINTS["Receipt Verification"].short).toBe(SIGNAL_HINTS["Receipt Verification"].long);
    expect(OVERVIEW_TILES.map((t) => t.label)).toEqual([
      "Agents Observed",
      "Total Observations",
      "Actions Signed",
      "Hash Verifications",
      "Scope Violations",
      "Active Alerts",
    ]);
    expect(CAPABILITY_CARDS.map((c) => c.id)).toEqual(["content_blind", "high_risk_gate", "signed_receipts", "drift_detection"]);
    expect(KEY_CONCEPTS).toHaveLength(10);
    expect(KEY_CONCEPTS.filter((k) => k.focus === "content-blind")).toHaveLength(4);
    expect([
      CONTENT_BLIND.sees.length,
      CONTENT_BLIND.neverSees.length,
      CONTENT_BLIND.principles.length,
      CONTENT_BLIND.howItWorks.length,
    ]).toEqual([6, 6, 4, 3]);
  });
});
