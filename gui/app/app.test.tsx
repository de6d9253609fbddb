import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import { rejection } from "../test/fake-desktop.mjs";
import { settle, startStore, type StoreHarness } from "../test/store-harness";
import { getControlRoomState, setState } from "../core/store";
import { App } from "./app";
import { DAEMON_BANNER_TEXT } from "./daemon-banner";
import { ONBOARDED_EVENT, ONBOARDED_KEY } from "../core/store/storage-keys";

let h: StoreHarness;
// The wizard is a chunk of its own, loaded when /onboarding first renders; on a busy machine
// its first load in a fresh worker can outlast the wait for its heading, so it is loaded here.
beforeAll(() => import("../onboarding/wizard"), 120_000);
beforeEach(() => {
  window.history.replaceState(null, "", "/");
  localStorage.setItem(ONBOARDED_KEY, "1");
  vi.spyOn(console, "warn").mockImplementation(() => {});
});
afterEach(() => {
  cleanup();
  h.done();
});

function go(path: string) {
  act(() => {
    window.history.pushState(null, "", path);
    window.dispatchEvent(new PopStateEvent("popstate"));
  });
}

describe("App", () => {
  it("sends a new owner from the splash to the wizard and forgets the onboarded flag", async () => {
    h = startStore({ status: { initialized: false } });
    render(<App />);
    expect(screen.getByText("Starting ZELK...")).toBeInTheDocument();
    await act(settle);
    expect(window.location.pathname).toBe("/onboarding");
    expect(localStorage.getItem(ONBOARDED_KEY)).toBeNull();
    expect((await screen.findByRole("heading", { level: 1 })).textContent).toBe("What’s your idea?");
    expect(h.bridge.routeCalls()).toEqual([]);
  });

  it("opens the dashboard when the window loads the page as /index.html", async () => {
    window.history.replaceState(null, "", "/index.html");
    h = startStore({ status: { initialized: true } });
    render(<App />);
    await act(settle);
    expect(window.location.pathname).toBe("/");
    expect(screen.getByTestId("control-room-dashboard")).toBeInTheDocument();
  });

  it("while the daemon refuses connections keeps the splash, says so once, and shows no figure until it answers", async () => {
    let up = false;
    const team = [{ roleCode: "[COS]", name: "Mirel", title: "Chief of Staff", health: 61 }];
    const late = (answer: unknown) => () => (up ? answer : rejection("Cannot connect to daemon: Connection refused"));
    h = startStore({
      status: { initialized: true },
      personas: late(team),
      tasks: late([]),
      roles: late([]),
      "sessions/list": { projects: [] },
    });
    render(<App />);
    await act(settle);
    expect(screen.getByText("Starting ZELK...")).toBeInTheDocument();
    expect(screen.getAllByText(DAEMON_BANNER_TEXT)).toHaveLength(1);
    expect(document.body.textContent).not.toMatch(/\d/);
    expect(screen.queryByTestId("control-room-dashboard")).toBeNull();

    up = true;
    await act(async () => {
      h.bridge.emit("zelk-update", { type: "update", daemonAnswered: true });
      await settle();
    });
    expect(screen.getByTestId("control-room-dashboard")).toBeInTheDocument();
    expect(screen.getByTestId("org-health").textContent).toBe("61");
    expect(screen.queryByText(DAEMON_BANNER_TEXT)).toBeNull();
  });

  it("keeps the splash, and shows no figure, until the first state is in the store", async () => {
    let release!: () => void;
    const held = new Promise<void>((resolve) => (release = resolve));
    const team = [{ roleCode: "[COS]", name: "Mirel", title: "Chief of Staff", health: 61 }];
    h = startStore({ status: { initialized: true }, personas: () => held.then(() => team) });
    render(<App />);
    await act(settle);
    expect(screen.getByText("Starting ZELK...")).toBeInTheDocument();
    expect(document.body.textContent).not.toMatch(/\d/);
    expect(screen.queryByTestId("control-room-dashboard")).toBeNull();
    await act(async () => {
      release();
      await settle();
    });
    expect(screen.getByTestId("control-room-dashboard")).toBeInTheDocument();
    expect(screen.getByTestId("org-health").textContent).toBe("61");
  });

  it("treats a failed status check as not set up", async () => {
    h = startStore({ status: { reject: "Failed to check" } });
    render(<App />);
    await act(settle);
    expect(window.location.pathname).toBe("/onboarding");
    expect(localStorage.getItem(ONBOARDED_KEY)).toBeNull();
  });

  it("boots the store on the onboarded event and then shows the dashboard at /", async () => {
    h = startStore({ status: { initialized: false } });
    render(<App />);
    await act(settle);
    h.bridge.setRoute("status", { initialized: true });
    h.bridge.setRoute("personas", [{ roleCode: "[COS]", name: "Mirel", title: "Chief of Staff", health: 96 }]);
    act(() => {
      window.dispatchEvent(new Event(ONBOARDED_EVENT));
    });
    await act(settle);
    expect(h.bridge.routeCalls().some((c) => c.route === "personas")).toBe(true);
    go("/");
    await act(settle);
    expect(window.location.pathname).toBe("/");
    expect(getControlRoomState().personas.map((p) => p.name)).toEqual(["Mirel"]);
    expect(within(screen.getByRole("complementary", { name: "Sidebar" })).getByText("Mirel")).toBeInTheDocument();
  });

  it("routes every shell path and renders nothing for an unknown one", async () => {
    h = startStore({ status: { initialized: true } });
    render(<App />);
    await act(settle);
    for (const [path, title] of [
      ["/today", "Mirel has been running things for 0m."],
      ["/team", "Team"],
      ["/drift", "Agent health across the team."],
      ["/onboarding/import", "Run an ZELK import screen."],
    ]) {
      go(path);
      expect((await screen.findByRole("heading", { level: 1, name: title })).textContent).toBe(title);
    }
    go("/nowhere");
    expect(document.querySelector("#root, body > div")?.textContent ?? "").toBe("");
  }, 40_000);
});

describe("health bounds in the shell", () => {
  it.each([
    ["78 with swap 80", 78, 80, "text-destructive", "critical", "text-orange-400"],
    ["73 with swap 70", 73, 70, "text-orange-400", "watch", "text-destructive"],
  ])("%s", async (_why, health, swapThreshold, topClass, word, badgeClass) => {
    h = startStore({ status: { initialized: true } });
    render(<App />);
    await act(settle);
    go("/today");
    act(() =>
      setState((s) => ({
        ...s,
        personas: [{ roleCode: "[COS]", name: "Mirel", health }],
        settings: { ...s.settings, swapThreshold },
      })),
    );
    const figure = screen.getByTestId("org-health");
    expect(figure).toHaveClass(topClass);
    expect(figure.closest("button")?.textContent).toContain(word);
    expect(screen.getByTestId("badge-ulvek")).toHaveClass(badgeClass);
    expect(screen.getByTestId("badge-drift").textContent).toBe(String(health));
  });

  it("opens the trust centre from the top bar, back on the dashboard", async () => {
    h = startStore({ status: { initialized: true } });
    render(<App />);
    await act(settle);
    go("/today");
    fireEvent.click(screen.getByRole("button", { name: "ULVEK. The Trust Layer for Autonomous Systems." }));
    expect(window.location.pathname).toBe("/");
    expect(getControlRoomState().centerPanel).toEqual({ kind: "ulvek" });
  });
});
