// The Control Room in the real window (WebKitGTK under Xvfb, driven by its WebDriver) with the
// stand-in daemon's sample team: every step of window-steps.ts in turn. Screenshots are kept
// in the build folder as page-<step>.png.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { openRealWindow, type RealWindow } from "./real-window.mjs";
import { CONTROL_ROOM_STEPS, dashboardReady } from "./window-steps";

describe("the Control Room in the real window", () => {
  let w: RealWindow;

  beforeAll(async () => {
    w = await openRealWindow({ project: "harbor" });
    await dashboardReady(w);
  });

  afterAll(async () => {
    await w?.close();
  });

  it.each(CONTROL_ROOM_STEPS.map((step) => [step.name, step] as const))("%s", async (_name, step) => {
    await step.open(w);
    await step.ready(w);
    await w.screenshot(step.name);
    expect(await w.errors()).toEqual([]);
  });
});
