// @vitest-environment node
import { describe, expect, it } from "vitest";
import { rowWindow, spacerHeights, type RowGeometry } from "./row-window";

// Rows of 24 px with 2 px between them: row i stands from 26 i to 26 i + 24.
const at = (scrollTop: number, more: Partial<RowGeometry> = {}): RowGeometry => ({
  rowsTop: 0,
  rowHeight: 24,
  gap: 2,
  scrollTop,
  viewport: 100,
  ...more,
});

describe("rowWindow", () => {
  it.each([
    ["at the top: rows 0-3 are in view", at(0), 0, { first: 0, last: 4 }],
    ["a row whose bottom is at the view's top is out of it", at(24), 0, { first: 1, last: 5 }],
    ["a row whose top is at the view's bottom is out of it", at(4), 0, { first: 0, last: 4 }],
    ["in the middle", at(2600), 0, { first: 100, last: 104 }],
    ["with rows drawn around the view", at(2600), 3, { first: 97, last: 107 }],
    ["the list below other content", at(0, { rowsTop: 52 }), 0, { first: 0, last: 2 }],
    ["far down the list: rows 192-196 in view", at(5000), 2, { first: 190, last: 199 }],
    ["the list still far below the view", at(0, { rowsTop: 1000 }), 2, { first: 0, last: 0 }],
    ["scrolled past the end", at(9000), 2, { first: 200, last: 200 }],
    ["a view taller than the list", at(0, { viewport: 10_000 }), 2, { first: 0, last: 200 }],
    ["rows not yet measured", at(0, { rowHeight: 0, gap: 0 }), 3, { first: 0, last: 3 }],
    ["a hidden view", at(0, { viewport: 0 }), 0, { first: 0, last: 0 }],
  ])("%s", (_why, geometry, overscan, expected) => {
    expect(rowWindow(geometry, 200, overscan)).toEqual(expected);
  });
});

describe("spacerHeights", () => {
  /** The list's height with its spacers and drawn rows, each a flex item with the gap between. */
  const drawnHeight = (first: number, last: number, count: number, rowHeight: number, gap: number) => {
    const [before, after] = spacerHeights({ first, last }, count, rowHeight, gap);
    const items = [...(before > 0 ? [before] : []), ...Array<number>(last - first).fill(rowHeight), ...(after > 0 ? [after] : [])];
    return items.reduce((sum, h) => sum + h, 0) + Math.max(0, items.length - 1) * gap;
  };

  it.each([
    ["the whole list", 0, 500],
    ["the first rows", 0, 12],
    ["rows in the middle", 240, 256],
    ["the last rows", 488, 500],
    ["one row", 17, 18],
    ["no row (the list out of view)", 0, 0],
  ])("%s: the list is as tall as with every row drawn, and the first drawn row is where it would be", (_why, first, last) => {
    const [rowHeight, gap, count] = [43, 2, 500];
    expect(drawnHeight(first, last, count, rowHeight, gap)).toBe(count * rowHeight + (count - 1) * gap);
    const [before] = spacerHeights({ first, last }, count, rowHeight, gap);
    if (last > first) expect(before > 0 ? before + gap : 0).toBe(first * (rowHeight + gap));
  });
});
