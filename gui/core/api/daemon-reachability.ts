// Whether the agents' daemon answers the page's own calls, as those calls tell it: a call
// that fails with the daemon client's connection error marks the daemon unreachable, and
// the next call to a daemon route that succeeds marks it reachable again. The routes the
// native side answers itself say nothing either way (they succeed with the daemon down).

/** The start of the native daemon client's error when it cannot reach the socket. */
export const DAEMON_CONNECTION_ERROR = "Cannot connect to daemon: ";

/** The routes of the native route table that never reach the daemon. */
export const LOCAL_ROUTES: readonly string[] = [
  "sessions/list",
  "session/switch",
  "artifacts/get",
  "settings/credentials",
  "settings/credentials/upsert",
  "settings/credentials/remove",
];

export type CallOutcome = { ok: true } | { ok: false; message: string };

let unreachable = false;
const listeners = new Set<() => void>();

function set(value: boolean): void {
  if (unreachable === value) return;
  unreachable = value;
  for (const listener of [...listeners]) listener();
}

/** Called by the clients for every desktop call of a route (after its leading slashes went). */
export function noteRouteOutcome(route: string, outcome: CallOutcome): void {
  if (!outcome.ok) {
    if (outcome.message.includes(DAEMON_CONNECTION_ERROR)) set(true);
    return;
  }
  if (!LOCAL_ROUTES.includes(route)) set(false);
}

export function isDaemonUnreachable(): boolean {
  return unreachable;
}

export function subscribeDaemonReachability(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

/** Test seam: forget what the calls told. */
export function resetDaemonReachability(): void {
  set(false);
}
