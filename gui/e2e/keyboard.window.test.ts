// The Control Room from the keyboard in the real window (WebKitGTK under Xvfb, driven by its
// WebDriver), at the window's minimum size: the right column's handle moved with the arrow
// keys stops where the centre column and the prompt field keep their minimum, and the
// prompt's recipient menu takes the focus and gives it back. Screenshots:
// <build>/page-keyboard-<what>.png.
import { afterEach, describe, expect, it } from "vitest";
import { formatFaults } from "./layout-check.mjs";
import { openRealWindow, stopEveryWindow, type RealWindow } from "./real-window.mjs";
import { dashboardReady, WINDOW_SIZES } from "./window-steps";

let w: RealWindow | undefined;

afterEach(async () => {
  await w?.close();
  w = undefined;
  await stopEveryWindow();
});

const SMALLEST = WINDOW_SIZES[WINDOW_SIZES.length - 1];

/** The role and name of what has the focus. */
const focused = (win: RealWindow) =>
  win.session.execute(() => {
    const e = document.activeElement as HTMLElement | null;
    if (!e || e === document.body) return "body";
    return `${e.getAttribute("role") ?? e.tagName.toLowerCase()}: ${(e.getAttribute("aria-label") ?? e.textContent ?? "").trim()}`;
  });

describe("the keyboard in the real window", () => {
  it(`resizes the right column with the arrow keys and works the recipient menu at ${SMALLEST.width}x${SMALLEST.height}`, async () => {
    w = await openRealWindow({ project: "harbor" });
    await dashboardReady(w);
    await w.resize(SMALLEST);
    await w.session.execute(() => document.querySelector<HTMLElement>("[role='separator'][aria-label='Resize right column']")!.focus());
    for (let i = 0; i < 30; i++) await w.session.pressKey("ArrowLeft");
    const sizes = await w.session.execute(() => {
      const handle = document.querySelector("[role='separator'][aria-label='Resize right column']")!;
      const width = (css: string) => document.querySelector(css)!.getBoundingClientRect().width;
      return {
        value: handle.getAttribute("aria-valuenow"),
        max: handle.getAttribute("aria-valuemax"),
        right: Math.round(width("aside[aria-label='Right column']")),
        centre: width("[data-testid='center-panel']"),
        prompt: width("input[aria-label='Prompt']"),
      };
    });
    expect(sizes.value).toBe(sizes.max);
    expect(sizes.right).toBe(Number(sizes.max));
    expect(sizes.centre).toBeGreaterThanOrEqual(240);
    expect(sizes.prompt).toBeGreaterThanOrEqual(200);
    await w.screenshot("keyboard-right-column-widest");
    expect(formatFaults(await w.checkLayout({ tooltips: false }))).toBe("");

    await w.session.execute(() =>
      [...document.querySelectorAll<HTMLElement>("button[aria-haspopup='menu']")]
        .find((b) => b.textContent?.trim() === "Everyone")!
        .focus(),
    );
    const trigger = await focused(w);
    await w.session.pressKey("Enter");
    await w.session.waitUntil(() => document.activeElement?.getAttribute("role") === "menuitem", [], { what: "the focus in the menu" });
    expect(await focused(w)).toMatch(/^menuitem: .*Everyone/);
    await w.session.pressKey("End");
    expect(await focused(w)).toBe("menuitem: Ask about ZELK");
    await w.session.pressKey("Escape");
    expect(await focused(w)).toBe(trigger);
    expect(await w.session.execute(() => document.querySelectorAll("[role='menu']").length)).toBe(0);
    expect(await w.errors()).toEqual([]);
  }, 300_000);
});
