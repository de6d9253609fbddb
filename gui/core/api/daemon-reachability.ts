// Whether the agents' daemon answers, as the page's own calls and the native state poll
// tell it: a call that fails with the daemon client's connection error marks the daemon
// unreachable, and so do two polls in a row that the daemon answered nothing of (whatever the
// error: refused, timed out, its folder gone) or that did not come back in time; the next call to a daemon route that succeeds,
// or the next poll it answered, marks it reachable again. The routes the native side answers
// itself say nothing either way (they succeed with the daemon down).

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

/** Polls in a row that the daemon answered nothing of before the page says it is down. */
export const FAILED_POLLS_BEFORE_UNREACHABLE = 2;

export type CallOutcome = { ok: true } | { ok: false; message: string };

let unreachable = false;
let failedPollsInARow = 0;
let lastPoll: object | null = null;
const listeners = new Set<() => void>();

function set(value: boolean): void {
  if (!value) failedPollsInARow = 0;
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

/**
 * Called with every state update. The native poller's carry `daemonAnswered`: whether the
 * daemon answered any of the poll's requests. An update without that boolean (from elsewhere
 * than the native poller) says nothing, and one update counts once however many listeners
 * pass it on. True when it was a poll's update, counted now.
 */
export function notePollOutcome(update: unknown): boolean {
  if (!update || typeof update !== "object" || update === lastPoll) return false;
  const answered = (update as { daemonAnswered?: unknown }).daemonAnswered;
  if (typeof answered !== "boolean") return false;
  lastPoll = update;
  if (answered) set(false);
  else notePollFailed();
  return true;
}

/**
 * Called when no poll's update has come for far longer than a poll takes: the poll under way
 * waits on a daemon that does not answer (stopped, say), and counts as one that failed.
 */
export function notePollOverdue(): void {
  notePollFailed();
}

function notePollFailed(): void {
  failedPollsInARow += 1;
  if (failedPollsInARow >= FAILED_POLLS_BEFORE_UNREACHABLE) set(true);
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
  lastPoll = null;
  set(false);
}
