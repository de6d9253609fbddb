// Whether the agents' daemon answers, as the page's own calls and the native state poll
// tell it: a call that fails with the daemon client's connection error marks the daemon
// unreachable, and so do two polls in a row that the daemon answered nothing of (whatever the
// error: refused, timed out, its folder gone) or that did not come back in time; the next call to a daemon route that succeeds,
// or the next poll it answered, marks it reachable again. The routes the native side answers
// itself say nothing either way (they succeed with the daemon down).

import { errorMessageOf } from "./error-message";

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
const answerListeners = new Set<() => void>();

/** Whether a call of this route reaches the daemon (the native side answers the others itself). */
export function reachesDaemon(route: string): boolean {
  return !LOCAL_ROUTES.includes(route);
}

/** Whether a call failed because the daemon client could not reach the daemon's socket. */
export function isDaemonConnectionFailure(error: unknown): boolean {
  return errorMessageOf(error, "").includes(DAEMON_CONNECTION_ERROR);
}

function answered(): void {
  set(false);
  for (const listener of [...answerListeners]) listener();
}

function set(value: boolean): void {
  if (!value) failedPollsInARow = 0;
  if (unreachable === value) return;
  unreachable = value;
  for (const listener of [...listeners]) listener();
}

/** Called by the clients for every desktop call of a route (after its leading slashes went). */
export function noteRouteOutcome(route: string, outcome: CallOutcome): void {
  if (!outcome.ok) {
    if (isDaemonConnectionFailure(outcome.message)) set(true);
    return;
  }
  if (reachesDaemon(route)) answered();
}

/**
 * Called with every state update. The native poller's carry `daemonAnswered`: whether the
 * daemon answered any of the poll's requests. An update without that boolean (from elsewhere
 * than the native poller) says nothing, and one update counts once however many listeners
 * pass it on. True when it was a poll's update, counted now.
 */
export function notePollOutcome(update: unknown): boolean {
  if (!update || typeof update !== "object" || update === lastPoll) return false;
  const daemonAnswered = (update as { daemonAnswered?: unknown }).daemonAnswered;
  if (typeof daemonAnswered !== "boolean") return false;
  lastPoll = update;
  if (daemonAnswered) answered();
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

/** `listener` hears every time the daemon is known to have answered: a call of a daemon route
 *  that succeeded, or a poll's update it answered. */
export function subscribeDaemonAnswered(listener: () => void): () => void {
  answerListeners.add(listener);
  return () => answerListeners.delete(listener);
}

/** Test seam: forget what the calls told. */
export function resetDaemonReachability(): void {
  lastPoll = null;
  set(false);
}
