// The Agent Health page in headless Chromium with the sample sweep: the bucket tiles, the
// cards worst first, one agent's history chart, rate, signals and peer reports (hostile
// reasons kept as text), back to the overview, no console errors. Screenshots land in
// <build>/page-e2e-shots/agent-health-*.png.

import { join } from "node:path";
import { describe, expect, it } from "vitest";
import trust from "./fixtures/trust.json";
import { layoutFaultsAcross, openSamplePage, viewSessionForFile } from "./view-support";

describe("the Agent Health page in the browser", () => {
  const views = viewSessionForFile();
  const shot = (name: string) => join(views.current.shots, `agent-health-${name}.png`);

  it("shows the sweep, opens one agent's detail and comes back", async () => {
    // The shell reaches the page by its address; nothing in the navigation links to it.
    const { page, errors, close } = await openSamplePage(views.current, trust, "/drift");
    const health = page.getByTestId("agent-health");
    await health.getByText("Agents (4)").waitFor();
    expect(await page.getByTestId("last-sweep").textContent()).toMatch(/^last sweep \d\d:\d\d:\d\d$/);
    const cards = health.getByTestId("drift-card");
    expect(await cards.evaluateAll((els) => els.map((e) => e.textContent?.match(/ag_[a-z]+/)?.[0]))).toEqual([
      "ag_cmo",
      "ag_cto",
      "ag_wr",
      "ag_cos",
    ]);
    await page.screenshot({ path: shot("overview") });
    expect(await layoutFaultsAcross(page)).toBe("");

    await cards.first().click();
    const detail = page.getByTestId("drift-detail");
    await detail.getByRole("img", { name: "Drift score history" }).waitFor();
    await detail.getByRole("region", { name: "Drift Rate" }).waitFor();
    expect(await detail.getByTestId("signal-bar").count()).toBe(6);
    const reports = detail.getByRole("region", { name: /^Peer Reports/ });
    expect(await reports.textContent()).toContain("<script>alert('peer')</script>");
    expect(await reports.textContent()).toContain("from ag_wr");
    expect(await page.locator("#root script").count()).toBe(0);
    await page.screenshot({ path: shot("detail"), fullPage: true });
    expect(await layoutFaultsAcross(page)).toBe("");

    await detail.getByRole("button", { name: "Back to overview" }).click();
    await health.getByText("Agents (4)").waitFor();
    expect(errors).toEqual([]);
    await close();
  });
});
