import { afterEach, describe, expect, it } from "vitest";
import { installMockBridge, rejection, type MockBridge } from "../../test/fake-desktop.mjs";
import {
  isDaemonUnreachable,
  LOCAL_ROUTES,
  notePollOutcome,
  notePollOverdue,
  resetDaemonReachability,
  subscribeDaemonReachability,
} from "./daemon-reachability";
import { fetchRoute } from "./fetch-route";
import { getRoute, postRoute } from "./request-route";

const DOWN = rejection("Cannot connect to daemon: No such file or directory");

let bridge: MockBridge | undefined;
afterEach(() => {
  bridge?.restore();
  resetDaemonReachability();
});

const quietly = (call: Promise<unknown>) => call.catch(() => undefined);

describe("daemon reachability from the page's own calls", () => {
  it("holds the native side's six local routes", () => {
    expect(LOCAL_ROUTES).toHaveLength(6);
  });

  // Each row: the calls made in order, and whether the daemon counts as unreachable after.
  it.each<[string, (() => Promise<unknown>)[], boolean]>([
    ["a connection error through client B", [() => getRoute("tasks")], true],
    ["a connection error through client A", [() => fetchRoute("roles")], true],
    ["the daemon's own refusal says it answers", [() => getRoute("tasks"), () => getRoute("refused")], true],
    ["an unknown route says nothing", [() => getRoute("tasks"), () => getRoute("wizard/plan")], true],
    [
      "a local route succeeds with the daemon down",
      [() => getRoute("tasks"), () => getRoute("/sessions/list"), () => postRoute("settings/credentials")],
      true,
    ],
    ["the status check is no daemon call", [() => getRoute("tasks"), () => fetchRoute("status")], true],
    ["a daemon route that answers clears it", [() => getRoute("tasks"), () => postRoute("ping")], false],
    ["so does one through client A", [() => getRoute("tasks"), () => fetchRoute("ping", { method: "POST", body: "{}" })], false],
    ["a success alone changes nothing", [() => getRoute("ping")], false],
  ])("%s", async (_why, calls, unreachable) => {
    bridge = installMockBridge({
      tasks: DOWN,
      roles: DOWN,
      refused: rejection("agent not found"),
      ping: { ok: true },
      "sessions/list": { projects: [] },
      "settings/credentials": { frameworks: [], credentials: {} },
      status: { initialized: true },
    });
    for (const call of calls) await quietly(call());
    expect(isDaemonUnreachable()).toBe(unreachable);
  });

  it("tells its listeners only when the answer changes", async () => {
    bridge = installMockBridge({ tasks: DOWN, ping: { ok: true } });
    let told = 0;
    const stop = subscribeDaemonReachability(() => (told += 1));
    for (const route of ["tasks", "tasks", "ping", "ping", "tasks"]) await quietly(getRoute(route));
    stop();
    expect(told).toBe(3);
  });
});

describe("daemon reachability from the native state poll", () => {
  const answered = () => ({ type: "update", daemonAnswered: true, agents: [] });
  const silent = () => ({ type: "update", daemonAnswered: false, agents: [] });
  const OVERDUE = Symbol("no update came in time");

  // Each row: the updates in order (a fresh object each), and whether the daemon counts as
  // unreachable after them.
  it.each<[string, unknown[], boolean]>([
    ["one silent poll is not enough", [silent()], false],
    ["two silent polls in a row are", [silent(), silent()], true],
    ["and stay so while it keeps silent", [silent(), silent(), silent(), silent()], true],
    ["the next answered poll clears it", [silent(), silent(), answered()], false],
    ["an answer between them breaks the row", [silent(), answered(), silent()], false],
    ["the row starts again after an answer", [silent(), silent(), answered(), silent(), silent()], true],
    ["an update without the flag says nothing", [silent(), { type: "update" }, silent()], true],
    ["nor does a flag of another type", [silent(), { daemonAnswered: "no" }, { daemonAnswered: null }], false],
    ["nor what is no object", [null, "down", 0, silent()], false],
    ["a poll that does not come back counts as failed", [answered(), OVERDUE, OVERDUE], true],
    ["so with one silent poll before it", [silent(), OVERDUE], true],
    ["and the next answered poll clears that too", [OVERDUE, OVERDUE, answered()], false],
  ])("%s", (_why, updates, unreachable) => {
    for (const update of updates) {
      if (update === OVERDUE) notePollOverdue();
      else notePollOutcome(update);
    }
    expect(isDaemonUnreachable()).toBe(unreachable);
  });

  it("counts one update once however many listeners pass it on", () => {
    const update = silent();
    expect(notePollOutcome(update)).toBe(true);
    expect(notePollOutcome(update)).toBe(false);
    expect(isDaemonUnreachable()).toBe(false);
  });

  it("clears what a failed call set on the next answered poll, and a daemon call clears the polls", async () => {
    bridge = installMockBridge({ tasks: DOWN, ping: { ok: true } });
    await quietly(getRoute("tasks"));
    expect(isDaemonUnreachable()).toBe(true);
    notePollOutcome(answered());
    expect(isDaemonUnreachable()).toBe(false);

    notePollOutcome(silent());
    notePollOutcome(silent());
    expect(isDaemonUnreachable()).toBe(true);
    await quietly(getRoute("ping"));
    expect(isDaemonUnreachable()).toBe(false);
    notePollOutcome(silent());
    expect(isDaemonUnreachable()).toBe(false);
  });
});
