// The Control Room in the real window (WebKitGTK under Xvfb, driven by its WebDriver) with the
// stand-in daemon's sample team: every step of window-steps.ts in turn, each screen checked by
// the layout checker. Screenshots are kept in the build folder as page-<step>.png.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { formatFaults } from "./layout-check.mjs";
import { openRealWindow, stopEveryWindow, type RealWindow } from "./real-window.mjs";
import { CONTROL_ROOM_STEPS, dashboardReady } from "./window-steps";

describe("the Control Room in the real window", () => {
  let w: RealWindow;

  beforeAll(async () => {
    w = await openRealWindow({ project: "harbor" });
    await dashboardReady(w);
  });

  afterAll(async () => {
    await w?.close();
    // A start that timed out may have left a window still opening.
    await stopEveryWindow();
  });

  it.each(CONTROL_ROOM_STEPS.map((step) => [step.name, step] as const))("%s", async (name, step) => {
    await step.open(w);
    await step.ready(w);
    // The top bar's tooltips are the same on every view: hovered once, on the dashboard.
    const faults = await w.checkLayout({ tooltips: name === "dashboard" });
    await w.screenshot(step.name);
    expect(formatFaults(faults)).toBe("");
    expect(await w.errors()).toEqual([]);
  });
});
