// The built page in headless Chromium with the desktop fake and the sample team:
// the dashboard renders, every shell path opens without console errors, live updates
// reach the top bar. Screenshots land in <build>/page-e2e-shots.

import { mkdirSync } from "node:fs";
import { join } from "node:path";
import type { Browser, BrowserContext, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import sample from "./fixtures/sample-team.json";
import type { NativeSide } from "../test/fake-desktop.mjs";
import { buildDir, builtPageDir, keepOffline, launchBrowser, mockBridgeScript, startStaticServer } from "./harness.mjs";
import { SHELL_PATHS } from "./shell-paths";

describe("page in the browser", () => {
  let browser: Browser;
  let server: { url: string; close: () => Promise<void> };
  let shots: string;

  beforeAll(async () => {
    shots = join(buildDir(), "page-e2e-shots");
    mkdirSync(shots, { recursive: true });
    server = await startStaticServer(builtPageDir());
    browser = await launchBrowser();
  });

  afterAll(async () => {
    await browser?.close();
    await server?.close();
  });

  async function open(routes: Record<string, unknown> = sample): Promise<{ context: BrowserContext; page: Page; errors: string[] }> {
    const context = await browser.newContext({ viewport: { width: 1440, height: 900 } });
    await keepOffline(context, server.url);
    await context.addInitScript({ content: mockBridgeScript(routes) });
    const page = await context.newPage();
    const errors: string[] = [];
    page.on("console", (message) => {
      if (message.type() === "error") errors.push(message.text());
    });
    page.on("pageerror", (error) => errors.push(String(error)));
    return { context, page, errors };
  }

  it("renders the dashboard for the sample team", async () => {
    const { context, page, errors } = await open();
    await page.goto(`${server.url}/`);
    const dashboard = page.getByTestId("control-room-dashboard");
    await dashboard.waitFor();
    await page.getByText("Cy Vance needs your approval.").waitFor();
    expect(await page.getByRole("region", { name: "Dana's Inbox" }).isVisible()).toBe(true);
    expect(await page.getByTestId("org-health").textContent()).toBe("85");
    expect(await page.getByRole("complementary", { name: "Sidebar" }).getByText("Wren <b>Ito</b>").count()).toBe(1);
    expect(await page.locator("#root b, #root script").count()).toBe(0);
    await page.screenshot({ path: join(shots, "dashboard.png") });
    expect(errors).toEqual([]);
    await context.close();
  });

  it("follows live updates into the top bar", async () => {
    const { context, page, errors } = await open();
    await page.goto(`${server.url}/`);
    await page.getByTestId("control-room-dashboard").waitFor();
    await page.waitForFunction(() => (window as unknown as { __ZELK_MOCK__: NativeSide }).__ZELK_MOCK__.listenerCount("zelk-update") > 0);
    await page.evaluate((personas) => {
      const mock = (window as unknown as { __ZELK_MOCK__: NativeSide }).__ZELK_MOCK__;
      mock.emit("zelk-update", { type: "update", personas });
    }, sample.personas.map((p) => ({ ...p, health: 50 })));
    await page.waitForFunction(() => document.querySelector("[data-testid='org-health']")?.textContent === "50");
    expect(errors).toEqual([]);
    await context.close();
  });

  it("opens every shell path without console errors", async () => {
    const { context, page, errors } = await open();
    for (const [path, title] of SHELL_PATHS) {
      await page.goto(`${server.url}${path}`);
      const heading = page.getByRole("heading", { level: 1 });
      await heading.waitFor();
      expect(await heading.textContent(), path).toBe(title);
    }
    await page.screenshot({ path: join(shots, "onboarding-import.png") });
    // In-app navigation: a sidebar item from another page goes back to the dashboard.
    await page.goto(`${server.url}/today`);
    await page.getByRole("navigation", { name: "Control Room" }).getByRole("button", { name: /Skills/ }).click();
    await page.getByTestId("control-room-dashboard").waitFor();
    expect(new URL(page.url()).pathname).toBe("/");
    await page.screenshot({ path: join(shots, "dashboard-after-navigation.png") });
    expect(errors).toEqual([]);
    await context.close();
  });

  it("opens and closes the navigation drawer on a small screen", async () => {
    const { context, page, errors } = await open();
    await page.setViewportSize({ width: 600, height: 800 });
    await page.goto(`${server.url}/`);
    await page.getByTestId("control-room-dashboard").waitFor();
    const sidebar = page.getByRole("complementary", { name: "Sidebar" });
    const inView = async () => (await sidebar.boundingBox())!.x >= 0;
    expect(await inView()).toBe(false);
    await page.getByRole("button", { name: "Open navigation" }).click();
    await page.waitForFunction(() => document.querySelector("aside[aria-label='Sidebar']")!.getBoundingClientRect().x >= 0);
    await page.screenshot({ path: join(shots, "drawer.png") });
    await sidebar.getByRole("button", { name: /Help/ }).click();
    await page.waitForFunction(() => document.querySelector("aside[aria-label='Sidebar']")!.getBoundingClientRect().right <= 0);
    expect(await page.getByRole("button", { name: "Close navigation" }).count()).toBe(0);
    expect(errors).toEqual([]);
    await context.close();
  });

  it("sends a new owner to the wizard", async () => {
    const { context, page, errors } = await open({ ...sample, status: { initialized: false } });
    await page.goto(`${server.url}/`);
    await page.getByRole("heading", { level: 1, name: "What’s your idea?" }).waitFor();
    expect(new URL(page.url()).pathname).toBe("/onboarding");
    expect(errors).toEqual([]);
    await context.close();
  });
});
