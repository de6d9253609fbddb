// The constitution in the browser, opened from the sidebar as the owner does: the signed
// version and chain, compliance, an amendment authorized and signed, the advisor's answer;
// the layout at three widths. Screenshots: <build>/page-e2e-shots/constitution-*.png.

import { join } from "node:path";
import type { Locator } from "playwright-core";
import { describe, expect, it } from "vitest";
import { openGovernanceDashboard, openGovernancePage, routeCalls } from "./governance-support/governance-page";
import { layoutFaultsAcross, openFromSidebar, viewSessionForFile } from "./view-support";

/** Whether the element is drawn in full where the owner can reach it: nothing covers or cuts any of its edges. */
function inSight(locator: Locator): Promise<boolean> {
  return locator.evaluate((el) => {
    const r = el.getBoundingClientRect();
    if (r.top < 0 || r.bottom > innerHeight || r.left < 0 || r.right > innerWidth) return false;
    const x = r.left + r.width / 2;
    return [r.top + 2, r.top + r.height / 2, r.bottom - 2].every((y) => {
      const hit = document.elementFromPoint(x, y);
      return !!hit && (el === hit || el.contains(hit));
    });
  });
}

/** The advisor's newest reply and the pending amendment's two buttons, each in sight. */
async function advisorAndAmendmentInSight(view: Locator, reply: RegExp) {
  const pending = view.getByRole("region", { name: "Pending Amendment" });
  return {
    reply: await inSight(view.getByText(reply)),
    cancel: await inSight(pending.getByRole("button", { name: "Cancel" })),
    authorize: await inSight(pending.getByRole("button", { name: "Authorize Amendment" })),
  };
}
const ALL_IN_SIGHT = { reply: true, cancel: true, authorize: true };

describe("constitution in the browser", () => {
  const views = viewSessionForFile();
  const shot = (name: string) => join(views.current.shots, `${name}.png`);

  it("opens from the sidebar, signs an amendment and answers in the advisor", async () => {
    const { context, page, errors } = await openGovernanceDashboard(views.current);
    await openFromSidebar(page, /Constitution/);
    const view = page.getByTestId("constitution-page");
    await view.getByTestId("constitution-stats").getByText("v6", { exact: true }).waitFor();
    expect(await view.getByTestId("compliance-badge").textContent()).toBe("2 warnings");
    expect(await view.getByText("Show all 6 amendments").isVisible()).toBe(true);
    expect(await layoutFaultsAcross(page, { shot: (w) => shot(`constitution-${w}`) })).toBe("");

    await view.getByRole("button", { name: "Edit Max rounds per conversation" }).click();
    await view.getByRole("spinbutton", { name: "Max rounds per conversation" }).fill("30");
    await view.getByRole("spinbutton", { name: "Max rounds per conversation" }).press("Enter");
    await view.getByRole("region", { name: "Pending Amendment" }).getByText("Changed max conversation rounds from 25 to 30").waitFor();
    await page.screenshot({ path: shot("constitution-pending") });
    await view.getByRole("button", { name: "Authorize Amendment" }).click();
    await view.getByTestId("constitution-stats").getByText("v7", { exact: true }).waitFor();
    const updates = (await routeCalls(page)).filter((c) => c.route === "steward/constitution/update");
    expect(updates).toHaveLength(1);
    expect(Object.keys(updates[0].body as object)).toEqual(["communication"]);

    await view.getByRole("button", { name: /^Constitution Advisor/ }).click();
    await view.getByRole("textbox", { name: "Ask the advisor" }).fill("How do agents talk directly across departments?");
    await view.getByRole("textbox", { name: "Ask the advisor" }).press("Enter");
    await view.getByText(/Want me to enable it\?$/).waitFor();
    await view.getByRole("region", { name: "Pending Amendment" }).getByText("Enable cross-department direct messaging").waitFor();
    expect(await advisorAndAmendmentInSight(view, /Want me to enable it\?$/)).toEqual(ALL_IN_SIGHT);
    expect(await layoutFaultsAcross(page, { shot: (w) => shot(`constitution-advisor-${w}`) })).toBe("");
    expect(errors).toEqual([]);
    await context.close();
  });

  it("opens as its own page at /constitution", async () => {
    const { context, page, errors } = await openGovernancePage(views.current);
    await page.goto(`${views.current.url}/constitution`);
    await page.getByRole("heading", { level: 1, name: "Constitution" }).waitFor();
    await page.getByText("2 warnings").waitFor();
    expect(await layoutFaultsAcross(page, { shot: (w) => shot(`constitution-page-${w}`) })).toBe("");

    // The advisor proposes an amendment; at every window size its reply and the amendment's
    // buttons are in sight together, the reply kept in view as the text wraps anew.
    const view = page.getByTestId("constitution-page");
    await view.getByRole("button", { name: /^Constitution Advisor/ }).click();
    await view.getByRole("textbox", { name: "Ask the advisor" }).fill("Can agents talk directly across departments?");
    await view.getByRole("textbox", { name: "Ask the advisor" }).press("Enter");
    await view.getByText(/Want me to enable it\?$/).waitFor();
    for (const size of [
      { width: 1440, height: 900 },
      { width: 1000, height: 700 },
      { width: 900, height: 600 },
    ]) {
      await page.setViewportSize(size);
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => done(null)))));
      await page.screenshot({ path: shot(`constitution-page-advisor-${size.width}x${size.height}`) });
      expect({ size, ...(await advisorAndAmendmentInSight(view, /Want me to enable it\?$/)) }).toEqual({ size, ...ALL_IN_SIGHT });
    }
    // The number field's spin buttons are drawn by the engine in the dark scheme.
    await view.getByRole("button", { name: "Edit Max rounds per conversation" }).click();
    expect(
      await view.getByRole("spinbutton", { name: "Max rounds per conversation" }).evaluate((el) => getComputedStyle(el).colorScheme),
    ).toBe("dark");
    expect(errors).toEqual([]);
    await context.close();
  });
});
