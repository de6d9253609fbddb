// The sidebar's reading views in headless Chromium with the sample team: memory, org chart,
// help, token usage and the two catalogues, each opened from the sidebar, laid out at three
// widths, with no console errors, and Manage on the Go's jump to its integration. Screenshots
// land in <build>/page-e2e-shots/viewer-*.png.

import { join } from "node:path";
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import viewer from "./fixtures/viewer.json";
import { layoutFaultsAcross, openSampleHome, sidebarOf, viewSessionForFile } from "./view-support";

// The sidebar's reading views: its button, the panel's test id, a text the panel shows.
const READING_VIEWS: [label: string, testId: string, text: string][] = [
  ["Project Memory", "memory-panel", "Brand voice"],
  ["Org Chart", "orgchart-panel", "Cy Vance"],
  ["Help", "help-panel", "Prompt Bar"],
  ["Token Usage", "tokens-panel", "Fallback route available"],
  ["Integrations", "integrations-panel", "Custom MCP Server"],
  ["Manage on the Go", "remote-panel", "What you can do with WhatsApp"],
];

describe("the sidebar's reading views in the browser", () => {
  const views = viewSessionForFile();
  const shot = (name: string) => join(views.current.shots, `viewer-${name}.png`);
  const open = () => openSampleHome(views.current, viewer);

  /** Opens a view from the sidebar and waits for the panel to show `text`. */
  async function openFromSidebar(page: Page, label: string, testId: string, text: string) {
    await sidebarOf(page)
      .getByRole("button", { name: new RegExp(`^${label}`) })
      .click();
    await page.getByTestId(testId).getByText(text).first().waitFor();
  }

  // One test per view, each on its own page: together they hold minutes of layout checks on a busy machine.
  it.each(READING_VIEWS)("opens %s from the sidebar", async (label, testId, text) => {
    const { page, errors, close } = await open();
    await openFromSidebar(page, label, testId, text);
    await page.screenshot({ path: shot(testId.replace(/-panel$/, "")) });
    expect(await layoutFaultsAcross(page), label).toBe("");
    expect(errors).toEqual([]);
    await close();
  });

  it("jumps from Manage on the Go's Slack card to its integration", async () => {
    const { page, errors, close } = await open();
    await openFromSidebar(page, "Manage on the Go", "remote-panel", "What you can do with WhatsApp");
    await page.getByTestId("remote-panel").getByRole("region", { name: "Slack" }).getByRole("button", { name: "Connect" }).click();
    const group = page.locator("#int-manage-your-team-from-anywhere");
    await expect.poll(() => group.getAttribute("data-highlighted")).toBe("true");
    await expect
      .poll(() =>
        group.evaluate((el) => Math.round(el.getBoundingClientRect().top - el.closest(".overflow-y-auto")!.getBoundingClientRect().top)),
      )
      .toBeLessThan(40);
    await page.screenshot({ path: shot("integrations-slack") });
    expect(errors).toEqual([]);
    await close();
  });
});
