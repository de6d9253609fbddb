// The dashboard's home, job progress and agent panels in headless Chromium with the sample
// team: reached through the dashboard's own buttons and the sidebar, a drifting agent's
// panel with every section open, no console errors. Screenshots land in
// <build>/page-e2e-shots/agent-panel-*.png.

import { join } from "node:path";
import { describe, expect, it } from "vitest";
import extra from "./fixtures/agent-panel.json";
import { layoutFaultsAcross, openSamplePage, type SamplePage, viewSessionForFile } from "./view-support";

describe("home, job progress and agent panels in the browser", () => {
  const views = viewSessionForFile();
  const shot = (name: string) => join(views.current.shots, `agent-panel-${name}.png`);

  async function open(): Promise<SamplePage> {
    const opened = await openSamplePage(views.current, extra);
    await opened.page.getByTestId("home-panel").waitFor();
    return opened;
  }

  it("opens job progress from home and goes back", async () => {
    const { page, errors, close } = await open();
    const home = page.getByTestId("home-panel");
    await home.getByRole("region", { name: "Shipped today" }).waitFor();
    expect(await home.getByTestId("home-progress-line").textContent()).toBe("3 done · 4 outstanding · 1 waiting · 2 need Dana");
    await page.screenshot({ path: shot("home") });
    // Hostile task titles stay text: markup is not parsed, a long word and right-to-left
    // marks wrap inside their rows (the layout checker below would see an overflow).
    const tasks = home.getByRole("region", { name: "Project task list" });
    expect(await tasks.textContent()).toContain("Review the landing copy <img src=x onerror=");
    expect(await tasks.textContent()).toContain("ForEverySocialChannelFinalVersionThree.md");
    expect(await page.locator("#root img[src='x']").count()).toBe(0);
    expect(await page.title()).not.toBe("owned");
    expect(await layoutFaultsAcross(page)).toBe("");
    await home.getByRole("button", { name: /Job progress/ }).click();
    const progress = page.getByTestId("progress-panel");
    await progress.waitFor();
    expect(await progress.getByTestId("progress-header-line").textContent()).toBe("3 done · 4 outstanding · 1 waiting · 2 need Dana");
    await progress.getByRole("region", { name: "Still outstanding" }).waitFor();
    await page.screenshot({ path: shot("progress") });
    expect(await layoutFaultsAcross(page)).toBe("");
    await progress.getByRole("button", { name: "Back" }).click();
    await page.getByTestId("home-panel").waitFor();
    expect(errors).toEqual([]);
    await close();
  });

  it("opens a drifting agent from the sidebar with every section filled", async () => {
    const { page, errors, close } = await open();
    await page
      .getByRole("complementary", { name: "Sidebar" })
      .getByRole("button", { name: /Mo Reyes/ })
      .click();
    const panel = page.getByTestId("agent-panel");
    await panel.waitFor();
    const drift = panel.getByRole("region", { name: "Drift Detected" });
    await drift.getByRole("button", { name: "Show all 28 observations" }).waitFor();
    expect(await drift.getByTestId("health-trend").textContent()).toBe("92 → 64 (-28)");
    await page.screenshot({ path: shot("top") });

    for (const name of ["Job Description", "Skills", "Deliverables", "Quality Receipts", "Health & ULVEK"]) {
      await panel.getByRole("region", { name }).getByRole("button").first().click();
    }
    const deliverables = panel.getByRole("region", { name: "Deliverables" });
    await deliverables.getByRole("button", { name: "ULVEK Sweep" }).first().click();
    await deliverables.getByText("Review", { exact: true }).waitFor();
    await deliverables.getByRole("button", { name: /teaser-thread\.md/ }).click();
    await deliverables.getByRole("button", { name: "Send to Mirel for review" }).waitFor();
    await drift.getByRole("button", { name: "Show all 28 observations" }).click();
    await drift.getByRole("button", { name: /Action Distribution/ }).click();
    expect(await panel.getByRole("region", { name: "Job Description" }).textContent()).toContain("Role summary: Owns the launch story");
    expect(await panel.getByRole("region", { name: "Quality Receipts" }).textContent()).toContain("brand voice");
    expect(await panel.getByRole("region", { name: "Recent activity" }).textContent()).toContain("<script>alert(1)</script>");
    expect(await page.locator("#root script").count()).toBe(0);

    await deliverables.scrollIntoViewIfNeeded();
    await page.screenshot({ path: shot("deliverables") });
    await panel.getByRole("region", { name: "Quality Receipts" }).scrollIntoViewIfNeeded();
    await page.screenshot({ path: shot("receipts") });
    await drift.scrollIntoViewIfNeeded();
    await page.screenshot({ path: shot("drift") });
    await panel.getByRole("region", { name: "Health & ULVEK" }).scrollIntoViewIfNeeded();
    await page.screenshot({ path: shot("health") });
    expect(await layoutFaultsAcross(page)).toBe("");

    await panel.getByRole("button", { name: "Rename" }).click();
    const dialog = page.getByRole("dialog", { name: "Rename Mo Reyes" });
    await dialog.waitFor();
    await page.screenshot({ path: shot("rename") });
    // The checker tabs round the open dialog; then, from its buttons, Escape closes it and the
    // focus is back on the button that opened it.
    expect(await layoutFaultsAcross(page, { widths: [1440, 900] })).toBe("");
    for (let i = 0; i < 5; i++) await page.keyboard.press("Tab");
    expect(await dialog.evaluate((d) => d.contains(document.activeElement))).toBe(true);
    await page.keyboard.press("Escape");
    expect(await page.getByRole("dialog").count()).toBe(0);
    expect(await panel.getByRole("button", { name: "Rename" }).evaluate((b) => b === document.activeElement)).toBe(true);

    await panel.getByRole("button", { name: "← Back" }).click();
    await page.getByTestId("home-panel").waitFor();
    expect(errors).toEqual([]);
    await close();
  });

  it("opens agents from the rows of job progress", async () => {
    const { page, errors, close } = await open();
    await page
      .getByTestId("home-panel")
      .getByRole("button", { name: /Job progress/ })
      .click();
    await page.getByTestId("progress-panel").getByRole("region", { name: "Done" }).getByRole("button").first().click();
    const panel = page.getByTestId("agent-panel");
    await panel.waitFor();
    expect(await panel.getByRole("heading", { level: 2 }).textContent()).toBe("Cy Vance");
    await page.setViewportSize({ width: 760, height: 900 });
    await page.screenshot({ path: shot("narrow") });
    expect(errors).toEqual([]);
    await close();
  });
});
