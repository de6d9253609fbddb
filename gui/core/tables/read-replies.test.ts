// @vitest-environment node
import { describe, expect, it } from "vitest";
import { readDriftHistory, readDriftRate, readDriftSweep, readReceiptHistory, readUsageReport } from "./read-replies";

const OBJECT = { a: 1 };

describe("polled reply readers", () => {
  it.each<[string, (raw: unknown) => unknown, unknown, unknown]>([
    [
      "a sweep drops null entries and a numeric agent id",
      readDriftSweep,
      [null, { agentId: 7, compositeDriftScore: 0.4 }],
      [{ compositeDriftScore: 0.4 }],
    ],
    [
      "an object severity is absent, the signals map stays",
      readDriftSweep,
      [{ agentId: "a", ulvekScore: { score: 0.2, severity: OBJECT, signals: { timingRegularity: 3 } } }],
      [{ agentId: "a", ulvekScore: { score: 0.2, signals: { timingRegularity: 3 } } }],
    ],
    ["recent reports as text are absent", readDriftSweep, [{ agentId: "a", recentReports: "one" }], [{ agentId: "a" }]],
    [
      "recent reports drop null and keep either reporter form",
      readDriftSweep,
      [{ agentId: "a", recentReports: [null, { reporter_id: "b", severity: "high", reason: OBJECT, timestamp: 5 }] }],
      [{ agentId: "a", recentReports: [{ reporter_id: "b", timestamp: 5 }] }],
    ],
    [
      "a history drops null and samples without a numeric time or score",
      readDriftHistory,
      [null, { timestamp: 1, score: 0.2 }, { timestamp: "1", score: 0.3 }, { timestamp: 2 }],
      [{ timestamp: 1, score: 0.2 }],
    ],
    [
      "receipts drop null and those without a numeric agent time",
      readReceiptHistory,
      [null, { receiptId: "r", agentTimestamp: 9, signature: 4 }, { receiptId: "s" }],
      [{ receiptId: "r", agentTimestamp: 9 }],
    ],
    ["a rate's object direction is absent", readDriftRate, { direction: OBJECT, slope: 0.1 }, { slope: 0.1 }],
    ["a rate that is no object is none", readDriftRate, [1], null],
    [
      "usage drops a null bucket and wrongly typed counts",
      readUsageReport,
      { total_tokens: 5, by_purpose: { a: null, b: { total_tokens: "3", call_count: 2 } }, by_provider: "x" },
      { total_tokens: 5, by_purpose: { b: { call_count: 2 } } },
    ],
    ["usage that is no object is none", readUsageReport, "report", null],
  ])("%s", (_why, read, raw, expected) => {
    expect(read(raw)).toEqual(expected);
  });
});
