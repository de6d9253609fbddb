// The Control Room and the wizard in Chromium at the small windows people use (down to the
// window's minimum, 900x600): the right column's handle never takes the centre column or the
// prompt field below its minimum, the prompt field shows its focus, the Team chart keeps
// names whole, and each wizard step's main button is in view without scrolling.

import { join } from "node:path";
import type { Locator, Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import sample from "./fixtures/sample-team.json";
import team from "./fixtures/team.json";
import { checkLayout, forPage, formatFaults } from "./layout-check.mjs";
import { openDashboard, openFromSidebar, openWizard, viewSessionForFile } from "./view-support";

const ROUTES = { ...sample, ...team };
const SMALL = [
  { width: 1000, height: 700 },
  { width: 900, height: 600 },
] as const;
const CENTRE_MIN = 240;
const PROMPT_MIN = 200;

const widthOf = async (target: Locator) => (await target.boundingBox())?.width ?? 0;
const centreColumn = (page: Page) => page.getByTestId("center-panel").locator("..");
const promptField = (page: Page) => page.getByRole("textbox", { name: "Prompt" });
const rightColumn = (page: Page) => page.getByRole("complementary", { name: "Right column" });
const nextFrame = (page: Page) => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));

/** The column widths the owner sees now. */
async function columns(page: Page) {
  return { centre: await widthOf(centreColumn(page)), prompt: await widthOf(promptField(page)), right: await widthOf(rightColumn(page)) };
}

describe("small windows in the browser", () => {
  const views = viewSessionForFile();

  /** Drags the right column's handle `dx` px sideways (negative: to the left, widening the column). */
  async function dragRightColumn(page: Page, dx: number) {
    const at = (await page.getByRole("separator", { name: "Resize right column" }).boundingBox())!;
    await page.mouse.move(at.x + at.width / 2, at.y + at.height / 2);
    await page.mouse.down();
    await page.mouse.move(at.x + at.width / 2 + dx, at.y + at.height / 2, { steps: 8 });
    await page.mouse.up();
  }

  it.each(SMALL)("keeps the centre column and the prompt field when the right column is dragged wide at $width x $height", async (size) => {
    const { context, page, errors } = await openDashboard(views.current, ROUTES, size);
    const handle = page.getByRole("separator", { name: "Resize right column" });
    await dragRightColumn(page, -400);
    const dragged = await columns(page);
    expect(dragged.centre).toBeGreaterThanOrEqual(CENTRE_MIN);
    expect(dragged.prompt).toBeGreaterThanOrEqual(PROMPT_MIN);
    expect(Number(await handle.getAttribute("aria-valuenow"))).toBe(Math.round(dragged.right));
    expect(Number(await handle.getAttribute("aria-valuemax"))).toBe(Math.round(dragged.right));
    await page.screenshot({ path: join(views.current.shots, `right-column-dragged-${size.width}x${size.height}.png`) });
    expect(formatFaults(await checkLayout(forPage(page), { tooltips: false }))).toBe("");

    // Dragged to its widest in a large window, the kept width is fitted again to the small
    // one, and comes back whole in the large one.
    await page.setViewportSize({ width: 1366, height: 768 });
    await nextFrame(page);
    await dragRightColumn(page, -400);
    const wide = await columns(page);
    expect(wide.right).toBe(500);
    await page.setViewportSize(size);
    await nextFrame(page);
    const fitted = await columns(page);
    expect(fitted.centre).toBeGreaterThanOrEqual(CENTRE_MIN);
    expect(fitted.prompt).toBeGreaterThanOrEqual(PROMPT_MIN);
    expect(fitted.right).toBeLessThan(wide.right);
    await page.setViewportSize({ width: 1366, height: 768 });
    await nextFrame(page);
    expect((await columns(page)).right).toBe(500);
    expect(errors).toEqual([]);
    await context.close();
  });

  it.each(SMALL)("draws the prompt field at least 200 px wide with a focus ring at $width x $height", async (size) => {
    const { context, page, errors } = await openDashboard(views.current, ROUTES, size);
    expect(await widthOf(promptField(page))).toBeGreaterThanOrEqual(PROMPT_MIN);
    await promptField(page).focus();
    const ring = await promptField(page).evaluate((field) => {
      const s = getComputedStyle(field);
      return { style: s.outlineStyle, width: parseFloat(s.outlineWidth), shadow: s.boxShadow };
    });
    expect(ring.style !== "none" && ring.width >= 2).toBe(true);
    await page.screenshot({ path: join(views.current.shots, `prompt-focused-${size.width}x${size.height}.png`) });
    expect(errors).toEqual([]);
    await context.close();
  });

  it("draws the top bar's figures' focus rings whole", async () => {
    const { context, page, errors } = await openDashboard(views.current, ROUTES, { width: 900, height: 600 });
    const figures = page.locator("[data-tooltip-trigger] > button");
    const clipped: string[] = [];
    for (let i = 0; i < (await figures.count()); i++) {
      await figures.nth(i).focus();
      const cut = await figures.nth(i).evaluate((button) => {
        const s = getComputedStyle(button);
        const reach = s.outlineStyle === "none" ? 0 : parseFloat(s.outlineWidth) + parseFloat(s.outlineOffset || "0");
        const r = button.getBoundingClientRect();
        const ring = { left: r.left - reach, right: r.right + reach, top: r.top - reach, bottom: r.bottom + reach };
        for (let box = button.parentElement; box; box = box.parentElement) {
          const o = getComputedStyle(box);
          if (o.overflowX === "visible" && o.overflowY === "visible") continue;
          const c = box.getBoundingClientRect();
          const inside = { left: c.left + box.clientLeft, top: c.top + box.clientTop };
          const out =
            ring.left < inside.left - 0.5 ||
            ring.top < inside.top - 0.5 ||
            ring.right > inside.left + box.clientWidth + 0.5 ||
            ring.bottom > inside.top + box.clientHeight + 0.5;
          if (out) return `${button.textContent} cut by ${box.tagName}.${box.className}`;
        }
        return reach > 0 ? "" : `${button.textContent} has no ring`;
      });
      if (cut) clipped.push(cut);
    }
    expect(clipped).toEqual([]);
    expect(errors).toEqual([]);
    await context.close();
  });

  it.each(SMALL)("keeps every name, title and task of the Team chart whole at $width x $height", async (size) => {
    const { context, page, errors } = await openDashboard(views.current, ROUTES, size);
    await openFromSidebar(page, "Team");
    const rows = page.getByTestId("center-panel").getByTestId("team-member-row");
    await rows.first().waitFor();
    const cut = await rows.evaluateAll((all) =>
      all.flatMap((row) =>
        [...row.querySelectorAll<HTMLElement>("button bdi, button span.block")].flatMap((line) =>
          line.scrollWidth > line.clientWidth + 1 ? [`${line.textContent} (${line.clientWidth} of ${line.scrollWidth}px)`] : [],
        ),
      ),
    );
    expect(cut).toEqual([]);
    await page.screenshot({ path: join(views.current.shots, `team-panel-${size.width}x${size.height}.png`) });
    expect(formatFaults(await checkLayout(forPage(page), { tooltips: false }))).toBe("");
    expect(errors).toEqual([]);
    await context.close();
  });

  it("shows each wizard step's main button without scrolling at 900 x 600", async () => {
    const { context, page, errors } = await openWizard(views.current, { width: 900, height: 600 });
    const inView = async (name: string) => {
      const button = page.getByRole("main").getByRole("button", { name, exact: true });
      await button.waitFor();
      const box = (await button.boundingBox())!;
      const scrolled = await page.evaluate(() => (document.querySelector("main")?.scrollTop ?? 0) > 0 || scrollY > 0);
      return { name, bottom: Math.round(box.y + box.height), scrolled };
    };
    // Each step is read once it has settled: right after a click the step before may still be
    // drawn, with the scroll that the click gave it.
    const inViewOnceSettled = (name: string) =>
      expect
        .poll(() => inView(name), { timeout: 5_000 })
        .toEqual({ name, bottom: expect.toSatisfy((y: number) => y > 0 && y <= 600), scrolled: false });
    await inViewOnceSettled("Start building ->");
    await page.screenshot({ path: join(views.current.shots, "wizard-welcome-900x600.png") });
    await page.getByRole("main").getByRole("button", { name: "Start building ->" }).click();
    await inViewOnceSettled("Continue");
    await page
      .getByRole("main")
      .getByRole("button", { name: /Build an app, site, or game/ })
      .click();
    await page.getByRole("main").getByRole("button", { name: "Continue", exact: true }).click();
    await inViewOnceSettled("Continue");
    expect(errors).toEqual([]);
    await context.close();
  });
});
