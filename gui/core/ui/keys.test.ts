// @vitest-environment node
import { describe, expect, it } from "vitest";
import { handleKeyTravel } from "./drag";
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
