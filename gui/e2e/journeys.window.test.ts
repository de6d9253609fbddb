// The main journeys in the real window (WebKitGTK under Xvfb, driven by its WebDriver), each
// screen checked by the layout checker: a new owner's wizard (standard track) to the Control
// Room, with `onboard` writing the project and the stand-in daemon starting on it; and a
// decision answered from the dashboard. Screenshots: <build>/page-<screen>.png.
import { afterEach, describe, expect, it } from "vitest";
import { formatFaults } from "./layout-check.mjs";
import { openRealWindow, stopEveryWindow, type RealWindow } from "./real-window.mjs";
import { dashboardReady } from "./window-steps";

let w: RealWindow | undefined;

afterEach(async () => {
  await w?.close();
  w = undefined;
  // A step that timed out may have left a window still opening.
  await stopEveryWindow();
});

/** Checks the screen's layout, keeps its screenshot, and fails on the page's errors. */
async function screen(win: RealWindow, name: string, tooltips = false) {
  const faults = await win.checkLayout({ tooltips });
  await win.screenshot(name);
  expect(formatFaults(faults), `layout of ${name}`).toBe("");
  expect(await win.errors()).toEqual([]);
}

const inMain = { scope: "main" };

describe("journeys in the real window", () => {
  it("a new owner: the wizard's standard track to the Control Room", async () => {
    w = await openRealWindow();
    await w.waitForText("What’s your idea?", { scope: "h1" });
    // The window's own buttons sit in the gutter the page leaves them.
    const gutter = await w.session.execute(() => getComputedStyle(document.documentElement).getPropertyValue("--window-buttons-width"));
    expect(gutter).toMatch(/^[1-9]\d*px$/);
    await w.windowScreenshot("window-wizard");
    await screen(w, "wizard-welcome");
    await w.click("Start building ->", inMain);
    await w.click("Build an app, site, or game", inMain);
    await screen(w, "wizard-intent");
    await w.click("Continue", { ...inMain, exact: true });
    await w.type("textarea[aria-label='Project description']", "A browser game where kids build robots, unlock parts and share them.");
    await screen(w, "wizard-tell-us-more");
    await w.click("Continue", { ...inMain, exact: true });
    await w.type("input[placeholder='Candle Co., Side Project Alpha, My First App']", "Robot Garage");
    await w.click("Continue", { ...inMain, exact: true });
    await w.type("input[placeholder='First name']", "Bea");
    await w.click("Founder", { ...inMain, exact: true });
    await screen(w, "wizard-your-role");
    await w.click("Continue", { ...inMain, exact: true });
    await w.click("Keep me in the loop", inMain);
    await w.click("Continue", { ...inMain, exact: true });
    await w.click("Advanced: keys or tools", inMain);
    await w.click("Ollama", inMain);
    await screen(w, "wizard-connections");
    await w.click("Continue", { ...inMain, exact: true });
    await w.waitForText("Ready to start", { timeoutMs: 40_000 });
    await screen(w, "wizard-team");
    await w.click("Start work", { ...inMain, exact: true });
    await w.waitForText("Your project is starting.");
    await w.waitFor("[data-testid='control-room-dashboard']", { timeoutMs: 90_000 });
    expect(await w.session.url()).toBe("zelk://localhost/");
    const methods = w.daemonRequests().map((r) => r.method);
    expect(methods).toContain("role.list");
    await w.windowScreenshot("window-control-room");
    await screen(w, "wizard-control-room", true);
    // Eight screens checked and a project started: on a busy machine, minutes.
  }, 600_000);

  it("a decision answered from the dashboard", async () => {
    w = await openRealWindow({ project: "harbor" });
    await dashboardReady(w);
    const banner = "section[aria-label='Action']";
    const before = await w.session.execute((sel: string) => document.querySelectorAll(`${sel} li`).length, banner);
    expect(before).toBeGreaterThan(0);
    // The first waiting decision's primary answer (its first button).
    const answer = await w.session.execute((sel: string) => document.querySelector(`${sel} li button`)!.textContent, banner);
    await w.click(answer, { scope: banner, exact: true });
    await w.session.waitUntil((sel: string, n: number) => document.querySelectorAll(`${sel} li`).length === n - 1, [banner, before], {
      what: "the answered decision to leave the banner",
    });
    const resolved = w.daemonRequests().filter((r) => r.method === "decision.resolve");
    expect(resolved).toHaveLength(1);
    await screen(w, "decision-answered");
  });
});
