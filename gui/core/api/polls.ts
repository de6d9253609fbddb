// The loop that runs a poll on an interval, shared by the dashboard's 30-second reads and the
// agent-health page.

export const POLL_INTERVAL_MS = 30_000;

export type RouteFetcher = (route: string, options?: { method?: string; body?: string }) => Promise<unknown>;

/**
 * Runs a poll at once and then on every interval; answers that arrive after stop are dropped.
 * A tick that finds the poll before still waiting on its answers is skipped: on a slow daemon
 * (or a big team) the rounds do not pile up on each other.
 */
export function startPolling<T>(
  poll: () => Promise<T>,
  deliver: (value: T) => void,
  intervalMs = POLL_INTERVAL_MS,
  timers: { set: (fn: () => void, ms: number) => unknown; clear: (timer: unknown) => void } = {
    set: (fn, ms) => setInterval(fn, ms),
    clear: (timer) => clearInterval(timer as ReturnType<typeof setInterval>),
  },
): () => void {
  let stopped = false;
  let waiting = false;
  const tick = () => {
    if (waiting) return;
    const round = poll();
    waiting = true;
    void round
      .then(
        (value) => {
          if (!stopped) deliver(value);
        },
        () => {},
      )
      .finally(() => {
        waiting = false;
      });
  };
  tick();
  const timer = timers.set(tick, intervalMs);
  return () => {
    stopped = true;
    timers.clear(timer);
  };
}
