// @vitest-environment node
import { describe, expect, it, vi } from "vitest";
import { runDriftPoll, runUsagePoll, startPolling } from "./polls";

describe("polls", () => {
  it("maps roles to agents and reads each agent's records, failures giving []", async () => {
    const fetchRoute = vi.fn(async (route: string, options?: { body?: string }) => {
      if (route === "roles")
        return [
          { role_slug: "chief-of-staff", title: "Chief of Staff", current_agent_id: "ag1" },
          { role_slug: "growth-marketing-lead", title: "Growth Lead", current_agent_id: "ag2" },
          { role_slug: "research", title: "Researcher" },
        ];
      if (route === "drift/sweep") throw new Error("down");
      const { agent_id } = JSON.parse(options?.body ?? "{}");
      if (route === "drift/history") return agent_id === "ag1" ? [{ timestamp: 1, score: 0.1 }] : { not: "a list" };
      if (route === "receipt/history") throw new Error("nope");
      return null;
    });
    const result = await runDriftPoll(fetchRoute);
    expect(result).toEqual({
      agentIdByRoleCode: { "[COS]": "ag1", "[LEAD]": "ag2" },
      sweepEntries: [],
      driftRecordsByAgent: { ag1: { history: [{ timestamp: 1, score: 0.1 }], receipts: [] }, ag2: { history: [], receipts: [] } },
    });
    expect(fetchRoute).toHaveBeenCalledTimes(6);
    expect(fetchRoute.mock.calls.filter(([r]) => r === "drift/history").map(([, o]) => o)).toEqual([
      { method: "POST", body: '{"agent_id":"ag1"}' },
      { method: "POST", body: '{"agent_id":"ag2"}' },
    ]);
    expect(await runUsagePoll(async () => Promise.reject(new Error("x")))).toBeNull();
    expect(await runUsagePoll(async () => ({ by_purpose: {} }))).toEqual({ by_purpose: {} });
  });

  it("polls at once and every 30 s, and drops answers after stopping", async () => {
    vi.useFakeTimers();
    try {
      let n = 0;
      let release: (v: number) => void = () => {};
      const poll = vi.fn(() => (n++ < 2 ? Promise.resolve(n) : new Promise<number>((r) => (release = r))));
      const seen: number[] = [];
      const stop = startPolling(poll, (v) => seen.push(v));
      await vi.advanceTimersByTimeAsync(30_000);
      expect(seen).toEqual([1, 2]);
      await vi.advanceTimersByTimeAsync(30_000);
      stop();
      release(99);
      await vi.advanceTimersByTimeAsync(60_000);
      expect(seen).toEqual([1, 2]);
      expect(poll).toHaveBeenCalledTimes(3);
    } finally {
      vi.useRealTimers();
    }
  });

  it("skips a tick while the round before still waits on its answers, whether it ends in an answer or a failure", async () => {
    vi.useFakeTimers();
    try {
      const rounds: { resolve: (v: number) => void; reject: (e: Error) => void }[] = [];
      const poll = vi.fn(() => new Promise<number>((resolve, reject) => rounds.push({ resolve, reject })));
      const seen: number[] = [];
      const stop = startPolling(poll, (v) => seen.push(v));
      await vi.advanceTimersByTimeAsync(90_000);
      expect(poll).toHaveBeenCalledTimes(1);
      rounds[0].resolve(1);
      await vi.advanceTimersByTimeAsync(0);
      expect(seen).toEqual([1]);
      await vi.advanceTimersByTimeAsync(30_000);
      expect(poll).toHaveBeenCalledTimes(2);
      rounds[1].reject(new Error("daemon gone"));
      await vi.advanceTimersByTimeAsync(30_000);
      expect(poll).toHaveBeenCalledTimes(3);
      stop();
    } finally {
      vi.useRealTimers();
    }
  });
});
