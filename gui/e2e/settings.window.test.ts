// Settings in the real window (WebKitGTK under Xvfb, the stand-in daemon's sample team): an
// own key saved through the real bridge lands in both credential files (mode 0600, the value
// on its own line) and comes back to the page masked. The screenshot is <build>/page-settings.png.

import { readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { formatFaults } from "./layout-check.mjs";
import { openRealWindow, type RealWindow } from "./real-window.mjs";
import { dashboardReady } from "./window-steps";

const KEY = "sk-ant-window-test-0123456789";
const CLAUDE = "[data-harness='claude']";

describe("Settings in the real window", () => {
  let w: RealWindow;

  beforeAll(async () => {
    // The global credential file follows ZELK_HOME; without it, it lies in the scratch HOME.
    delete process.env.ZELK_HOME;
    w = await openRealWindow({ project: "harbor" });
    await dashboardReady(w);
  });

  afterAll(async () => {
    await w?.close();
  });

  it("saves an own key into the credential store and shows it masked", async () => {
    await w.openByNavigation("Settings");
    await w.waitForText("harnesses active", { scope: "[aria-label='Harnesses']" });
    await w.click("Add your key", { scope: CLAUDE });
    const keyField = `${CLAUDE} input[type='password']`;
    await w.waitFor(keyField);
    await w.session.execute((sel: string) => document.querySelector(sel)?.scrollIntoView({ block: "center" }), keyField);
    await w.type(keyField, KEY);
    await w.click("Save", { scope: CLAUDE, exact: true });
    await w.waitForText("Your key sk-ant...6789", { scope: CLAUDE });

    for (const file of [join(w.home, ".zelk", "credentials.env"), join(w.home, "projects", "harbor", ".zelk", "credentials.env")]) {
      expect(statSync(file).mode & 0o777, file).toBe(0o600);
      expect(readFileSync(file, "utf8").split("\n"), file).toContain(`ANTHROPIC_API_KEY=${KEY}`);
    }
    const shown = (await w.session.execute(() => document.body.innerText)) as string;
    expect(shown).not.toContain(KEY);
    const left = (await w.session.execute(
      () => (document.querySelector("input[type='password']") as HTMLInputElement | null)?.value ?? "",
    )) as string;
    expect(left).toBe("");

    // Its top just below the panel's sticky header (the frame's scroll padding keeps it clear).
    await w.session.execute((sel: string) => document.querySelector(sel)?.scrollIntoView({ block: "start" }), CLAUDE);
    expect(formatFaults(await w.checkLayout())).toBe("");
    await w.screenshot("settings");
    expect(await w.errors()).toEqual([]);
  });
});
