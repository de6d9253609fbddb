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
