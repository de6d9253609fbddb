// The first load in Chromium, before the daemon's first state is in: the window shows no
// figure the daemon did not give (the layout checker's before-state rule, with the team's read
// held back), and a page opened by its address shows its frame while its code is on the way.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import sample from "./fixtures/sample-team.json";
import { builtPageDir, openPage, startBrowserRun, type BrowserRun } from "./harness.mjs";
import { BEFORE_STATE_CHECKS, checkLayout, forPage, formatFaults } from "./layout-check.mjs";

let run: BrowserRun;

beforeAll(async () => {
  run = await startBrowserRun();
});

afterAll(async () => {
  await run?.close();
});

/** Runs in the page: the daemon's socket refuses every call until the test sets
 *  `window.__DAEMON_UP__` (the native side's own routes answer throughout). */
function refuseUntilUp() {
  const mock = (window as unknown as { __ZELK_MOCK__: { answer?: (call: { cmd: string; args?: { route?: string } }) => unknown } })
    .__ZELK_MOCK__;
  mock.answer = (call) =>
    call.cmd === "api_call" && call.args?.route !== "sessions/list" && !(window as unknown as { __DAEMON_UP__?: boolean }).__DAEMON_UP__
      ? { error: "Cannot connect to daemon: Connection refused" }
      : undefined;
}

/** Runs in the page: the team's read is never answered, so the first state never arrives. */
function holdTheTeam() {
  const mock = (window as unknown as { __ZELK_MOCK__: { answer?: (call: { cmd: string; args?: { route?: string } }) => unknown } })
    .__ZELK_MOCK__;
  mock.answer = (call) => (call.cmd === "api_call" && call.args?.route === "personas" ? "never" : undefined);
}

describe("the first load", () => {
  it.each([["/"], ["/settings"], ["/team"]])("shows no figure at %s before the first state arrives", async (path) => {
    const { context, page, errors } = await openPage(run, {
      routes: sample,
      viewport: { width: 1280, height: 800 },
      scripts: [`(${holdTheTeam.toString()})();`],
    });
    await page.goto(`${run.server.url}${path}`);
    await page.getByText("Starting ZELK...").waitFor();
    // The status check has answered and the first state's reads are out.
    await page.waitForFunction(() =>
      (window as unknown as { __ZELK_MOCK__: { calls: { args?: { route?: string } }[] } }).__ZELK_MOCK__.calls.some(
        (c) => c.args?.route === "personas",
      ),
    );
    await page.waitForTimeout(300);
    const faults = await checkLayout(forPage(page), { checks: BEFORE_STATE_CHECKS, tooltips: false });
    await page.screenshot({ path: join(run.shots, `first-load${path.replace(/\W+/g, "-")}.png`) });
    await context.close();
    expect(formatFaults(faults)).toBe("");
    expect(errors).toEqual([]);
  });

  it("with the daemon late, keeps the splash and its line until the daemon answers, then reads again what failed", async () => {
    const routes = { ...sample, jd: { versions: [{ version: 2, isActive: true }] } };
    const { context, page, errors } = await openPage(run, {
      routes,
      viewport: { width: 1280, height: 800 },
      scripts: [`(${refuseUntilUp.toString()})();`],
    });
    type Mock = { calls: { cmd: string; args?: { route?: string } }[]; emit: (event: string, payload: unknown) => void };
    const routesAsked = () =>
      page.evaluate(() =>
        (window as unknown as { __ZELK_MOCK__: Mock }).__ZELK_MOCK__.calls.filter((c) => c.cmd === "api_call").map((c) => c.args?.route),
      );
    await page.goto(`${run.server.url}/`);
    await page.getByText("The agents' daemon is not answering — retrying").waitFor();
    // Polls the daemon did not answer come and go; the splash stays, with no figure drawn.
    for (let i = 0; i < 3; i++) {
      await page.evaluate(() =>
        (window as unknown as { __ZELK_MOCK__: Mock }).__ZELK_MOCK__.emit("zelk-update", { type: "update", daemonAnswered: false }),
      );
      await page.waitForTimeout(200);
    }
    expect(await page.getByText("Starting ZELK...").isVisible()).toBe(true);
    const faults = await checkLayout(forPage(page), { checks: BEFORE_STATE_CHECKS, tooltips: false });
    await page.screenshot({ path: join(run.shots, "first-load-late-daemon.png") });
    expect(formatFaults(faults)).toBe("");
    expect((await routesAsked()).filter((r) => r === "personas")).toHaveLength(1);

    await page.evaluate(() => {
      (window as unknown as { __DAEMON_UP__: boolean }).__DAEMON_UP__ = true;
      (window as unknown as { __ZELK_MOCK__: Mock }).__ZELK_MOCK__.emit("zelk-update", { type: "update", daemonAnswered: true });
    });
    await page.getByTestId("control-room-dashboard").waitFor();
    const health = Math.round(sample.personas.reduce((sum, p) => sum + p.health, 0) / sample.personas.length);
    expect(await page.getByTestId("org-health").textContent()).toBe(String(health));
    expect(await page.getByText("The agents' daemon is not answering — retrying").count()).toBe(0);
    await page.waitForFunction(
      (roles) => (window as unknown as { __ZELK_MOCK__: Mock }).__ZELK_MOCK__.calls.filter((c) => c.args?.route === "jd").length === roles,
      sample.roles.length,
    );
    const asked = await routesAsked();
    expect(asked.filter((r) => r === "personas")).toHaveLength(2);
    expect(asked.filter((r) => r === "sessions/list")).toHaveLength(1);
    await context.close();
    expect(errors).toEqual([]);
  });

  it("shows the page frame with a loading line while a page's code is on its way", async () => {
    // Only the entry script loads; every chunk of a page waits until it is let through.
    const entry = /src="(\/assets\/[^"]+\.js)"/.exec(readFileSync(join(builtPageDir(), "index.html"), "utf8"))![1];
    const { context, page, errors } = await openPage(run, { routes: sample, viewport: { width: 1280, height: 800 } });
    let letThrough!: () => void;
    const released = new Promise<void>((resolve) => (letThrough = resolve));
    await page.route(/\/assets\/.*\.js$/, async (route) => {
      if (!new URL(route.request().url()).pathname.endsWith(entry)) await released;
      await route.fallback();
    });
    await page.goto(`${run.server.url}/settings`);
    const loading = page.getByTestId("page-loading");
    await loading.waitFor();
    expect(await loading.getByRole("status").textContent()).toBe("Loading the page…");
    expect(await page.getByRole("complementary", { name: "Sidebar" }).isVisible()).toBe(true);
    letThrough();
    await page.getByRole("heading", { level: 1, name: "Settings" }).waitFor();
    expect(await loading.count()).toBe(0);
    await context.close();
    expect(errors).toEqual([]);
  });
});
