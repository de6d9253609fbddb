// The trust centre in headless Chromium with the sample team: opened from the sidebar and the
// top bar, every focus reached through the overview's own buttons, the swap evidence and a
// critical agent's signals, hostile daemon text kept as text, no console errors. Screenshots
// land in <build>/page-e2e-shots/trust-centre-*.png.

import { join } from "node:path";
import { describe, expect, it } from "vitest";
import trust from "./fixtures/trust.json";
import { layoutFaultsAcross, openSamplePage, viewSessionForFile } from "./view-support";

describe("the trust centre in the browser", () => {
  const views = viewSessionForFile();
  const shot = (name: string) => join(views.current.shots, `trust-centre-${name}.png`);

  /** The sample team's Control Room, the trust centre opened from the sidebar on its overview. */
  async function openOverview() {
    const opened = await openSamplePage(views.current, trust);
    const { page } = opened;
    await page.getByTestId("home-panel").waitFor();
    await page
      .getByRole("complementary", { name: "Sidebar" })
      .getByRole("button", { name: /^ULVEK/ })
      .click();
    const centre = page.getByTestId("trust-centre");
    await centre.getByText("Per-Agent ULVEK Profiles").waitFor();
    return { ...opened, centre };
  }

  // Each part of the walk is a test of its own, on a page of its own: the whole walk at three
  // widths is minutes of layout checks on a busy machine, more than one test's time.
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

  const FOCUSES: [button: RegExp, title: string][] = [
    [/Agents Observed$/, "Observed"],
    [/Actions Signed$/, "Signed Actions"],
    [/^What is ULVEK\?/, "What is ULVEK?"],
    [/^1 critical$/, "Auto-Swap Log"],
    [/^What does "critical" mean\?/, "Critical Agents"],
    [/org health/, "Organization Health: 85"],
  ];

  it.each(FOCUSES)("moves from the overview's %s button to its focus and back", async (button, title) => {
    const { page, errors, close, centre } = await openOverview();
    await centre.getByRole("button", { name: button }).first().click();
    await centre.getByRole("heading", { level: 2, name: title }).waitFor();
    await page.screenshot({
      path: shot(
        title
          .toLowerCase()
          .replace(/[^a-z0-9]+/g, "-")
          .replace(/-$/, ""),
      ),
    });
    expect(await layoutFaultsAcross(page)).toBe("");
    await centre.getByRole("button", { name: "ULVEK", exact: true }).click();
    await centre.getByText("Per-Agent ULVEK Profiles").waitFor();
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
