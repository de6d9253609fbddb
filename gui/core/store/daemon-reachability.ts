// The page's view of whether the agents' daemon answers, for the banner that says so. Every
// state update of the native poller tells whether the daemon answered it; while the daemon
// does not answer, a cheap `ping` is also tried every few seconds, so the banner clears soon
// after the daemon answers again on whatever screen is open.

import { useEffect, useSyncExternalStore } from "react";
import { getRoute, isDaemonUnreachable, notePollOutcome, subscribeDaemonReachability } from "../api";
import { getLiveStream } from "../live";

export const DAEMON_RETRY_MS = 5000;

export function useDaemonUnreachable(retryMs: number = DAEMON_RETRY_MS): boolean {
  const unreachable = useSyncExternalStore(subscribeDaemonReachability, isDaemonUnreachable, () => false);
  useEffect(() => getLiveStream().subscribeSnapshot(notePollOutcome), []);
  useEffect(() => {
    if (!unreachable) return undefined;
    const timer = setInterval(() => {
      getRoute("ping").catch(() => undefined);
    }, retryMs);
    return () => clearInterval(timer);
  }, [unreachable, retryMs]);
  return unreachable;
}
