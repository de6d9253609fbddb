// The page's view of whether the agents' daemon answers, for the banner that says so. While
// it does not, a cheap `ping` is tried every few seconds, so the banner clears soon after the
// daemon answers again on whatever screen is open (the poller's fallbacks tell nothing).

import { useEffect, useSyncExternalStore } from "react";
import { getRoute, isDaemonUnreachable, subscribeDaemonReachability } from "../api";

export const DAEMON_RETRY_MS = 5000;

export function useDaemonUnreachable(retryMs: number = DAEMON_RETRY_MS): boolean {
  const unreachable = useSyncExternalStore(subscribeDaemonReachability, isDaemonUnreachable, () => false);
  useEffect(() => {
    if (!unreachable) return undefined;
    const timer = setInterval(() => {
      getRoute("ping").catch(() => undefined);
    }, retryMs);
    return () => clearInterval(timer);
  }, [unreachable, retryMs]);
  return unreachable;
}
