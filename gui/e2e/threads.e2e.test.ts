// The agent threads in the browser, opened from the sidebar and at /conversations: the list
// by filter, one conversation's messages fetched on its first expand, the layout at three
// widths. Screenshots: <build>/page-e2e-shots/threads-*.png.

import { describe, expect, it } from "vitest";
import { layoutFaultsAtWidths, openGovernancePage, routeCalls, useGovernanceBrowser } from "./governance-support/governance-page";

describe("threads in the browser", () => {
  const gb = useGovernanceBrowser();

  it("opens from the sidebar, filters and expands a conversation once", async () => {
    const { context, page, errors } = await openGovernancePage(gb.browser, gb.origin);
    await page.goto(`${gb.origin}/`);
    await page.getByTestId("control-room-dashboard").waitFor();
    await page.getByRole("navigation", { name: "Control Room" }).getByRole("button", { name: /Threads/ }).click();
    const list = page.getByTestId("thread-list");
    await list.waitFor();
    const rows = list.locator(":scope > li");
    expect(await rows.count()).toBe(5);
    const hosting = rows.filter({ hasText: "hosting plan" });
    await hosting.getByRole("button").first().click();
    await hosting.getByText("Loop detected on the hosting plan; escalating to you.").waitFor();
    await hosting.getByText("<script>alert('x')</script> Upgrading now to be safe.").waitFor();
    expect(await layoutFaultsAtWidths(page, (w) => gb.shot(`threads-${w}`))).toBe("");
    await hosting.getByRole("button").first().click();
    await hosting.getByRole("button").first().click();
    await hosting.getByText("Loop detected on the hosting plan; escalating to you.").waitFor();
    expect((await routeCalls(page)).filter((c) => c.route === "steward/conversation/get")).toHaveLength(1);
    expect((await routeCalls(page)).filter((c) => c.route === "steward/conversation/list")).toHaveLength(1);

    await page.getByRole("group", { name: "Filter conversations" }).getByRole("button", { name: "Active" }).click();
    expect(await rows.count()).toBe(2);
    await page.getByRole("group", { name: "Filter conversations" }).getByRole("button", { name: "Closed" }).click();
    expect(await rows.count()).toBe(1);
    await page.screenshot({ path: gb.shot("threads-closed") });
    expect(errors).toEqual([]);
    await context.close();
  });

  it("opens as its own page at /conversations", async () => {
    const { context, page, errors } = await openGovernancePage(gb.browser, gb.origin);
    await page.goto(`${gb.origin}/conversations`);
    await page.getByRole("heading", { level: 1, name: "Agent-to-agent threads." }).waitFor();
    await page.getByTestId("thread-list").waitFor();
    expect(await layoutFaultsAtWidths(page, (w) => gb.shot(`threads-page-${w}`))).toBe("");
    expect(errors).toEqual([]);
    await context.close();
  });
});
