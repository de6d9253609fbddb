// The Live and Channel pages in Chromium: opened from the sidebar as dashboard panels and at
// their own addresses; lanes and filters, hidden chatter, mentions, hostile text as text.

import { join } from "node:path";
import { describe, expect, it } from "vitest";
import live from "./fixtures/live.json";
import sample from "./fixtures/sample-team.json";
import { layoutFaultsAcross, openDashboard, openFromSidebar, openView, viewSessionForFile } from "./view-support";

const ROUTES = { ...sample, ...live };

describe("Live and Channel pages in the browser", () => {
  const views = viewSessionForFile();

  it("follows the team by lane from the sidebar's ZELK Live", async () => {
    const { context, page, errors } = await openDashboard(views.current, ROUTES);
    await openFromSidebar(page, "ZELK Live");
    const center = page.getByTestId("center-panel");
    await center.getByRole("heading", { level: 1, name: "Team communication." }).waitFor();
    const feed = center.getByTestId("live-page-feed");
    const rows = feed.getByRole("listitem");
    await rows.first().waitFor();
    const texts = await rows.allTextContents();
    expect(texts.some((t) => t.includes("Lease table compacted"))).toBe(false);
    expect(texts.filter((t) => t.includes("Launch week plan is posted.")).length).toBe(1);
    expect(await feed.locator("strong", { hasText: "@Cy" }).count()).toBe(1);
    expect(await feed.getByText("re: Mo Reyes").count()).toBe(1);
    expect(await page.locator("#root img[src='x'], #root script, #root b").count()).toBe(0);
    expect(await center.getByRole("region", { name: "Team status" }).getByText("Ready when needed").count()).toBeGreaterThan(0);
    await page.screenshot({ path: join(views.current.shots, "live-panel.png") });
    expect(await layoutFaultsAcross(page)).toBe("");

    await center.getByRole("button", { name: "Handoffs", exact: true }).click();
    expect(await rows.allTextContents()).toEqual([expect.stringContaining("I handed the order API to @Wren")]);
    await center.getByRole("button", { name: "ULVEK", exact: true }).click();
    expect((await rows.allTextContents()).some((t) => t.includes("Mo retried a stopped scrape twice."))).toBe(true);
    await center.getByRole("button", { name: "Blockers", exact: true }).click();
    expect((await rows.allTextContents()).some((t) => t.includes("Waiting on the photo decision"))).toBe(true);
    await page.screenshot({ path: join(views.current.shots, "live-panel-blockers.png") });
    expect(errors).toEqual([]);
    await context.close();
  });

  it("reads the work log through each filter from the sidebar's Channel", async () => {
    const { context, page, errors } = await openDashboard(views.current, ROUTES);
    await openFromSidebar(page, "Channel");
    const center = page.getByTestId("center-panel");
    await center.getByRole("heading", { level: 1, name: "The work log." }).waitFor();
    const list = center.getByTestId("channel-list").getByRole("listitem");
    const shown = async (filter: string) => {
      await center.getByRole("button", { name: filter, exact: true }).click();
      return (await list.allTextContents()).length;
    };
    expect(await list.count()).toBe(1);
    expect(await list.first().textContent()).toContain("Need a call on hosting before Friday <script>alert(1)</script>");
    expect(await shown("Drift")).toBe(1);
    expect(await list.first().textContent()).toContain("[??]");
    expect(await shown("Memory")).toBe(1);
    expect(await list.first().textContent()).toContain("artifacts/voice-guide.md");
    expect(await shown("Headcount")).toBe(1);
    expect(await shown("Approvals")).toBe(1);
    expect(await shown("All")).toBe(5);
    expect(await page.locator("#root script, #root b").count()).toBe(0);
    await page.screenshot({ path: join(views.current.shots, "channel-panel.png") });
    expect(await layoutFaultsAcross(page)).toBe("");
    expect(errors).toEqual([]);
    await context.close();
  });

  it("are their own pages at /live and /channel", async () => {
    const { context, page, errors } = await openView(views.current, ROUTES, { width: 1000, height: 900 });
    await page.goto(`${views.current.url}/live`);
    await page.getByRole("heading", { level: 1, name: "Team communication." }).waitFor();
    await page.getByTestId("live-page-feed").getByRole("listitem").first().waitFor();
    const overflow = () => page.evaluate(() => document.querySelector("main")!.scrollWidth - document.querySelector("main")!.clientWidth);
    expect(await overflow()).toBe(0);
    await page.screenshot({ path: join(views.current.shots, "live-page.png") });
    expect(await layoutFaultsAcross(page)).toBe("");
    await page.goto(`${views.current.url}/channel`);
    await page.getByRole("heading", { level: 1, name: "The work log." }).waitFor();
    await page.getByRole("button", { name: "All", exact: true }).click();
    expect(await overflow()).toBe(0);
    await page.screenshot({ path: join(views.current.shots, "channel-page.png") });
    expect(await layoutFaultsAcross(page)).toBe("");
    expect(errors).toEqual([]);
    await context.close();
  });
});
