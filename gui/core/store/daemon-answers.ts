// Waiting for the agents' daemon to answer: a first load whose reads could not reach it shows
// nothing made up of their fallbacks, and reads again once the daemon is there.

import { notePollOutcome, subscribeDaemonAnswered } from "../api/daemon-reachability";
import { getLiveStream } from "../live";

/**
 * Resolves once the daemon answers: a poll's update says it answered, an update comes from
 * elsewhere than the native poller (the daemon's own server, in a plain browser), or a page
 * call of a daemon route succeeds.
 */
export function whenDaemonAnswers(): Promise<void> {
  return new Promise((resolve) => {
    const stops: (() => void)[] = [];
    const answered = () => {
      for (const stop of stops) stop();
      resolve();
    };
    stops.push(subscribeDaemonAnswered(answered));
    stops.push(
      getLiveStream().subscribeSnapshot((update) => {
        if (update.type !== "update") return;
        if (typeof update.daemonAnswered !== "boolean") answered();
        else notePollOutcome(update);
      }),
    );
  });
}
