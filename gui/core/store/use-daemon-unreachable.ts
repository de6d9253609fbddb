// The page's view of whether the agents' daemon answers, for the banner that says so. Every
// state update of the native poller tells whether the daemon answered it, and a poll that
// has not come back long after the last one counts as failed; while the daemon does not
// answer, a cheap `ping` is also tried every few seconds, so the banner clears soon after the
// daemon answers again on whatever screen is open.

import { useEffect, useSyncExternalStore } from "react";
import { getRoute, isDaemonUnreachable, notePollOutcome, notePollOverdue, subscribeDaemonReachability } from "../api";
import { getLiveStream } from "../live";

export const DAEMON_RETRY_MS = 5000;
/** A poll comes every two seconds plus its own time; none for this long is one that hangs. */
export const POLL_OVERDUE_MS = 15000;

export function useDaemonUnreachable(retryMs: number = DAEMON_RETRY_MS, overdueMs: number = POLL_OVERDUE_MS): boolean {
  const unreachable = useSyncExternalStore(subscribeDaemonReachability, isDaemonUnreachable, () => false);
  useEffect(() => {
    // Armed by each poll's update, so nothing counts before the poller runs.
    let timer: ReturnType<typeof setTimeout> | undefined;
    const overdue = () => {
      notePollOverdue();
      timer = setTimeout(overdue, overdueMs);
    };
    const stop = getLiveStream().subscribeSnapshot((update) => {
      if (!notePollOutcome(update)) return;
      clearTimeout(timer);
      timer = setTimeout(overdue, overdueMs);
    });
    return () => {
      stop();
      clearTimeout(timer);
    };
  }, [overdueMs]);
  useEffect(() => {
    if (!unreachable) return undefined;
    const timer = setInterval(() => {
      getRoute("ping").catch(() => undefined);
    }, retryMs);
    return () => clearInterval(timer);
  }, [unreachable, retryMs]);
  return unreachable;
}
