// The import screen for agent sessions in Chromium. No view links to it, so it is opened by
// its address with a session path and a title: it screens at once, polls until the report is
// done, and files the owner's verdict before opening the audit page.

import { join } from "node:path";
import { describe, expect, it } from "vitest";
import sample from "./fixtures/sample-team.json";
import mine from "./fixtures/import-screen.json";
import { openScripted, routeCalls } from "./scripted-routes";
import { layoutFaultsAcross, viewSessionForFile } from "./view-support";

const ROUTES = { ...sample, ...mine };

const REPORT = {
  status: "complete",
  import_id: "import_e2e",
  source_harness: "Cursor",
  source_session_name: "/work/sessions/\u202Eqa-lead\u202C/",
  checks: [
    { name: "Behavior baseline", status: "pass", detail: "Action mix within the expected range" },
    { name: "Memory provenance", status: "fail", detail: "12 memory entries carry a foreign signature <img src=x onerror=alert(1)>" },
    { name: "Lane fit", status: "warning", detail: "Session history fits an engineering lane better than the intended role" },
  ],
  overall_status: "review",
  lane_mismatch: true,
};

describe("the import screen in the browser", () => {
  const views = viewSessionForFile();

  it("screens the session in the address, shows the checks and files the verdict", async () => {
    const { context, page, errors } = await openScripted(views.current, ROUTES, {
      "doctor/status": [{ status: "running" }, { status: "running" }, { status: "done", report: REPORT }],
    });
    await page.goto(`${views.current.url}/onboarding/import?path=/work/sessions/qa-lead/&title=QA%20Lead&harness=Cursor`);
    await page.getByRole("heading", { level: 1, name: "ZELK screened your inbound agent." }).waitFor();
    expect((await routeCalls(page, "doctor/scan")).map((c) => c.body)).toEqual([
      { harness_session_id: "/work/sessions/qa-lead/", source_harness: "Cursor", assigned_role_slug: "qa-lead" },
    ]);
    expect(await routeCalls(page, "doctor/status")).toHaveLength(3);
    expect(await page.getByTestId("recommendation").textContent()).toBe(
      "Transfer the work product into a fresh QA Lead and let the new role take it from there.",
    );
    expect(await page.locator("#root img[src='x']").count()).toBe(0);
    await page.getByRole("button", { name: "Hire anyway (override)" }).click();
    await page.getByText("override - audit will record").waitFor();
    await page.screenshot({ path: join(views.current.shots, "import-screen-result.png"), fullPage: true });
    expect(await layoutFaultsAcross(page)).toBe("");

    await page.getByRole("button", { name: "Transfer work - hire fresh" }).click();
    await page.getByRole("button", { name: "Confirm transfer" }).click();
    await page.getByRole("heading", { level: 1, name: "Every action, signed." }).waitFor();
    expect(new URL(page.url()).pathname).toBe("/audit");
    expect((await routeCalls(page, "doctor/finalize")).map((c) => c.body)).toEqual([
      {
        analysis_id: "import_e2e",
        verdict: "transfer",
        role_slug: "qa-lead",
        source_path: "/work/sessions/qa-lead/",
        role_name: "QA Lead",
      },
    ]);
    expect(errors).toEqual([]);
    await context.close();
  });

  it("with a blank path it waits for the owner", async () => {
    const { context, page, errors } = await openScripted(views.current, ROUTES);
    await page.goto(`${views.current.url}/onboarding/import?path=%20%20`);
    await page.getByRole("heading", { level: 1, name: "Run an ZELK import screen." }).waitFor();
    await page.waitForTimeout(300);
    expect(await routeCalls(page, "doctor/scan")).toEqual([]);
    expect(await page.getByRole("button", { name: "Run ZELK screen" }).isDisabled()).toBe(true);
    await page.screenshot({ path: join(views.current.shots, "import-screen-form.png") });
    expect(errors).toEqual([]);
    await context.close();
  });
});
