import { describe, expect, it } from "vitest";
import { nextAutoScroll } from "./feed-scroll";

describe("nextAutoScroll", () => {
  it.each([
    ["one 16 ms frame", 10, 500, 100, 16, 10.3],
    ["a long frame", 0, 500, 100, 160, 3],
    ["reaching the bottom jumps to the top", 399, 500, 100, 64, 0],
    ["nothing to scroll", 0, 100, 100, 16, 0],
  ])("%s", (_why, top, height, client, elapsed, next) => {
    expect(nextAutoScroll(top, height, client, elapsed)).toBeCloseTo(next);
  });
});
