import { afterEach, describe, expect, it } from "vitest";
import { installMockBridge, rejection, type MockBridge } from "../../test/fake-desktop.mjs";
import { isDaemonUnreachable, LOCAL_ROUTES, resetDaemonReachability, subscribeDaemonReachability } from "./daemon-reachability";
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
    ["a local route succeeds with the daemon down", [() => getRoute("tasks"), () => getRoute("/sessions/list"), () => postRoute("settings/credentials")], true],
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
