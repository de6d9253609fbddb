// @vitest-environment node
import { describe, expect, it } from "vitest";
import { placeFloating, type FloatingPlacement } from "./floating-position";

const WINDOW = { width: 1000, height: 800 };
const BOX = { width: 240, height: 100 };

describe("placeFloating", () => {
  it.each([
    ["centred below", { left: 400, top: 10, width: 80, height: 40 }, "bottom", { left: 320, top: 58 }],
    ["kept inside the left edge", { left: 0, top: 10, width: 40, height: 40 }, "bottom", { left: 8, top: 58 }],
    ["kept inside the right edge", { left: 960, top: 10, width: 40, height: 40 }, "bottom", { left: 752, top: 58 }],
    ["flipped above when the bottom is near", { left: 400, top: 720, width: 80, height: 40 }, "bottom", { left: 320, top: 612 }],
    ["flipped below when there is no room above", { left: 400, top: 20, width: 80, height: 40 }, "top", { left: 320, top: 68 }],
    ["aligned to the anchor's start", { left: 100, top: 300, width: 200, height: 30 }, "bottom-start", { left: 100, top: 338 }],
    ["above, aligned to the start", { left: 100, top: 700, width: 200, height: 30 }, "top-start", { left: 100, top: 592 }],
    ["to the right", { left: 10, top: 100, width: 60, height: 30 }, "right-start", { left: 78, top: 100 }],
    ["to the left when the right is full", { left: 900, top: 100, width: 60, height: 30 }, "right-start", { left: 652, top: 100 }],
  ] as const)("%s", (_why, anchor, placement, expected) => {
    expect(placeFloating(anchor, BOX, WINDOW, placement as FloatingPlacement)).toEqual(expected);
  });
});
