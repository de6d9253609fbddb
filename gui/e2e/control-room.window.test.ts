// The Control Room in the real window (WebKitGTK under Xvfb, driven by its WebDriver) with the
// stand-in daemon's sample team: every step of window-steps.ts in turn, each screen checked by
// the layout checker at every size of WINDOW_SIZES (the window resized as the owner would).
// Screenshots are kept in the build folder as page-<step>-<width>x<height>.png.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { formatFaults } from "./layout-check.mjs";
import { openRealWindow, stopEveryWindow, type RealWindow } from "./real-window.mjs";
import { CONTROL_ROOM_STEPS, dashboardReady, WINDOW_SIZES } from "./window-steps";

describe("the Control Room in the real window", () => {
  let w: RealWindow;
  let started = 0;

  beforeAll(async () => {
    started = Date.now();
    w = await openRealWindow({ project: "harbor" });
    await dashboardReady(w);
  });

  afterAll(async () => {
    await w?.close();
    // A start that timed out may have left a window still opening.
    await stopEveryWindow();
    const seconds = Math.round((Date.now() - started) / 1000);
    console.log(`real-window walk: ${CONTROL_ROOM_STEPS.length} views at ${WINDOW_SIZES.length} sizes in ${seconds} s`);
  });

  it.each(CONTROL_ROOM_STEPS.map((step, index) => [step.name, step, index] as const))("%s", async (name, step, index) => {
    await step.open(w);
    await step.ready(w);
    // Forth on one step, back on the next: the window starts each step at the size it ended on.
    const sizes = index % 2 === 0 ? WINDOW_SIZES : [...WINDOW_SIZES].reverse();
    const found: string[] = [];
    for (const size of sizes) {
      await w.resize(size);
      // The top bar's tooltips are the same on every view: hovered on the dashboard only.
      const faults = await w.checkLayout({ tooltips: name === "dashboard" });
      await w.screenshot(`${step.name}-${size.width}x${size.height}`);
      if (faults.length > 0) found.push(`--- ${size.width}x${size.height}\n${formatFaults(faults)}`);
    }
    expect(found.join("\n")).toBe("");
    expect(await w.errors()).toEqual([]);
  });
});
