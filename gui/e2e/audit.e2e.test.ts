// The Audit page in the browser, opened from the dashboard's "Completed work" lane and at
// /audit: every signed sentence newest first, hostile text as text, the layout at three
// widths. Screenshots: <build>/page-e2e-shots/audit-*.png.

import { join } from "node:path";
import { describe, expect, it } from "vitest";
import fixture from "./fixtures/governance.json";
import { openGovernanceDashboard, openGovernancePage } from "./governance-support/governance-page";
import { layoutFaultsAcross, viewSessionForFile } from "./view-support";

describe("audit in the browser", () => {
  const views = viewSessionForFile();
  const shot = (name: string) => join(views.current.shots, `${name}.png`);

  it("opens from the completed-work lane and lists every signed sentence", async () => {
    const { context, page, errors } = await openGovernanceDashboard(views.current);
    await page.getByRole("button", { name: /Completed work/ }).click();
    const list = page.getByTestId("audit-list");
    await list.waitFor();
    expect(await list.getByRole("listitem").count()).toBe(fixture["audit/sentences"].length);
    await list.getByText("<img src=x onerror=alert(1)> Cy Vance shipped the order API.").waitFor();
    expect(await page.locator("#root img[src='x'], #root script").count()).toBe(0);
    expect(await layoutFaultsAcross(page, { shot: (w) => shot(`audit-${w}`) })).toBe("");
    expect(errors).toEqual([]);
    await context.close();
  });

  it("opens as its own page at /audit", async () => {
    const { context, page, errors } = await openGovernancePage(views.current);
    await page.goto(`${views.current.url}/audit`);
    await page.getByRole("heading", { level: 1, name: "Every action, signed." }).waitFor();
    await page.getByTestId("audit-list").waitFor();
    expect(await layoutFaultsAcross(page, { shot: (w) => shot(`audit-page-${w}`) })).toBe("");
    expect(errors).toEqual([]);
    await context.close();
  });
});
