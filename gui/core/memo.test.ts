// @vitest-environment node
import fc from "fast-check";
import { describe, expect, it } from "vitest";
import { readList } from "./read-shape";
import { itemsBuilder, rememberingListReader, rememberingPlaces, rememberingPositions } from "./memo";

// A call with nothing to compare with keeps its input functions, a later one the inputs it
// compared: each case runs with the first list given once, and given twice.
describe.each([
  ["given once", false],
  ["given twice", true],
])("itemsBuilder, the first list %s", (_given, twice) => {
  const a = { n: 1 };
  const b = { n: 2 };
  const c = { n: 3 };
  // Each row: the items of the first and the second call, which of the second call's items
  // must be built again, and whether the second call gives the first call's list itself.
  it.each([
    ["the same items give the same list", [a, b], [a, b], [], true],
    ["one item changed is built alone", [a, b], [a, c], [1], false],
    ["a longer list builds only the new item", [a, b], [a, b, c], [2], false],
    ["a shorter list builds nothing", [a, b, c], [a, b], [], false],
    ["an item moved is built at both places", [a, b], [b, a], [0, 1], false],
  ])("%s", (_why, first, second, rebuilt, same) => {
    const build = itemsBuilder<{ of: { n: number } }>();
    const once = build(first.length, [(i) => first[i]], (i) => ({ of: first[i] }));
    // Given twice, the second call remembers the inputs it compared, not those the first asked.
    if (twice) expect(build(first.length, [(i) => first[i]], (i) => ({ of: first[i] }))).toBe(once);
    const built: number[] = [];
    const again = build(second.length, [(i) => second[i]], (i) => {
      built.push(i);
      return { of: second[i] };
    });
    expect(built).toEqual(rebuilt);
    expect(again.map((item) => item.of)).toEqual(second);
    expect(again === once).toBe(same);
    second.forEach((item, i) => {
      if (!rebuilt.includes(i) && first[i] === item) expect(again[i]).toBe(once[i]);
    });
  });

  // Each row as above, the items matched by key (here the item's number as its key's text).
  const many = Array.from({ length: 20 }, (_, n) => ({ n }));
  const range = (from: number, to: number) => Array.from({ length: to - from }, (_, i) => from + i);
  it.each([
    ["an item added mid-list is built alone", [a, b], [a, c, b], [1], false],
    ["two items added mid-list are built alone", many, [...many.slice(0, 9), a, b, ...many.slice(9)], [9, 10], false],
    ["an item dropped mid-list builds nothing", [a, b, c], [a, c], [], false],
    ["a few items moved are built again", [a, b, c], [c, a, b], [0, 1, 2], false],
    ["past a few, items moved are found by key", many, [...many].reverse(), range(0, 8), false],
    ["a key given twice keeps the item in place", [a, b], [b, b], [0], false],
    ["the same items give the same list", [a, b], [a, b], [], true],
  ])("by key: %s", (_why, first, second, rebuilt, same) => {
    const build = itemsBuilder<{ of: { n: number } }>();
    const keyOf = (list: { n: number }[]) => (i: number) => `k${list[i].n}`;
    const once = build(first.length, [(i) => first[i]], (i) => ({ of: first[i] }), keyOf(first));
    if (twice) expect(build(first.length, [(i) => first[i]], (i) => ({ of: first[i] }), keyOf(first))).toBe(once);
    const built: number[] = [];
    const again = build(
      second.length,
      [(i) => second[i]],
      (i) => {
        built.push(i);
        return { of: second[i] };
      },
      keyOf(second),
    );
    expect(built).toEqual(rebuilt);
    expect(again.map((item) => item.of)).toEqual(second);
    expect(again === once).toBe(same);
    second.forEach((item, i) => {
      if (!rebuilt.includes(i)) expect(again[i]).toBe(once[first.indexOf(item)]);
    });
  });
});

describe("itemsBuilder", () => {
  const a = { n: 1 };
  const b = { n: 2 };
  const c = { n: 3 };

  it("by key, builds an item again when an input changed though its key stayed", () => {
    const build = itemsBuilder<string>();
    build(
      2,
      [(i) => [a, b][i]],
      (i) => `v${i}`,
      (i) => `k${i}`,
    );
    const built: number[] = [];
    const again = build(
      3,
      [(i) => [c, a, { n: 2 }][i]],
      (i) => (built.push(i), `w${i}`),
      (i) => ["k9", "k0", "k1"][i],
    );
    expect(built).toEqual([0, 2]);
    expect(again).toEqual(["w0", "v0", "w2"]);
  });

  it("builds again when any one input changes, and keeps the list when the result is an equal text", () => {
    const build = itemsBuilder<string>();
    const once = build(2, [(_i) => a, (i) => `k${i}`], (i) => `v${i}`);
    const built: number[] = [];
    const inputs = [(_: number) => a, (i: number) => (i === 1 ? "other" : `k${i}`)];
    const again = build(2, inputs, (i) => (built.push(i), `v${i}`));
    expect(built).toEqual([1]);
    expect(again).toBe(once);
  });
});

describe("rememberingPositions", () => {
  const items = [{ k: "x" }, { k: "y" }, { k: "x" }, { k: "" }, {}] as { k?: string }[];
  it.each([
    [
      "first",
      [
        ["x", 0],
        ["y", 1],
      ],
    ],
    [
      "last",
      [
        ["x", 2],
        ["y", 1],
      ],
    ],
  ] as const)("keeps the %s item of each key, none for empty or missing keys", (which, expected) => {
    const positions = rememberingPositions((item: { k?: string }) => item.k, which)(items);
    expect(Object.fromEntries(positions)).toEqual(Object.fromEntries(expected));
  });

  it("hands back the same positions while the keys stay put, and counts again when they move", () => {
    const positionsOf = rememberingPositions((item: { k?: string }) => item.k);
    const once = positionsOf(items);
    expect(positionsOf(items.map((item) => ({ ...item })))).toBe(once);
    expect(Object.fromEntries(positionsOf([{ k: "y" }, { k: "x" }]))).toEqual({ y: 0, x: 1 });
  });
});

describe("rememberingPlaces", () => {
  // Each row: the keys of a list, the first place of each, and whether none stands twice.
  it.each([
    ["distinct keys", ["a", "b", ""], { a: 0, b: 1, "": 2 }, true],
    ["a key twice keeps its first place", ["a", "b", "a"], { a: 0, b: 1 }, false],
    ["the empty key twice", ["", "a", ""], { "": 0, a: 1 }, false],
    ["no items", [], {}, true],
  ] as [string, string[], Record<string, number>, boolean][])("%s", (_why, keys, first, unique) => {
    const places = rememberingPlaces((item: { k: string }) => item.k)(keys.map((k) => ({ k })));
    expect(Object.fromEntries(places.first)).toEqual(first);
    expect(places.unique).toBe(unique);
  });

  it("hands back the same places while the keys stay put, and counts again when they move", () => {
    const placesOf = rememberingPlaces((item: { k: string }) => item.k);
    const once = placesOf([{ k: "x" }, { k: "y" }]);
    expect(placesOf([{ k: "x" }, { k: "y" }])).toBe(once);
    const moved = placesOf([{ k: "y" }, { k: "x" }, { k: "y" }]);
    expect([Object.fromEntries(moved.first), moved.unique]).toEqual([{ y: 0, x: 1 }, false]);
  });
});

describe("rememberingListReader", () => {
  const x = { v: 1 };
  const y = { v: 2 };
  const z = { v: 3 };
  // Each row: the raw items of the first and the second call, and which of the second's are read again.
  it.each([
    ["the same items are not read again", [x, y], [x, y], []],
    ["an item added mid-list is read alone", [x, y], [x, z, y], [z]],
    ["an item dropped keeps the others' readings", [x, y, z], [x, z], []],
    ["items swapped in place are read again", [x, y], [y, x], [y, x]],
    ["a text or number found elsewhere is read again", [x, "t", y], [7, x, y, "t"], [7, "t"]],
  ] as [string, unknown[], unknown[], unknown[]][])("%s", (_why, first, second, reread) => {
    const reads: unknown[] = [];
    const readOf = rememberingListReader((raw: unknown) => (reads.push(raw), { raw }));
    const once = readOf(first);
    reads.length = 0;
    const again = readOf(second);
    expect(reads).toEqual(reread);
    expect(again.map((r) => r.raw)).toEqual(second);
    second.forEach((raw, i) => {
      if (!reread.includes(raw)) expect(again[i]).toBe(once[first.indexOf(raw)]);
    });
  });

  // Items that do not read (here anything but an object) are dropped, and the readings of the
  // others are kept by position: lists drawn from a few items, so that a list repeats, shifts
  // and drops the items of the one before.
  it("reads what a plain reader reads, list after list", () => {
    const pool = [x, y, z, { v: 4 }, null, 7, "t"];
    const read = (raw: unknown) => (typeof raw === "object" && raw !== null ? { raw } : undefined);
    fc.assert(
      fc.property(fc.array(fc.array(fc.constantFrom(...pool), { maxLength: 14 }), { minLength: 1, maxLength: 6 }), (lists) => {
        const readOf = rememberingListReader(read);
        // Each reading is its own item's, whether read now or kept from before.
        for (const list of lists) expect(readOf(list).map((r) => r.raw)).toEqual(readList(read)(list).map((r) => r.raw));
      }),
      { numRuns: 300 },
    );
  });
});
