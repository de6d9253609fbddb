// One walk of window-steps.ts through the Control Room in the real window (WebKitGTK under
// Xvfb, driven by its WebDriver) with the stand-in daemon's sample team: each step in turn,
// each screen checked by the layout checker at every size of WINDOW_SIZES (the window resized
// as the owner would). Two windows walk side by side, the large sizes in one and the small in
// the other; each gathers the faults of every step and size for one assertion.
// Screenshots are kept in the build folder as page-<step>-<width>x<height>.png.
//
//   describeWalk("routes");   // the whole of control-room-routes.window.test.ts
import { afterAll, describe, it } from "vitest";
import { formatFaults } from "./layout-check.mjs";
import { openRealWindow, stopEveryWindow } from "./real-window.mjs";
import { CONTROL_ROOM_WALKS, dashboardReady, WINDOW_SIZES, type WalkName } from "./window-steps";

const WINDOWS = [
  ["large windows", WINDOW_SIZES.filter((size) => size.width > 1000)],
  ["small windows", WINDOW_SIZES.filter((size) => size.width <= 1000)],
] as const;

// Each window's own time limit: every view of the walk at its sizes.
const WALK_TIMEOUT = 600_000;

export function describeWalk(name: WalkName) {
  const steps = CONTROL_ROOM_WALKS[name];
  const started = Date.now();

  afterAll(async () => {
    // A start that timed out may have left a window still opening.
    await stopEveryWindow();
    const seconds = Math.round((Date.now() - started) / 1000);
    console.log(`real-window walk ${name}: ${steps.length} views at ${WINDOW_SIZES.length} sizes in ${seconds} s`);
  });

  describe.concurrent.each(WINDOWS)(`the Control Room in the real window (${name}), %s`, (_windows, sizes) => {
    it(
      "every view",
      async ({ expect }) => {
        const w = await openRealWindow({ project: "harbor" });
        const found: string[] = [];
        try {
          await dashboardReady(w);
          for (const [index, step] of steps.entries()) {
            try {
              await step.open(w);
              await step.ready(w);
            } catch (error) {
              // A step that cannot open is its fault; the walk goes on from the next one.
              found.push(`--- ${step.name}: ${(error as Error).message.split("\n")[0]}`);
              continue;
            }
            // Forth on one step, back on the next: the window starts each step at the size it ended on.
            const order = index % 2 === 0 ? sizes : [...sizes].reverse();
            for (const size of order) {
              await w.resize(size);
              // The top bar's tooltips are the same on every view: hovered on the dashboard only.
              const faults = await w.checkLayout({ tooltips: step.name === "dashboard" });
              await w.screenshot(`${step.name}-${size.width}x${size.height}`);
              if (faults.length > 0) found.push(`--- ${step.name} at ${size.width}x${size.height}\n${formatFaults(faults)}`);
            }
            const errors = await w.errors();
            if (errors.length > 0) found.push(`--- ${step.name}: page errors\n${errors.join("\n")}`);
          }
        } finally {
          await w.close();
        }
        expect(found.join("\n")).toBe("");
      },
      WALK_TIMEOUT,
    );
  });
}
