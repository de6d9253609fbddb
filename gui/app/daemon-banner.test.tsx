import { act, cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { getRoute } from "../core/api";
import { DAEMON_RETRY_MS, POLL_OVERDUE_MS } from "../core/store";
import { rejection } from "../test/fake-desktop.mjs";
import { settle, startStore, type StoreHarness } from "../test/store-harness";
import { DAEMON_BANNER_TEXT, DaemonBanner } from "./daemon-banner";

let h: StoreHarness;
afterEach(() => {
  cleanup();
  vi.useRealTimers();
  h.done();
});

describe("DaemonBanner", () => {
  it("shows one calm line while the daemon does not answer and retries until it does", async () => {
    vi.useFakeTimers();
    h = startStore({
      tasks: rejection("Cannot connect to daemon: Connection refused"),
      ping: rejection("Cannot connect to daemon: Connection refused"),
    });
    render(<DaemonBanner />);
    expect(screen.queryByRole("status")).toBeNull();

    await act(() => getRoute("tasks").catch(() => undefined));
    await act(() => getRoute("tasks").catch(() => undefined));
    expect(screen.getAllByRole("status")).toHaveLength(1);
    expect(screen.getByRole("status").textContent).toBe(DAEMON_BANNER_TEXT);
    expect(DAEMON_BANNER_TEXT).toBe("The agents' daemon is not answering — retrying");

    // Still down at the first retry; the daemon is back for the second.
    await act(() => vi.advanceTimersByTimeAsync(DAEMON_RETRY_MS));
    expect(screen.getByRole("status")).toBeInTheDocument();
    h.bridge.setRoute("ping", { ok: true });
    await act(() => vi.advanceTimersByTimeAsync(DAEMON_RETRY_MS));
    expect(screen.queryByRole("status")).toBeNull();
    const pings = h.bridge.routeCalls().filter((c) => c.route === "ping");
    expect(pings).toHaveLength(2);

    // No retry runs while the daemon answers.
    await act(() => vi.advanceTimersByTimeAsync(DAEMON_RETRY_MS * 3));
    expect(h.bridge.routeCalls().filter((c) => c.route === "ping")).toHaveLength(2);
  });

  // The native poller's updates say whether the daemon answered: stopped (its requests time
  // out), killed, or its folder gone, every poll comes back with nothing answered.
  it("shows after two polls the daemon answered nothing of and clears on the next it answers", async () => {
    h = startStore({ ping: { ok: true } });
    render(<DaemonBanner />);
    await act(settle);
    expect(h.bridge.listenerCount("zelk-update")).toBeGreaterThan(0);
    const poll = (daemonAnswered: boolean) => act(() => h.bridge.emit("zelk-update", { agents: [], daemonAnswered }));

    await poll(false);
    expect(screen.queryByRole("status")).toBeNull();
    await poll(false);
    expect(screen.getByRole("status").textContent).toBe(DAEMON_BANNER_TEXT);
    await poll(false);
    expect(screen.getAllByRole("status")).toHaveLength(1);
    await poll(true);
    expect(screen.queryByRole("status")).toBeNull();
  });

  // A stopped daemon holds the poll under way until its requests time out: no update comes.
  it("counts a poll that does not come back in time as failed, once the poller has run", async () => {
    vi.useFakeTimers();
    h = startStore({ ping: { ok: true } });
    render(<DaemonBanner />);
    await act(() => vi.advanceTimersByTimeAsync(0));
    await act(() => vi.advanceTimersByTimeAsync(POLL_OVERDUE_MS * 3));
    expect(screen.queryByRole("status")).toBeNull();

    await act(() => h.bridge.emit("zelk-update", { daemonAnswered: true }));
    await act(() => vi.advanceTimersByTimeAsync(POLL_OVERDUE_MS + 100));
    expect(screen.queryByRole("status")).toBeNull();
    await act(() => vi.advanceTimersByTimeAsync(POLL_OVERDUE_MS));
    expect(screen.getByRole("status").textContent).toBe(DAEMON_BANNER_TEXT);
    await act(() => h.bridge.emit("zelk-update", { daemonAnswered: true }));
    expect(screen.queryByRole("status")).toBeNull();
  });
});
