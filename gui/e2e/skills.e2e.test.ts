// The Skills page in the browser, opened from the sidebar and at /skills: each persona's
// signed tools, the library with its search and source chips, the layout at three widths.
// Screenshots: <build>/page-e2e-shots/skills-*.png.

import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { openGovernanceDashboard, openGovernancePage } from "./governance-support/governance-page";
import { layoutFaultsAcross, openFromSidebar, viewSessionForFile } from "./view-support";

describe("skills in the browser", () => {
  const views = viewSessionForFile();
  const shot = (name: string) => join(views.current.shots, `${name}.png`);

  it("opens from the sidebar with the team's tools and the library", async () => {
    const { context, page, errors } = await openGovernanceDashboard(views.current);
    await openFromSidebar(page, /Skills/);
    const counters = page.getByTestId("skill-counters");
    await expect
      .poll(async () => (await counters.innerText()).replace(/\s+/g, " "))
      .toBe("5 available 5 assignments 2 unassigned 4 sources");
    const team = page.getByTestId("team-skills");
    await team.getByRole("button", { name: /Cy Vance/ }).click();
    await team.getByText("Assignment exists; tool detail is pending.").waitFor();
    await page.getByRole("textbox", { name: "Search skills" }).fill(" GIT ");
    const library = page.getByTestId("skill-library");
    expect(await library.locator(":scope > li").count()).toBe(1);
    await library.getByRole("button").first().click();
    await library.getByText("Connection detail").waitFor();
    expect(await layoutFaultsAcross(page, { shot: (w) => shot(`skills-${w}`) })).toBe("");
    expect(await page.locator("#root b").count()).toBe(0);
    expect(errors).toEqual([]);
    await context.close();
  });

  it("opens as its own page at /skills", async () => {
    const { context, page, errors } = await openGovernancePage(views.current);
    await page.goto(`${views.current.url}/skills`);
    await page.getByRole("heading", { level: 1, name: "Extend what your team can do - safely." }).waitFor();
    await page.getByTestId("skill-library").waitFor();
    expect(await layoutFaultsAcross(page, { shot: (w) => shot(`skills-page-${w}`) })).toBe("");
    expect(errors).toEqual([]);
    await context.close();
  });
});
