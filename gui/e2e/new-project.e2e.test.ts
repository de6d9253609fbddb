// The New Project form in Chromium: opened from the sidebar's project switcher; a switch that
// fails once is retried alone, then the page loads the new project at "/".

import { join } from "node:path";
import { describe, expect, it } from "vitest";
import sample from "./fixtures/sample-team.json";
import mine from "./fixtures/new-project.json";
import { openScripted, routeCalls } from "./scripted-routes";
import { layoutFaultsAcross, viewSessionForFile } from "./view-support";

describe("New Project in the browser", () => {
  const views = viewSessionForFile();

  it("plans, creates once, retries only the failed switch and opens the project", async () => {
    const { context, page, errors } = await openScripted(
      views.current,
      { ...sample, ...mine },
      {
        "session/switch": [{ reject: "Daemon socket did not appear at /home/dana/zelk/kiln-studio/.zelk/zelk.sock" }, { ok: true }],
      },
    );
    await page.goto(`${views.current.url}/`);
    await page.getByTestId("control-room-dashboard").waitFor();
    await page.getByRole("complementary", { name: "Sidebar" }).getByRole("button", { expanded: false }).first().click();
    await page.getByRole("menuitem", { name: "New Project" }).click();
    const form = page.getByTestId("new-project-form");
    await form.waitFor();
    expect(await form.getByRole("button", { name: "Create Project" }).isDisabled()).toBe(true);
    await form.getByPlaceholder("e.g. Marketing site, Mobile app, Q3 campaign").fill("Kiln Studio");
    await form.getByRole("combobox", { name: "What would you like to work on?" }).selectOption("explore");
    await form.getByText("ZELK will assemble 2 personas").waitFor();
    await form.getByPlaceholder("A short description so your team knows the mission").fill("A ceramics studio with a small online shop");
    await page.screenshot({ path: join(views.current.shots, "new-project-form.png") });
    expect(await layoutFaultsAcross(page)).toBe("");

    await form.getByRole("button", { name: "Create Project" }).click();
    await form.getByRole("alert").getByText("Project creation failed.").waitFor();
    expect(await form.getByPlaceholder("e.g. Marketing site, Mobile app, Q3 campaign").inputValue()).toBe("Kiln Studio");
    await page.screenshot({ path: join(views.current.shots, "new-project-failed-switch.png") });

    const reloaded = page.waitForEvent("load");
    await form.getByRole("button", { name: "Create Project" }).click();
    await reloaded;
    await page.getByTestId("control-room-dashboard").waitFor();
    expect(new URL(page.url()).pathname).toBe("/");
    const calls = await routeCalls(page);
    expect(calls.filter((c) => c.route === "project/create" || c.route === "session/switch").map((c) => c.route)).toEqual([
      "project/create",
      "session/switch",
      "session/switch",
    ]);
    const created = calls.find((c) => c.route === "project/create")!.body as Record<string, unknown>;
    expect(created).toMatchObject({ project_name: "Kiln Studio", intent: "explore", owner_name: "Dana", owner_title: "Founder" });
    expect((created.accepted as { isCoS: boolean }[])[0].isCoS).toBe(true);
    expect(errors).toEqual([]);
    await context.close();
  });
});
