// @vitest-environment node
import { describe, expect, it } from "vitest";
import { drawAvatar, initialsOf, shapesToDraw, type AvatarShape } from "./avatar-drawing";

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

  it("draws each run of one colour's cells as one path over the same cells, the other shapes in their order", () => {
    const cellsOf = (d: string) => [...d.matchAll(/M(\d+) (\d+)h(\d+)v(\d+)h-\3z/g)].map(([, x, y, w, h]) => `${x},${y},${w},${h}`);
    for (const seed of ["Mirel", "Cy Vance", "CEO-amina"]) {
      const { shapes } = drawAvatar(seed, "pixel-art");
      const drawn = shapesToDraw(shapes);
      expect(drawn).toHaveLength(shapes.length > 0 ? 1 : 0);
      const rects = shapes.map((s) => (s.kind === "rect" ? `${s.x},${s.y},${s.width},${s.height}` : ""));
      expect(drawn[0]?.kind === "path" && cellsOf(drawn[0].d)).toEqual(rects);
    }
    const dot: AvatarShape = { kind: "circle", cx: 1, cy: 1, r: 1, fill: "red" };
    const cell = (x: number, fill: string): AvatarShape => ({ kind: "rect", x, y: 0, width: 8, height: 8, fill });
    expect(shapesToDraw([cell(0, "a"), cell(8, "a"), dot, cell(16, "a"), cell(24, "b")])).toEqual([
      { kind: "path", d: "M0 0h8v8h-8zM8 0h8v8h-8z", fill: "a" },
      dot,
      { kind: "path", d: "M16 0h8v8h-8z", fill: "a" },
      { kind: "path", d: "M24 0h8v8h-8z", fill: "b" },
    ]);
    for (const style of ["toon-head", "initials"])
      expect(shapesToDraw(drawAvatar("Nova", style).shapes)).toEqual(drawAvatar("Nova", style).shapes);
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
