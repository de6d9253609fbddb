// The Today page in Chromium: opened as the dashboard's "Catch me up" panel and as its own
// address, with the sample team; a refused decision comes back to its buttons.

import { join } from "node:path";
import { describe, expect, it } from "vitest";
import sample from "./fixtures/sample-team.json";
import today from "./fixtures/today.json";
import { layoutFaultsAcross, openDashboard, openFromSidebar, openView, viewSessionForFile } from "./view-support";

// No "decisions/resolve" answer: the fake bridge refuses it as the native side does an unknown route.
const ROUTES = { ...sample, ...today };
const TITLE = "Mirel Okafor has been running things for 2h 10m.";

describe("Today page in the browser", () => {
  const views = viewSessionForFile();

  it("opens from the sidebar, shows the brief and brings a refused decision back with its reason", async () => {
    const { context, page, errors } = await openDashboard(views.current, ROUTES);
    await openFromSidebar(page, "Catch me up");
    const center = page.getByTestId("center-panel");
    await center.getByRole("heading", { level: 1, name: TITLE }).waitFor();
    expect(await center.getByText("// mirel okafor's daily brief").count()).toBe(1);
    expect(await center.getByText("1 shipped · 1 in flight · 1 needs you · 1 drifting.").count()).toBe(1);
    expect(await center.getByTestId("decision-card").count()).toBe(2);
    expect(await center.getByTestId("shipped-row").count()).toBe(3);
    expect(await center.getByRole("button", { name: "Review", exact: true }).count()).toBe(2);
    // Hostile text stays text.
    expect(await page.locator("#root img[src='x'], #root script").count()).toBe(0);
    expect(await center.getByText("Use studio photos <img src=x onerror=alert(1)> on the product page").count()).toBe(1);
    await page.screenshot({ path: join(views.current.shots, "today-panel.png") });
    expect(await layoutFaultsAcross(page)).toBe("");

    // The refusal comes back 600 ms after the choice, and a busy machine can take longer than that
    // between two steps of a test: the card is watched from inside the page, every state it shows
    // kept as its text and its number of buttons.
    const card = center.getByTestId("decision-card").first();
    await card.evaluate((element) => {
      const shown: { text: string; buttons: number }[] = [];
      (window as unknown as { __cardStates: typeof shown }).__cardStates = shown;
      new MutationObserver(() =>
        shown.push({ text: element.textContent ?? "", buttons: element.querySelectorAll("button").length }),
      ).observe(element, { childList: true, subtree: true, characterData: true });
    });
    await card.getByRole("button", { name: "Approve" }).click();
    await card.getByRole("alert").waitFor();
    const states = await page.evaluate(() => (window as unknown as { __cardStates: { text: string; buttons: number }[] }).__cardStates);
    const whileChosen = states.filter((state) => state.text.includes("you chose:"));
    expect(whileChosen.some((state) => state.text.includes("you chose: Approve · audit signed"))).toBe(true);
    expect(whileChosen.filter((state) => state.buttons > 0)).toEqual([]);
    expect(await card.getByRole("alert").textContent()).toBe("decisions/resolve → 0 Unknown route: decisions/resolve");
    expect(await card.getByRole("button", { name: "Approve" }).isEnabled()).toBe(true);
    await page.screenshot({ path: join(views.current.shots, "today-refused.png") });

    // A partial receipt's review goes to the drift panel, not the vault.
    await center.getByRole("button", { name: "Review", exact: true }).first().click();
    await center.getByRole("heading", { level: 1, name: TITLE }).waitFor({ state: "detached" });
    expect(errors).toEqual([]);
    await context.close();
  });

  it("is its own page at /today, one column on a narrow window", async () => {
    const { context, page, errors } = await openView(views.current, ROUTES, { width: 600, height: 1000 });
    await page.goto(`${views.current.url}/today`);
    await page.getByRole("heading", { level: 1, name: TITLE }).waitFor();
    const shipped = await page.getByRole("region", { name: "What shipped today" }).boundingBox();
    const running = await page.getByRole("region", { name: "What's running now" }).boundingBox();
    expect(running!.y).toBeGreaterThan(shipped!.y + shipped!.height - 1);
    const width = await page.evaluate(() => document.querySelector("main")!.scrollWidth - document.querySelector("main")!.clientWidth);
    expect(width).toBe(0);
    await page.screenshot({ path: join(views.current.shots, "today-page-narrow.png"), fullPage: true });
    expect(await layoutFaultsAcross(page, { widths: [600, 1000, 1440] })).toBe("");
    // A running row of a known persona opens its agent panel on the dashboard.
    await page.getByRole("button", { name: /Write the launch post/ }).click();
    await page.getByTestId("control-room-dashboard").waitFor();
    expect(new URL(page.url()).pathname).toBe("/");
    expect(errors).toEqual([]);
    await context.close();
  });
});
