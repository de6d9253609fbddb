// The trust centre in headless Chromium with the sample team: opened from the sidebar and the
// top bar, the logs, the swap evidence and a critical agent's signals, hostile daemon text kept
// as text, no console errors (each focus of the overview: trust-centre-focus.e2e.test.ts).
// Screenshots land in <build>/page-e2e-shots/trust-centre-*.png.

import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { openTrustOverview } from "./trust-centre-support";
import { layoutFaultsAcross, viewSessionForFile } from "./view-support";

describe("the trust centre in the browser", () => {
  const views = viewSessionForFile();
  const shot = (name: string) => join(views.current.shots, `trust-centre-${name}.png`);

  const openOverview = () => openTrustOverview(views.current);

  // Each part of the walk is a test of its own, on a page of its own: the whole walk at three
  // widths is minutes of layout checks on a busy machine, more than one test's time (and the
  // focuses more than one file's).
  it("opens from the sidebar on the overview and its logs", async () => {
    const { page, errors, close, centre } = await openOverview();
    expect(await centre.getByTestId("profile-card").count()).toBe(4);
    await page.screenshot({ path: shot("overview") });
    expect(await layoutFaultsAcross(page)).toBe("");

    for (const name of ["Scope Adherence Log", "Signed Action Log", "Peer Drift Reporting"]) {
      await centre.getByRole("region", { name }).getByRole("button").first().click();
    }
    expect(await centre.getByRole("region", { name: "Signed Action Log" }).textContent()).toContain("<img src=x onerror=alert(1)>");
    expect(await page.locator("#root img[onerror]").count()).toBe(0);
    await centre.getByRole("region", { name: "Scope Adherence Log" }).scrollIntoViewIfNeeded();
    await page.screenshot({ path: shot("logs") });
    expect(await layoutFaultsAcross(page)).toBe("");
    expect(errors).toEqual([]);
    await close();
  });

  it("opens from the top bar on the swap evidence, a critical agent's signals and the org health table", async () => {
    const { page, errors, close, centre } = await openOverview();
    await page
      .getByRole("banner")
      .getByRole("button", { name: /auto-swapped/ })
      .click();
    const swap = centre.getByRole("article", { name: "Swap of Mo Reyes" });
    await swap.getByRole("button", { name: "Show all 24 observations" }).click();
    expect(await swap.textContent()).toContain("<script>alert('swap')</script>");
    await page.screenshot({ path: shot("swap-evidence") });
    expect(await layoutFaultsAcross(page)).toBe("");

    await page
      .getByRole("banner")
      .getByRole("button", { name: /critical/ })
      .click();
    const critical = centre.getByRole("article", { name: "Critical: Mo Reyes" });
    expect(await critical.getByRole("list", { name: "Behavioral signals" }).locator("li").count()).toBe(6);
    await critical.getByRole("region", { name: "Why Mo Reyes is drifting" }).getByRole("button").first().click();

    await page
      .getByRole("banner")
      .getByRole("button", { name: /org health/ })
      .click();
    const rows = centre.getByRole("table").getByRole("row");
    await rows.nth(3).click();
    await page.getByTestId("agent-panel").waitFor();
    expect(errors).toEqual([]);
    await close();
  });
});
