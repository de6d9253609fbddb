// The team health board (the dashboard's drift panel) in headless Chromium with the sample
// team: opened from the sidebar, every teammate worst first, a card opening its agent, no
// console errors. Screenshots land in <build>/page-e2e-shots/health-board-*.png.

import { join } from "node:path";
import { describe, expect, it } from "vitest";
import trust from "./fixtures/trust.json";
import { layoutFaultsAcross, openSamplePage, viewSessionForFile } from "./view-support";

describe("the team health board in the browser", () => {
  const views = viewSessionForFile();

  it("shows the team worst first and opens an agent from its card", async () => {
    const { page, errors, close } = await openSamplePage(views.current, trust);
    await page.getByTestId("home-panel").waitFor();
    await page
      .getByRole("complementary", { name: "Sidebar" })
      .getByRole("button", { name: /^Agent Health/ })
      .click();
    const board = page.getByTestId("health-board");
    await board.getByText("How health scores work").waitFor();
    const cards = board.getByTestId("board-card");
    expect(await cards.count()).toBe(4);
    expect(await cards.first().textContent()).toContain("Mo Reyes");
    expect(await board.getByTestId("board-org-health").getAttribute("title")).toContain(
      "75 to 84 needs watching, 70 to 74 is alert, below 70 triggers auto-swap when enabled.",
    );
    await page.screenshot({ path: join(views.current.shots, "health-board.png") });
    expect(await layoutFaultsAcross(page)).toBe("");
    await page.setViewportSize({ width: 760, height: 900 });
    await page.screenshot({ path: join(views.current.shots, "health-board-narrow.png") });
    await page.setViewportSize({ width: 1440, height: 900 });

    await cards.first().click();
    const panel = page.getByTestId("agent-panel");
    await panel.waitFor();
    expect(await panel.getByRole("heading", { level: 2 }).textContent()).toBe("Mo Reyes");
    expect(errors).toEqual([]);
    await close();
  });
});
