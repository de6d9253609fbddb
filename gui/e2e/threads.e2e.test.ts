// The agent threads in the browser, opened from the sidebar and at /conversations: the list
// by filter, one conversation's messages fetched on its first expand, the layout at three
// widths. Screenshots: <build>/page-e2e-shots/threads-*.png.

import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { openGovernanceDashboard, openGovernancePage, routeCalls } from "./governance-support/governance-page";
import { layoutFaultsAcross, openFromSidebar, viewSessionForFile } from "./view-support";

describe("threads in the browser", () => {
  const views = viewSessionForFile();
  const shot = (name: string) => join(views.current.shots, `${name}.png`);

  it("opens from the sidebar, filters and expands a conversation once", async () => {
    const { context, page, errors } = await openGovernanceDashboard(views.current);
    await openFromSidebar(page, /Threads/);
    const list = page.getByTestId("thread-list");
    await list.waitFor();
    const rows = list.locator(":scope > li");
    expect(await rows.count()).toBe(5);
    const hosting = rows.filter({ hasText: "hosting plan" });
    await hosting.getByRole("button").first().click();
    await hosting.getByText("Loop detected on the hosting plan; escalating to you.").waitFor();
    await hosting.getByText("<script>alert('x')</script> Upgrading now to be safe.").waitFor();
    expect(await layoutFaultsAcross(page, { shot: (w) => shot(`threads-${w}`) })).toBe("");
    await hosting.getByRole("button").first().click();
    await hosting.getByRole("button").first().click();
    await hosting.getByText("Loop detected on the hosting plan; escalating to you.").waitFor();
    expect((await routeCalls(page)).filter((c) => c.route === "steward/conversation/get")).toHaveLength(1);
    expect((await routeCalls(page)).filter((c) => c.route === "steward/conversation/list")).toHaveLength(1);

    await page.getByRole("group", { name: "Filter conversations" }).getByRole("button", { name: "Active" }).click();
    expect(await rows.count()).toBe(2);
    await page.getByRole("group", { name: "Filter conversations" }).getByRole("button", { name: "Closed" }).click();
    expect(await rows.count()).toBe(1);
    await page.screenshot({ path: shot("threads-closed") });
    expect(errors).toEqual([]);
    await context.close();
  });

  it("opens as its own page at /conversations", async () => {
    const { context, page, errors } = await openGovernancePage(views.current);
    await page.goto(`${views.current.url}/conversations`);
    await page.getByRole("heading", { level: 1, name: "Agent-to-agent threads." }).waitFor();
    await page.getByTestId("thread-list").waitFor();
    expect(await layoutFaultsAcross(page, { shot: (w) => shot(`threads-page-${w}`) })).toBe("");
    expect(errors).toEqual([]);
    await context.close();
  });
});
