// @vitest-environment node
import { describe, expect, it } from "vitest";
import { formatMetric, humanizeKey, labelAccessPath, labelUsagePurpose, pickMetricTextClass, sortUsageBuckets } from "./metrics";

describe("metrics", () => {
  it.each([
    [1234, "%", "1,234%"],
    [0, "", "0"],
    [null, "", "pending"],
    ["12", "", "pending"],
    [Number.NaN, "", "pending"],
  ])("formatMetric(%s, %s)", (value, suffix, text) => {
    expect(formatMetric(value, suffix, "en-US")).toBe(text);
  });

  it("mutes missing figures", () => {
    expect(pickMetricTextClass(3, "text-primary")).toBe("text-primary");
    expect(pickMetricTextClass(undefined)).toBe("text-muted-foreground");
  });
});

describe("usage labels", () => {
  it.each([
    ["setup_preview", "Wizard preview"],
    ["live_naturalization", "Live language"],
    ["owner_broadcast", "CEO broadcast"],
    ["runtime_work", "Team work"],
    ["code.review-pass__two", "Code Review Pass Two"],
    ["constructor", "Constructor"],
  ])("%s", (purpose, label) => {
    expect(labelUsagePurpose(purpose)).toBe(label);
  });

  it.each([
    ["local_free", "Local/free"],
    ["direct_key", "Direct key"],
    ["zelk_pool", "ZELK pool"],
    ["other", "Unknown"],
    [undefined, "Unknown"],
  ])("access path %s", (path, label) => {
    expect(labelAccessPath(path)).toBe(label);
  });

  it("humanises keys and sorts buckets by tokens, calls, then cost", () => {
    expect(humanizeKey("by_provider-x")).toBe("By Provider-x");
    const sorted = sortUsageBuckets({
      a: { total_tokens: 10, call_count: 1, attributed_cost_usd: 1 },
      b: { total_tokens: 10, call_count: 2 },
      c: { total_tokens: 99 },
      d: { total_tokens: 10, call_count: 1, attributed_cost_usd: 2 },
    });
    expect(sorted.map(([name]) => name)).toEqual(["c", "b", "d", "a"]);
  });
});
