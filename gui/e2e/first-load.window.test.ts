// The first load in the real window, with the stand-in never answering the team's read: until
// the first state is in, the window shows no figure (the layout checker's before-state rule) at
// the Control Room's address and at a page's own. Screenshots: page-first-load-<path>.png.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { BEFORE_STATE_CHECKS, formatFaults } from "./layout-check.mjs";
import { openRealWindow, stopEveryWindow, type RealWindow } from "./real-window.mjs";

describe("the first load in the real window", () => {
  let w: RealWindow;

  beforeAll(async () => {
    w = await openRealWindow({ project: "harbor", env: { ZELK_STANDIN_SILENT: "persona.list" } });
  });

  afterAll(async () => {
    await w?.close();
    await stopEveryWindow();
  });

  /** How many times the stand-in has been asked for the team. */
  const teamReads = () => w.daemonRequests().filter((r) => r.method === "persona.list").length;

  it.each([["/"], ["/settings"]])("shows no figure at %s before the team has come", async (path) => {
    const before = teamReads();
    await w.openRoute(path);
    // The status check has answered and the first state's reads are out, the team's unanswered.
    for (const deadline = Date.now() + 20_000; teamReads() === before;) {
      if (Date.now() > deadline) throw new Error("the page never asked for the team");
      await new Promise((r) => setTimeout(r, 100));
    }
    await w.waitForText("Starting ZELK...").catch(async (error: Error) => {
      // Say what the window showed instead, for a failure seen once on a starved machine.
      const shown = await w.session.execute(() => `${location.pathname}: ${document.body.innerText.slice(0, 300)}`);
      throw new Error(`${error.message}; the window showed ${JSON.stringify(shown)}`);
    });
    const faults = await w.checkLayout({ checks: BEFORE_STATE_CHECKS, tooltips: false });
    await w.screenshot(`first-load${path.replace(/\W+/g, "-")}`);
    expect(formatFaults(faults)).toBe("");
    expect(await w.errors()).toEqual([]);
  });
});
