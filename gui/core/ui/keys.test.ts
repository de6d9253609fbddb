// @vitest-environment node
import { describe, expect, it } from "vitest";
import { handleKeyTravel, sizeHandle, type GrowsToward } from "./drag";
import { menuKeyAction } from "./menu-keys";

describe("handleKeyTravel", () => {
  it.each([
    ["ArrowLeft", "vertical", false, { dx: -10, dy: 0 }],
    ["ArrowRight", "vertical", false, { dx: 10, dy: 0 }],
    ["ArrowRight", "vertical", true, { dx: 50, dy: 0 }],
    ["ArrowUp", "horizontal", false, { dx: 0, dy: -10 }],
    ["ArrowDown", "horizontal", true, { dx: 0, dy: 50 }],
    ["ArrowUp", "vertical", false, null],
    ["ArrowLeft", "horizontal", false, null],
    ["Enter", "vertical", false, null],
  ] as const)("%s on a %s handle (Shift %s)", (key, orientation, large, travel) => {
    expect(handleKeyTravel(key, orientation, large)).toEqual(travel);
  });
});

describe("sizeHandle", () => {
  // A size of 200 within 100..300, dragged 30 px right and 40 px down.
  it.each([
    ["right", 230],
    ["left", 170],
    ["down", 240],
    ["up", 160],
  ] as const)("a size that grows toward %s becomes %i", (grows: GrowsToward, size) => {
    let set: number | undefined;
    const handle = sizeHandle(200, { min: 100, max: 300 }, (next) => (set = next), grows);
    expect(handle).toMatchObject({ value: 200, bounds: { min: 100, max: 300 } });
    handle.onStart()(30, 40);
    expect(set).toBe(size);
  });

  it("keeps the size within its bounds, each drag measured from the size at the press", () => {
    const sizes: number[] = [];
    const handle = sizeHandle(200, { min: 100, max: 300 }, (next) => sizes.push(next), "down");
    const move = handle.onStart();
    move(0, 500);
    move(0, -500);
    move(0, 20);
    expect(sizes).toEqual([300, 100, 220]);
  });
});

describe("menuKeyAction", () => {
  it.each([
    ["ArrowDown", 0, 4, { kind: "move", index: 1 }],
    ["ArrowDown", 3, 4, { kind: "move", index: 0 }],
    ["ArrowDown", -1, 4, { kind: "move", index: 0 }],
    ["ArrowUp", 0, 4, { kind: "move", index: 3 }],
    ["ArrowUp", -1, 4, { kind: "move", index: 3 }],
    ["ArrowUp", 2, 4, { kind: "move", index: 1 }],
    ["Home", 2, 4, { kind: "move", index: 0 }],
    ["End", 0, 4, { kind: "move", index: 3 }],
    ["Escape", 1, 4, { kind: "close" }],
    ["Tab", 1, 4, { kind: "close" }],
    ["Tab", -1, 0, { kind: "close" }],
    ["ArrowDown", -1, 0, null],
    ["Enter", 1, 4, null],
    ["a", 1, 4, null],
  ] as const)("%s from item %i of %i", (key, current, count, action) => {
    expect(menuKeyAction(key, current, count)).toEqual(action);
  });
});
