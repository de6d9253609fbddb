// @vitest-environment node
import { describe, expect, it } from "vitest";
import { drawAvatar, initialsOf } from "./avatar-drawing";

describe("drawAvatar", () => {
  it.each(["pixel-art", "toon-head", "initials"])("draws the same %s picture for the same seed, another for another seed", (style) => {
    expect(drawAvatar("Bea-zuri", style)).toEqual(drawAvatar("Bea-zuri", style));
    expect(drawAvatar("Bea-zuri", style)).not.toEqual(drawAvatar("Ana-zuri", style));
  });

  it("differs between styles for one seed", () => {
    const kinds = ["pixel-art", "toon-head", "initials"].map((style) =>
      drawAvatar("Mirel", style)
        .shapes.map((s) => s.kind)
        .join(),
    );
    expect(new Set(kinds).size).toBe(3);
  });

  it("mirrors the pixel grid left to right", () => {
    for (const seed of ["Mirel", "Cy Vance", "CEO-amina"]) {
      const cells = drawAvatar(seed, "pixel-art").shapes.map((s) => (s.kind === "rect" ? `${s.x},${s.y}` : ""));
      const mirrored = cells.map((c) => {
        const [x, y] = c.split(",").map(Number);
        return `${56 - x},${y}`;
      });
      expect(new Set(mirrored)).toEqual(new Set(cells));
    }
  });

  it("draws a head with two eyes for toon-head", () => {
    const circles = drawAvatar("Nova", "toon-head").shapes.filter((s) => s.kind === "circle");
    expect(circles).toHaveLength(3);
  });

  it.each([
    ["Mirel Okafor", "MO"],
    ["Bea-zuri", "BZ"],
    ["  wren_ito ", "WI"],
    ["émile", "É"],
    ["", "?"],
    ["#!", "?"],
  ])("initials of %j are %j", (seed, expected) => {
    expect(initialsOf(seed)).toBe(expected);
  });
});
