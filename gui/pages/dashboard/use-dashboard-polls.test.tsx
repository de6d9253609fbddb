import { act, renderHook } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { POLL_INTERVAL_MS } from "../../core/api/polls";
import { useDashboardPolls } from "./use-dashboard-polls";

afterEach(() => vi.useRealTimers());

// Every read answers with fresh objects, as the daemon's replies are read anew each time.
function daemon(score: () => number) {
  return vi.fn(async (route: string) => {
    if (route === "roles") return [{ role_slug: "chief-of-staff", title: "Chief of Staff", current_agent_id: "ag1" }];
    if (route === "drift/sweep") return [{ agentId: "ag1", compositeDriftScore: score() }];
    if (route === "drift/history") return [{ timestamp: 1, score: score() }];
    if (route === "receipt/history") return [];
    if (route === "model/usage") return { total_cost_usd: 1.5, by_purpose: { build: { calls: 2 } } };
    return null;
  });
}

describe("useDashboardPolls", () => {
  it("keeps the values it holds when a read answers as before, and takes a changed answer", async () => {
    vi.useFakeTimers();
    let score = 0.1;
    const fetcher = daemon(() => score);
    const { result } = renderHook(() => useDashboardPolls(fetcher));
    await act(() => vi.advanceTimersByTimeAsync(0));
    const first = result.current;
    expect(first.sweepEntries).toHaveLength(1);
    expect(first.usageReport).not.toBeNull();

    await act(() => vi.advanceTimersByTimeAsync(POLL_INTERVAL_MS));
    expect(fetcher.mock.calls.filter(([route]) => route === "drift/sweep")).toHaveLength(2);
    for (const key of ["agentIdByRoleCode", "sweepEntries", "driftRecordsByAgent", "usageReport"] as const)
      expect(result.current[key]).toBe(first[key]);

    score = 0.4;
    await act(() => vi.advanceTimersByTimeAsync(POLL_INTERVAL_MS));
    expect(result.current.sweepEntries).not.toBe(first.sweepEntries);
    expect(result.current.driftRecordsByAgent.ag1.history[0]).toMatchObject({ score: 0.4 });
    expect(result.current.usageReport).toBe(first.usageReport);
  });
});
