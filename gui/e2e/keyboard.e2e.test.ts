// The Control Room and the wizard from the keyboard alone, in Chromium: the menus of the
// prompt and of the project switcher, the resize handles, the wizard's steps and the agent
// page's health panel.

import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import sample from "./fixtures/sample-team.json";
import team from "./fixtures/team.json";
import { openDashboard, openView, sidebarOf, openWizard, viewSessionForFile } from "./view-support";

const ROUTES = { ...sample, ...team };

/** What has the focus: its role and accessible name as the page reads them. */
const focused = (page: Page) =>
  page.evaluate(() => {
    const e = document.activeElement as HTMLElement | null;
    if (!e || e === document.body) return "body";
    const name = e.getAttribute("aria-label") ?? e.textContent?.trim().replace(/\s+/g, " ") ?? "";
    return `${e.getAttribute("role") ?? e.tagName.toLowerCase()}: ${name}`;
  });

describe("the keyboard in the browser", () => {
  const views = viewSessionForFile();

  it("moves through the prompt's recipient menu with the arrows, Home and End, and gives the focus back", async () => {
    const { context, page, errors } = await openDashboard(views.current, ROUTES);
    const trigger = page.getByRole("button", { name: "Everyone", exact: true });
    await trigger.focus();
    await page.keyboard.press("Enter");
    expect(await focused(page)).toMatch(/^menuitem: .*Everyone/);
    await page.keyboard.press("ArrowDown");
    expect(await focused(page)).toMatch(/^menuitem: Mirel Okafor/);
    await page.keyboard.press("End");
    expect(await focused(page)).toBe("menuitem: Ask about ZELK");
    await page.keyboard.press("ArrowDown");
    expect(await focused(page)).toMatch(/^menuitem: .*Everyone/);
    await page.keyboard.press("ArrowUp");
    expect(await focused(page)).toBe("menuitem: Ask about ZELK");
    await page.keyboard.press("Home");
    expect(await focused(page)).toMatch(/^menuitem: .*Everyone/);
    await page.keyboard.press("Escape");
    expect(await page.getByRole("menu").count()).toBe(0);
    expect(await focused(page)).toBe("button: Everyone");

    await page.keyboard.press("Enter");
    await page.keyboard.press("Tab");
    expect(await page.getByRole("menu").count()).toBe(0);
    expect(await focused(page)).toBe("button: Everyone");

    // Up on the button opens at the end; Enter chooses the focused item.
    await page.keyboard.press("ArrowUp");
    expect(await focused(page)).toBe("menuitem: Ask about ZELK");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("Enter");
    expect(await page.getByRole("menu").count()).toBe(0);
    expect(await focused(page)).toMatch(/^button: /);
    expect(await page.getByRole("textbox", { name: "Prompt" }).getAttribute("placeholder")).toMatch(/^Message /);
    expect(errors).toEqual([]);
    await context.close();
  });

  it("moves through the project switcher's list and closes it with Escape or Tab", async () => {
    const { context, page, errors } = await openDashboard(views.current, ROUTES);
    const trigger = sidebarOf(page).getByRole("button", { name: /Harbor Bakery/ });
    await trigger.focus();
    await page.keyboard.press("Enter");
    await expect.poll(() => focused(page)).toMatch(/^menuitem: Harbor Bakery/);
    await page.keyboard.press("ArrowDown");
    expect(await focused(page)).toMatch(/^menuitem: Second Shop/);
    await page.keyboard.press("End");
    expect(await focused(page)).toBe("menuitem: New Project");
    await page.keyboard.press("Escape");
    expect(await page.getByRole("menu").count()).toBe(0);
    expect(await focused(page)).toMatch(/^button: Harbor Bakery/);
    await page.keyboard.press("Space");
    // The menu takes the focus once it is placed, a frame or more after it opens: Tab from there.
    await expect.poll(() => focused(page)).toMatch(/^menuitem: Harbor Bakery/);
    await page.keyboard.press("Tab");
    expect(await page.getByRole("menu").count()).toBe(0);
    expect(await focused(page)).toMatch(/^button: Harbor Bakery/);
    // Enter on New Project opens its form.
    await page.keyboard.press("ArrowUp");
    await expect.poll(() => focused(page)).toBe("menuitem: New Project");
    await page.keyboard.press("Enter");
    await page.getByTestId("new-project-form").waitFor();
    expect(errors).toEqual([]);
    await context.close();
  });

  it("resizes the right column from its handle with the arrow keys, within what the window leaves", async () => {
    const { context, page, errors } = await openDashboard(views.current, ROUTES, { width: 900, height: 600 });
    const handle = page.getByRole("separator", { name: "Resize right column" });
    expect(await handle.getAttribute("tabindex")).toBe("0");
    await handle.focus();
    const value = async () => Number(await handle.getAttribute("aria-valuenow"));
    const right = async () => Math.round((await page.getByRole("complementary", { name: "Right column" }).boundingBox())!.width);
    expect(await value()).toBe(290);
    await page.keyboard.press("ArrowLeft");
    expect([await value(), await right()]).toEqual([300, 300]);
    await page.keyboard.press("Shift+ArrowRight");
    expect([await value(), await right()]).toEqual([250, 250]);
    for (let i = 0; i < 30; i++) await page.keyboard.press("ArrowLeft");
    const max = Number(await handle.getAttribute("aria-valuemax"));
    expect(max).toBeLessThan(500);
    expect([await value(), await right()]).toEqual([max, max]);
    const centre = (await page.getByTestId("center-panel").locator("..").boundingBox())!.width;
    expect(centre).toBeGreaterThanOrEqual(240);
    for (let i = 0; i < 30; i++) await page.keyboard.press("ArrowRight");
    expect(await value()).toBe(Number(await handle.getAttribute("aria-valuemin")));

    // The sidebar's handle too.
    const sidebar = page.getByRole("separator", { name: "Resize sidebar" });
    await sidebar.focus();
    await page.keyboard.press("ArrowRight");
    expect(await sidebar.getAttribute("aria-valuenow")).toBe("270");
    expect(errors).toEqual([]);
    await context.close();
  });

  it("closes the health panel of the agent page when Tab takes the focus past it", async () => {
    const { context, page, errors } = await openView(views.current, ROUTES);
    await page.goto(`${views.current.url}/team/cto`);
    const trigger = page.getByRole("button", { name: "Health observations" });
    await trigger.focus();
    await page.keyboard.press("Enter");
    await page.getByRole("dialog", { name: "Health Observations" }).waitFor();
    await page.keyboard.press("Tab");
    expect(await page.getByRole("dialog", { name: "Health Observations" }).count()).toBe(0);
    expect(await focused(page)).not.toBe("body");
    // Shift+Tab back and Escape: as before.
    await page.keyboard.press("Shift+Tab");
    await page.keyboard.press("Enter");
    await page.getByRole("dialog", { name: "Health Observations" }).waitFor();
    await page.keyboard.press("Escape");
    expect(await page.getByRole("dialog", { name: "Health Observations" }).count()).toBe(0);
    expect(errors).toEqual([]);
    await context.close();
  });

  it("starts each wizard step with the focus on its first field or heading, and Enter in a field continues", async () => {
    const { context, page, errors } = await openWizard(views.current);
    const main = page.getByRole("main");
    await main.getByRole("button", { name: "Start building ->" }).focus();
    await page.keyboard.press("Enter");
    await main.getByRole("heading", { name: "What do you want to build today?" }).waitFor();
    expect(await focused(page)).toBe("h1: What do you want to build today?");
    // From the heading, Tab reaches the first goal.
    await page.keyboard.press("Tab");
    expect(await focused(page)).toMatch(/^button: .*Build a business or idea/);
    await page.keyboard.press("Enter");
    await main.getByRole("button", { name: "Continue", exact: true }).click();
    await main.getByRole("heading", { name: /Tell ZELK about the business/ }).waitFor();
    expect(await focused(page)).toMatch(/^textarea: /);
    await page.keyboard.type("A small shop for robot kits, sold online to young makers and their schools.");
    await main.getByRole("button", { name: "Continue", exact: true }).click();
    await main.getByRole("heading", { name: "Give it a name." }).waitFor();
    expect(await focused(page)).toBe("input: ");
    // Enter with Continue disabled stays; with a name it continues.
    await page.keyboard.press("Enter");
    expect(await main.getByRole("heading", { name: "Give it a name." }).count()).toBe(1);
    await page.keyboard.type("Robot Garage");
    await page.keyboard.press("Enter");
    await main.getByRole("heading", { name: "How should ZELK refer to you?" }).waitFor();
    expect(await focused(page)).toBe("input: ");
    await page.keyboard.type("Bea");
    await page.keyboard.press("Enter");
    await main.getByRole("heading", { name: /hands-on|how this will work/i }).waitFor();
    expect(await focused(page)).toMatch(/^h1: /);
    expect(errors).toEqual([]);
    await context.close();
  });
});
