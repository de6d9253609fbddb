// The built page in headless Chromium with the desktop fake and the sample team:
// the dashboard renders, every shell path opens without console errors, live updates
// reach the top bar. Screenshots land in <build>/page-e2e-shots.

import { join } from "node:path";
import { describe, expect, it } from "vitest";
import sample from "./fixtures/sample-team.json";
import type { NativeSide } from "../test/fake-desktop.mjs";
import { SHELL_PATHS } from "./shell-paths";
import { openFromSidebar, openView, viewSessionForFile } from "./view-support";

describe("page in the browser", () => {
  const views = viewSessionForFile();
  const open = (routes: Record<string, unknown> = sample) => openView(views.current, routes);

  it("renders the dashboard for the sample team", async () => {
    const { context, page, errors } = await open();
    await page.goto(`${views.current.url}/`);
    const dashboard = page.getByTestId("control-room-dashboard");
    await dashboard.waitFor();
    await page.getByText("Cy Vance needs your approval.").waitFor();
    expect(await page.getByRole("region", { name: "Dana's Inbox" }).isVisible()).toBe(true);
    expect(await page.getByTestId("org-health").textContent()).toBe("85");
    expect(await page.getByRole("complementary", { name: "Sidebar" }).getByText("Wren <b>Ito</b>").count()).toBe(1);
    expect(await page.locator("#root b, #root script").count()).toBe(0);
    await page.screenshot({ path: join(views.current.shots, "dashboard.png") });
    expect(errors).toEqual([]);
    await context.close();
  });

  it("follows live updates into the top bar", async () => {
    const { context, page, errors } = await open();
    await page.goto(`${views.current.url}/`);
    await page.getByTestId("control-room-dashboard").waitFor();
    await page.waitForFunction(() => (window as unknown as { __ZELK_MOCK__: NativeSide }).__ZELK_MOCK__.listenerCount("zelk-update") > 0);
    await page.evaluate(
      (personas) => {
        const mock = (window as unknown as { __ZELK_MOCK__: NativeSide }).__ZELK_MOCK__;
        mock.emit("zelk-update", { type: "update", personas });
      },
      sample.personas.map((p) => ({ ...p, health: 50 })),
    );
    await page.waitForFunction(() => document.querySelector("[data-testid='org-health']")?.textContent === "50");
    expect(errors).toEqual([]);
    await context.close();
  });

  it("opens every shell path without console errors", async () => {
    const { context, page, errors } = await open();
    for (const [path, title] of SHELL_PATHS) {
      await page.goto(`${views.current.url}${path}`);
      const heading = page.getByRole("heading", { level: 1 });
      await heading.waitFor();
      expect(await heading.textContent(), path).toContain(title);
    }
    await page.screenshot({ path: join(views.current.shots, "onboarding-import.png") });
    // In-app navigation: a sidebar item from another page goes back to the dashboard.
    await page.goto(`${views.current.url}/today`);
    await openFromSidebar(page, /Skills/);
    await page.getByTestId("control-room-dashboard").waitFor();
    expect(new URL(page.url()).pathname).toBe("/");
    await page.screenshot({ path: join(views.current.shots, "dashboard-after-navigation.png") });
    expect(errors).toEqual([]);
    await context.close();
  });

  it("opens and closes the navigation drawer on a small screen", async () => {
    const { context, page, errors } = await open();
    await page.setViewportSize({ width: 600, height: 800 });
    await page.goto(`${views.current.url}/`);
    await page.getByTestId("control-room-dashboard").waitFor();
    const sidebar = page.getByRole("complementary", { name: "Sidebar" });
    const inView = async () => (await sidebar.boundingBox())!.x >= 0;
    expect(await inView()).toBe(false);
    await page.getByRole("button", { name: "Open navigation" }).click();
    await page.waitForFunction(() => document.querySelector("aside[aria-label='Sidebar']")!.getBoundingClientRect().x >= 0);
    await page.screenshot({ path: join(views.current.shots, "drawer.png") });
    await sidebar.getByRole("button", { name: /Help/ }).click();
    await page.waitForFunction(() => document.querySelector("aside[aria-label='Sidebar']")!.getBoundingClientRect().right <= 0);
    expect(await page.getByRole("button", { name: "Close navigation" }).count()).toBe(0);
    expect(errors).toEqual([]);
    await context.close();
  });

  it("sends a new owner to the wizard", async () => {
    const { context, page, errors } = await open({ ...sample, status: { initialized: false } });
    await page.goto(`${views.current.url}/`);
    await page.getByRole("heading", { level: 1, name: "What’s your idea?" }).waitFor();
    expect(new URL(page.url()).pathname).toBe("/onboarding");
    expect(errors).toEqual([]);
    await context.close();
  });
});
