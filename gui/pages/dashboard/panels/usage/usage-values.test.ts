// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { ModelUsageReport } from "../../../../core/tables/types";
import { buildUsageView, shareOf } from "./usage-values";

const NOW = Date.parse("2026-02-01T10:00:00Z");
const ago = (minutes: number) => new Date(NOW - minutes * 60_000).toISOString();

describe("shareOf", () => {
  it.each([
    [300, 300, "100%"],
    [100, 300, "33.3%"],
    [0, 300, "0.0%"],
    [1, 8, "12.5%"],
    [5, 0, "0%"],
    [0, 0, "0%"],
  ])("%d of %d is %s", (x, total, share) => {
    expect(shareOf(x, total)).toBe(share);
  });
});

describe("buildUsageView", () => {
  it("shows a missing report as zeros and empty lists", () => {
    const view = buildUsageView(null, NOW, "en-US");
    expect(view.header).toEqual(["ZELK overhead: 0.00%", "Total tokens: none", "Harnesses: 0", "Calls: 0"]);
    expect(view.tiles.map((t) => [t.label, t.value, t.detail])).toEqual([
      ["ZELK overhead", "0%", "0 tokens"],
      ["Internal language", "0", "0 calls · 0%"],
      ["Work tokens", "0", "0% of total"],
      ["Total tokens", "0", "0 in · 0 out"],
      ["Model calls", "0", "0 ok · 0 failed"],
      ["Free language", "0", "0% of total"],
      ["Paid language", "0", "0% of total"],
    ]);
    expect([view.purposes, view.providers, view.decisions, view.records, view.extraNotes]).toEqual([[], [], [], [], []]);
    expect(view.notes).toEqual([
      ["Total tokens used", "0"],
      ["Input / output tokens", "0 / 0"],
      ["Per-task records", "0"],
      ["Unclassified tokens", "0"],
    ]);
  });

  it("keeps the header's overhead percentage on a zero total while the tile shows 0%", () => {
    const view = buildUsageView({ total_tokens: 0, zelk_overhead_percent: 12.5 }, NOW, "en-US");
    expect(view.header[0]).toBe("ZELK overhead: 12.50%");
    expect(view.header[1]).toBe("Total tokens: none");
    expect(view.tiles[0].value).toBe("0%");
  });

  it("reads a full ledger with locale grouping, whole and one-decimal shares", () => {
    const report: ModelUsageReport = {
      total_tokens: 30_000,
      input_tokens: 21_000,
      output_tokens: 9_000,
      zelk_overhead_tokens: 10_000,
      zelk_overhead_percent: 33.333,
      work_tokens: 30_000,
      internal_language_tokens: 10_000,
      internal_language_call_count: 3,
      call_count: 14,
      success_count: 13,
      failure_count: 1,
      by_provider: { claude: { total_tokens: 20_000, call_count: 1 }, gemini: { total_tokens: 10_000, call_count: 2 } },
      notes: ["one", "two", "three", "four"],
    };
    const view = buildUsageView(report, NOW, "en-US");
    expect(view.header).toEqual(["ZELK overhead: 33.33%", "Total tokens: 30,000", "Harnesses: 2", "Calls: 14"]);
    expect(view.tiles[0]).toEqual({ label: "ZELK overhead", value: "33.33%", detail: "10,000 tokens" });
    expect(view.tiles[1].detail).toBe("3 calls · 33.3%");
    expect(view.tiles[2].detail).toBe("100% of total");
    expect(view.tiles[3].detail).toBe("21,000 in · 9,000 out");
    expect(view.providers.map((r) => [r.label, r.detail, r.share])).toEqual([
      ["claude", "1 call · 20,000 tokens", "66.7%"],
      ["gemini", "2 calls · 10,000 tokens", "33.3%"],
    ]);
    expect(view.extraNotes).toEqual(["one", "two", "three"]);
  });

  it("orders equal purposes by calls, then by cost, and lists the first six", () => {
    const by_purpose = {
      replan: { total_tokens: 500, call_count: 2, attributed_cost_usd: 0.1 },
      setup: { total_tokens: 500, call_count: 2, attributed_cost_usd: 0.3 },
      runtime_work: { total_tokens: 500, call_count: 5 },
      a: { total_tokens: 10 },
      b: { total_tokens: 9 },
      c: { total_tokens: 8 },
      d: { total_tokens: 7 },
    };
    const view = buildUsageView({ total_tokens: 1000, by_purpose }, NOW, "en-US");
    expect(view.purposes.map((r) => r.label)).toEqual(["Team work", "Wizard setup", "Replan", "A", "B", "C"]);
  });

  it("describes routing decisions and receipts in report order", () => {
    const decision = (i: number) => ({
      decision_id: `r${i}`,
      purpose: "runtime_work",
      artifact_kind: "web_page",
      difficulty: "hard",
      created_at: ago(5),
      fallback_used: i === 0,
      selected: [1, 2, 3, 4, 5].map((n) => ({ capability: "code_generation", provider: `p${n}` })),
      rationale: ["Code goes to the engineering lane.", "second"],
      fallback_chain: [
        { capability: "long_context", provider: "gemini" },
        { capability: "code_generation", provider: "claude" },
        { capability: "x", provider: "y" },
      ],
    });
    const record = (i: number) => ({
      id: `u${i}`,
      status: i === 0 ? "failure" : "success",
      purpose: "replan",
      plane: "zelk",
      access_path: "direct_key",
      at: ago(3),
      provider: "claude",
      model: i === 0 ? "opus" : undefined,
      total_tokens: 1500,
      input_tokens: i === 1 ? 0 : 1000,
      output_tokens: i === 1 ? 0 : 500,
      task_id: i % 2 === 0 ? `t${i}` : undefined,
    });
    const view = buildUsageView(
      { total_tokens: 1, routing_decisions: [0, 1, 2, 3, 4, 5].map(decision), records: Array.from({ length: 14 }, (_, i) => record(i)) },
      NOW,
      "en-US",
    );
    expect(view.decisionCount).toBe(6);
    expect(view.decisions).toHaveLength(5);
    expect(view.decisions[0]).toEqual({
      id: "r0",
      title: "Team work · Web Page",
      detail: "hard job · 5m ago · fallback used",
      selected: ["Code Generation via p1", "Code Generation via p2", "Code Generation via p3", "Code Generation via p4"],
      rationale: "Code goes to the engineering lane.",
      fallback: "Fallback route available: Long Context via gemini, Code Generation via claude",
    });
    expect(view.decisions[1].detail).toBe("hard job · 5m ago");
    expect(view.recordCount).toBe(14);
    expect(view.records).toHaveLength(12);
    expect(view.records[0]).toMatchObject({
      failed: true,
      purpose: "Replan",
      detail: "zelk · Direct key · 3m ago",
      source: "claude · opus",
      tokens: "1,500 tokens · 1,000/500",
      accessPath: "Direct key",
      status: "failure",
    });
    expect(view.records[1]).toMatchObject({ failed: false, source: "claude", tokens: "1,500 tokens" });
    expect(view.notes[2]).toEqual(["Per-task records", "7"]);
  });
});
