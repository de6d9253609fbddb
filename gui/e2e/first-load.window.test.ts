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

describe("the first load in the real window with the daemon's socket late", () => {
  let w: RealWindow;
  const BANNER = "The agents' daemon is not answering — retrying";

  beforeAll(async () => {
    // Late enough that the window is up and its first reads have failed well before.
    w = await openRealWindow({ project: "harbor", env: { ZELK_STANDIN_SOCKET_DELAY_MS: "25000" } });
  });

  afterAll(async () => {
    await w?.close();
    await stopEveryWindow();
  });

  it("keeps the splash and its line, with no figure, until the daemon answers; then reads what had failed", async () => {
    await w.waitForText(BANNER);
    await w.waitForText("Starting ZELK...");
    const faults = await w.checkLayout({ checks: BEFORE_STATE_CHECKS, tooltips: false });
    await w.screenshot("first-load-late-daemon");
    expect(formatFaults(faults)).toBe("");
    expect(w.daemonRequests().filter((r) => r.method === "persona.list")).toEqual([]);

    await w.waitFor("[data-testid='control-room-dashboard']", { timeoutMs: 90_000 });
    await w.openByNavigation("Project Memory");
    const memory = await w.session.waitUntil(
      () => {
        const found = /(\d+) entries across (\d+) agents/.exec(document.body.innerText);
        return found && Number(found[1]) > 0 ? found[0] : null;
      },
      [],
      { what: "memory entries" },
    );
    expect(memory).toMatch(/^[1-9]\d* entries across [1-9]\d* agents$/);
    expect(w.daemonRequests().filter((r) => r.method === "jd.get").length).toBeGreaterThan(0);
    expect(await w.session.execute(() => document.body.innerText.includes("The agents' daemon is not answering"))).toBe(false);
    expect(await w.errors()).toEqual([]);
  });
});
