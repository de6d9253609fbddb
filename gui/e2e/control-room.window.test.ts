// The Control Room in the real window (WebKitGTK under Xvfb, driven by its WebDriver) with the
// stand-in daemon's sample team: every step of window-steps.ts in turn, each screen checked by
// the layout checker at every size of WINDOW_SIZES (the window resized as the owner would).
// Two windows walk side by side, the large sizes in one and the small in the other.
// Screenshots are kept in the build folder as page-<step>-<width>x<height>.png.
import { afterAll, describe, expect, it } from "vitest";
import { formatFaults } from "./layout-check.mjs";
import { openRealWindow, stopEveryWindow, type RealWindow } from "./real-window.mjs";
import { CONTROL_ROOM_STEPS, dashboardReady, WINDOW_SIZES } from "./window-steps";

const WALKS = [
  ["large windows", WINDOW_SIZES.filter((size) => size.width > 1000)],
  ["small windows", WINDOW_SIZES.filter((size) => size.width <= 1000)],
] as const;

describe.concurrent("the Control Room in the real window", () => {
  const started = Date.now();

  afterAll(async () => {
    // A start that timed out may have left a window still opening.
    await stopEveryWindow();
    const seconds = Math.round((Date.now() - started) / 1000);
    console.log(`real-window walk: ${CONTROL_ROOM_STEPS.length} views at ${WINDOW_SIZES.length} sizes in ${seconds} s`);
  });

  describe.sequential.each(WALKS)("in %s", (_walk, sizes) => {
    let w: RealWindow;

    it.each(CONTROL_ROOM_STEPS.map((step, index) => [step.name, step, index] as const))("%s", async (name, step, index) => {
      if (index === 0) {
        w = await openRealWindow({ project: "harbor" });
        await dashboardReady(w);
      }
      try {
        await step.open(w);
        await step.ready(w);
        // Forth on one step, back on the next: the window starts each step at the size it ended on.
        const order = index % 2 === 0 ? sizes : [...sizes].reverse();
        const found: string[] = [];
        for (const size of order) {
          await w.resize(size);
          // The top bar's tooltips are the same on every view: hovered on the dashboard only.
          const faults = await w.checkLayout({ tooltips: name === "dashboard" });
          await w.screenshot(`${step.name}-${size.width}x${size.height}`);
          if (faults.length > 0) found.push(`--- ${size.width}x${size.height}\n${formatFaults(faults)}`);
        }
        expect(found.join("\n")).toBe("");
        expect(await w.errors()).toEqual([]);
      } finally {
        if (index === CONTROL_ROOM_STEPS.length - 1) await w?.close();
      }
    });
  });
});
