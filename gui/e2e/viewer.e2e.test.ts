// The dashboard's reading panels in headless Chromium with the sample team: the vault and a
// deliverable read through artifacts/get (a long one a screenful at a time) and an inbox item,
// each opened the way the owner does (sidebar, right column, the panels' own buttons), laid out
// at three widths, with no console errors (the sidebar's other reading views:
// reading-panels.e2e.test.ts). Screenshots land in <build>/page-e2e-shots/viewer-*.png.

import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { LINES_PER_SECTION, longDeliverable } from "../test/long-deliverable.mjs";
import viewer from "./fixtures/viewer.json";
import { layoutFaultsAcross, openSampleHome, openSamplePage, sidebarOf, viewSessionForFile } from "./view-support";

describe("the dashboard's reading panels in the browser", () => {
  const views = viewSessionForFile();
  const shot = (name: string) => join(views.current.shots, `viewer-${name}.png`);

  const open = () => openSampleHome(views.current, viewer);

  it("opens the vault, reads a deliverable rendered as text, and goes back", async () => {
    const { page, errors, close } = await open();
    await sidebarOf(page).getByRole("button", { name: "Project Vault" }).click();
    const vault = page.getByTestId("vault-panel");
    await vault.getByRole("button", { name: /launch-brief\.md/ }).waitFor();
    expect(await vault.getByTestId("vault-summary").textContent()).toMatch(/^4 deliverables · last updated \d+[smhd] ago$/);
    await page.screenshot({ path: shot("vault") });
    expect(await layoutFaultsAcross(page)).toBe("");

    await vault.getByRole("button", { name: /launch-brief\.md/ }).click();
    const panel = page.getByTestId("artifact-panel");
    const doc = panel.getByTestId("markdown-view");
    await doc.getByRole("heading", { name: "Launch brief", level: 1 }).waitFor();
    expect(await doc.locator("table tbody tr").count()).toBe(2);
    expect(await doc.locator("ol li").allTextContents()).toEqual(["1.Finish the order API", "2.Publish the launch post"]);
    expect(await doc.locator("script, img").count()).toBe(0);
    expect(await doc.textContent()).toContain("<img src=x onerror=alert(1)>");
    await panel.getByRole("button", { name: "Push to Google Docs" }).waitFor();
    await page.screenshot({ path: shot("artifact"), fullPage: true });
    expect(await layoutFaultsAcross(page)).toBe("");
    await panel.getByRole("button", { name: "← Back to Vault" }).click();
    await page.getByTestId("vault-panel").waitFor();
    expect(errors).toEqual([]);
    await close();
  });

  it("draws a long deliverable a screenful at a time and scrolls it to its last line", async () => {
    const lines = 60_000;
    const last = Math.ceil(lines / LINES_PER_SECTION) - 1;
    const { page, errors, close } = await openSamplePage(views.current, {
      ...viewer,
      "artifacts/get": { content: longDeliverable(lines) },
    });
    await page.getByTestId("home-panel").waitFor();
    await sidebarOf(page).getByRole("button", { name: "Project Vault" }).click();
    await page
      .getByTestId("vault-panel")
      .getByRole("button", { name: /launch-brief\.md/ })
      .click();
    const panel = page.getByTestId("artifact-panel");
    const doc = panel.getByTestId("markdown-view");
    await doc.getByRole("heading", { name: "Section 0", level: 2, exact: true }).waitFor();
    // Only what is in view (and a little around it) is in the page.
    expect(await doc.locator("h2").count()).toBeLessThan(200);
    await page.screenshot({ path: shot("artifact-long") });
    expect(await layoutFaultsAcross(page)).toBe("");

    // The rest is read while the page stays free: the end comes into reach as it is read.
    const end = doc.getByRole("heading", { name: `Section ${last}`, level: 2, exact: true });
    for (let tries = 0; tries < 100 && !(await end.isVisible()); tries++) {
      await panel.evaluate((scroller) => scroller.scrollTo(0, scroller.scrollHeight));
      await page.waitForTimeout(100);
    }
    await end.waitFor();
    expect(await doc.locator("h2").count()).toBeLessThan(200);
    await page.screenshot({ path: shot("artifact-long-end") });
    expect(errors).toEqual([]);
    await close();
  });

  it("opens a waiting decision from the inbox and answers it", async () => {
    const { page, errors, close } = await open();
    await page
      .getByRole("region", { name: /Inbox/ })
      .getByRole("button", { name: /Pause Mo Reyes/ })
      .click();
    const panel = page.getByTestId("inbox-item-panel");
    await panel.getByRole("button", { name: "Let Mirel decide" }).waitFor();
    expect(await panel.textContent()).toContain("[GHOST]");
    await page.screenshot({ path: shot("inbox-item") });
    expect(await layoutFaultsAcross(page)).toBe("");
    await panel.getByRole("button", { name: "Keep going" }).click();
    await page.getByTestId("home-panel").waitFor();
    expect(errors).toEqual([]);
    await close();
  });
});
