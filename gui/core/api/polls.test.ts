// @vitest-environment node
import { describe, expect, it, vi } from "vitest";
import { startPolling } from "./polls";

describe("polls", () => {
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
