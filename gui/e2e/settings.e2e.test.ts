// The Settings page in Chromium: opened from the sidebar as the dashboard's panel and at its
// own address, with the sample team; an own key saved and shown masked, the kill switch
// failing once and then pausing, the alert slider sending once per drag.

import { join } from "node:path";
import { describe, expect, it } from "vitest";
import sample from "./fixtures/sample-team.json";
import mine from "./fixtures/settings.json";
import { openScripted, routeCalls } from "./scripted-routes";
import { layoutFaultsAcross, openFromSidebar, viewSessionForFile } from "./view-support";

const ROUTES = { ...sample, ...mine };

describe("Settings in the browser", () => {
  const views = viewSessionForFile();

  it("opens from the sidebar, saves an own key shown masked, and pauses only when the pause succeeds", async () => {
    const { context, page, errors } = await openScripted(views.current, ROUTES, {
      pause: [{ reject: "Stand-in failure: session.pause" }, { paused: true }],
    });
    await page.goto(`${views.current.url}/`);
    await page.getByTestId("control-room-dashboard").waitFor();
    await openFromSidebar(page, /Settings/);
    await page.getByRole("heading", { level: 1, name: "Settings" }).waitFor();
    const harnesses = page.getByRole("region", { name: "Harnesses" });
    await harnesses.getByText(/harnesses active · 1 using your key/).waitFor();
    expect(await harnesses.getByTestId("harness-summary").textContent()).toBe(
      "4 harnesses active · 1 using your key. Mirel routes your agents to the best model for each task.",
    );
    await page.screenshot({ path: join(views.current.shots, "settings-panel.png"), fullPage: false });
    expect(await layoutFaultsAcross(page)).toBe("");

    await harnesses.getByRole("button", { name: /Connect more sources/ }).click();
    const grok = harnesses.locator("[data-harness='grok']");
    await grok.getByRole("button", { name: "Add your key" }).click();
    await grok.getByLabel("Grok API key").fill("xai-e2e-secret-1234567890");
    await grok.getByLabel("Grok API key").press("Enter");
    const saved = harnesses.getByRole("list", { name: "Harnesses in use" }).locator("[data-harness='grok']");
    await saved.getByText("Your key xai-e2...7890").waitFor();
    expect(await page.locator("#root").textContent()).not.toContain("xai-e2e-secret");
    expect((await routeCalls(page, "settings/credentials/upsert")).map((c) => c.body)).toEqual([
      { framework: "grok", envVar: "XAI_API_KEY", value: "xai-e2e-secret-1234567890" },
    ]);

    const governance = page.getByRole("region", { name: "Governance" });
    const kill = governance.getByRole("button", { name: /Pause everyone|Confirm|Paused|Pausing/ });
    await kill.click();
    await governance.getByRole("button", { name: "Confirm — click again" }).click();
    await governance.getByRole("alert").getByText("Session pause failed.").waitFor();
    expect(await harnesses.getByRole("alert").count()).toBe(0);
    await governance.getByRole("button", { name: "Pause everyone" }).waitFor();
    await kill.click();
    await governance.getByRole("button", { name: "Confirm — click again" }).click();
    await governance.getByRole("button", { name: "Paused · audit signed" }).waitFor();
    expect(await governance.getByRole("button", { name: "Paused · audit signed" }).isDisabled()).toBe(true);

    const slider = governance.getByRole("slider", { name: "Alert me at" });
    // Centred, so that neither the page's sticky header nor the prompt bar lies over it.
    await slider.evaluate((el) => el.scrollIntoView({ block: "center" }));
    await slider.evaluate((el) => {
      const moves: string[] = [];
      (window as unknown as { __alertMoves: string[] }).__alertMoves = moves;
      el.addEventListener("input", () => moves.push((el as HTMLInputElement).value));
    });
    const box = (await slider.boundingBox())!;
    await page.mouse.move(box.x + box.width * 0.2, box.y + box.height / 2);
    await page.mouse.down();
    for (const f of [0.3, 0.4, 0.5, 0.6]) await page.mouse.move(box.x + box.width * f, box.y + box.height / 2, { steps: 3 });
    await page.mouse.up();
    await page.waitForTimeout(500);
    const moves = await page.evaluate(() => (window as unknown as { __alertMoves: string[] }).__alertMoves);
    const sent = (await routeCalls(page, "health/set_thresholds")).map(
      (c) => c.body as { alert_threshold: number; swap_threshold: number },
    );
    // Far fewer requests than steps (one, unless the busy machine paused the drag for 300 ms),
    // the last one with where the drag ended.
    expect(moves.length).toBeGreaterThan(3);
    expect(sent.length).toBeGreaterThan(0);
    expect(sent.length).toBeLessThan(moves.length);
    expect(sent.at(-1)).toEqual({ alert_threshold: Number(moves.at(-1)) / 100, swap_threshold: 0.7 });

    await governance.screenshot({ path: join(views.current.shots, "settings-governance.png") });
    await harnesses.getByRole("button", { name: /Connect more sources/ }).click();
    await harnesses.evaluate((el) => el.scrollIntoView({ block: "center" }));
    await harnesses.screenshot({ path: join(views.current.shots, "settings-harnesses.png") });
    expect(errors).toEqual([]);
    await context.close();
  });

  it("at /settings: a narrow window, and Import Session opens the bench on the dashboard", async () => {
    const { context, page, errors } = await openScripted(views.current, ROUTES, {}, { width: 760, height: 900 });
    await page.goto(`${views.current.url}/settings`);
    await page.getByText("Harbor Bakery Configuration").waitFor();
    expect(await page.getByRole("region", { name: "You" }).getByText("CEO", { exact: true }).count()).toBe(1);
    expect(await page.getByRole("button", { name: "Export Org" }).isDisabled()).toBe(true);
    expect(await page.getByRole("button", { name: "Export Org" }).locator("..").getAttribute("title")).toBe(
      "Not available in this version",
    );
    await page.screenshot({ path: join(views.current.shots, "settings-narrow.png"), fullPage: true });
    await page.getByRole("button", { name: "Import Session" }).click();
    await page.getByRole("heading", { level: 1, name: "The bench." }).waitFor();
    expect(new URL(page.url()).pathname).toBe("/");
    expect(errors).toEqual([]);
    await context.close();
  });
});
