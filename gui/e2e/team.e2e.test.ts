// The Team page and the agent page in Chromium: the chart from the sidebar's Team link, a
// refused bench, an agent's full page from the chart, its tabs and Print, and unknown addresses.

import { join } from "node:path";
import { describe, expect, it } from "vitest";
import sample from "./fixtures/sample-team.json";
import team from "./fixtures/team.json";
import { layoutFaultsAcross, openDashboard, openFromSidebar, openView, viewSessionForFile } from "./view-support";

const ROUTES = { ...sample, ...team };
// The window's own print dialog cannot run headless: count the calls instead.
const COUNT_PRINTS = "window.__prints = 0; window.print = () => { window.__prints += 1; };";

describe("Team and agent pages in the browser", () => {
  const views = viewSessionForFile();

  it("shows the chart from the sidebar's Team link and a refused bench under its row", async () => {
    const { context, page, errors } = await openDashboard(views.current, ROUTES);
    await openFromSidebar(page, "Team");
    const center = page.getByTestId("center-panel");
    await center.getByRole("heading", { level: 1, name: "Team" }).waitFor();
    expect(await center.getByTestId("agents-active").textContent()).toBe("4 agents active");
    const add = center.getByRole("button", { name: "Add Member" });
    expect(await add.isDisabled()).toBe(true);
    expect(await add.getAttribute("title")).toBe("Coming soon");
    const rows = center.getByTestId("team-member-row");
    expect(await rows.count()).toBe(4);
    const chief = rows.filter({ hasText: "Mirel Okafor" });
    expect(await chief.getByRole("button", { name: "Chief of Staff stays active" }).isDisabled()).toBe(true);
    const mo = rows.filter({ hasText: "Mo Reyes" });
    expect(await mo.textContent()).toContain("Drifting — needs attention");
    await mo.hover();
    await mo.getByRole("button", { name: "Send to bench" }).click();
    await mo.getByRole("alert").waitFor();
    expect(await mo.getByRole("alert").textContent()).toBe("Mo Reyes is mid-handoff; try again after the receipt lands");
    expect(await page.locator("#root b").count()).toBe(0);
    await page.screenshot({ path: join(views.current.shots, "team-panel.png") });
    expect(await layoutFaultsAcross(page)).toBe("");
    expect(errors).toEqual([]);
    await context.close();
  });

  it("opens an agent's full page from the chart: tabs, JD with Print, skills of its harness", async () => {
    const { context, page, errors } = await openDashboard(views.current, ROUTES, { initScript: COUNT_PRINTS });
    await openFromSidebar(page, "Team");
    await page.getByRole("link", { name: "Open Cy Vance's page" }).click();
    await page.getByRole("heading", { level: 1, name: "Cy Vance · CTO" }).waitFor();
    expect(new URL(page.url()).pathname).toBe("/team/cto");
    expect(await page.getByTestId("summary-strip").textContent()).toContain("v3 · 0x3c0ffee1");
    await page.getByRole("button", { name: "Health observations" }).click();
    expect(await page.getByRole("dialog", { name: "Health Observations" }).getByRole("row").count()).toBe(3);
    await page.mouse.click(5, 890);
    await page.screenshot({ path: join(views.current.shots, "agent-page.png") });
    expect(await layoutFaultsAcross(page)).toBe("");

    await page.getByRole("tab", { name: "Job description" }).click();
    await page.getByRole("heading", { level: 2, name: "Chief Technology Officer" }).waitFor();
    expect(await page.getByRole("region", { name: "Version history" }).getByRole("listitem").count()).toBe(3);
    expect(await page.locator("#root script").count()).toBe(0);
    await page.getByRole("button", { name: "Print" }).click();
    expect(await page.evaluate(() => (window as unknown as { __prints: number }).__prints)).toBe(1);
    await page.screenshot({ path: join(views.current.shots, "agent-page-jd.png") });
    expect(await layoutFaultsAcross(page)).toBe("");

    await page.getByRole("tab", { name: "Skills" }).click();
    const available = page.getByRole("region", { name: "Available skills" });
    expect(await available.getByText("Available from ChatGPT · 1").count()).toBe(1);
    expect(await page.getByText("Web Search").count()).toBe(0);
    await page.screenshot({ path: join(views.current.shots, "agent-page-skills.png") });
    expect(await layoutFaultsAcross(page)).toBe("");

    await page.getByRole("button", { name: "Message Cy Vance" }).click();
    await page.getByRole("textbox", { name: "Message Cy Vance" }).fill("Status?");
    await page.keyboard.press("Enter");
    await page.getByText("Sent").waitFor();
    await page.getByRole("button", { name: "Message Cy Vance" }).waitFor();
    expect(errors).toEqual([]);
    await context.close();
  });

  it.each([
    ["/team/nobody", "[NOBODY]"],
    ["/team/%E0", "[%E0]"],
  ])("sends %s back to the team", async (path, code) => {
    const { context, page, errors } = await openView(views.current, ROUTES);
    await page.goto(`${views.current.url}${path}`);
    await page.getByText(`No persona found for ${code}. Returning to team…`).waitFor();
    await page.waitForURL(`${views.current.url}/team`);
    await page.getByRole("heading", { level: 1, name: "Team" }).waitFor();
    expect(errors).toEqual([]);
    await context.close();
  });
});
