// @vitest-environment node
import fc from "fast-check";
import { describe, expect, it } from "vitest";
import { flag, listOf, number, orElse, shape, text, texts, type Reader } from "./read-shape";

interface Node {
  id: string;
  label?: string;
  weight?: number;
  open?: boolean;
  tags?: string[];
  child?: Node;
  kids?: Node[];
}

// A record read member by member in its declared order: what a shape must give.
function byMember(fields: Record<string, Reader<unknown>>, value: unknown): unknown {
  if (value === null || typeof value !== "object" || Array.isArray(value)) return undefined;
  const out: Record<string, unknown> = {};
  for (const [key, read] of Object.entries(fields)) {
    const member = read((value as Record<string, unknown>)[key]);
    if (member !== undefined) out[key] = member;
  }
  return out;
}

// A shape that holds records of itself, so a record is read while another of its shape is.
const fields: Record<string, Reader<unknown>> = {
  id: orElse(text, ""),
  label: text,
  weight: number,
  open: flag,
  tags: texts,
  child: (value) => readNode(value),
  kids: (value) => listOf(readNode)(value),
};
const readNode: Reader<Node> = shape<Node>(fields as never);

const member = fc.oneof(
  fc.constantFrom(null, undefined, NaN, Infinity, true, 0, -1.5, "", "x", [], {}),
  fc.string({ maxLength: 3 }),
  fc.array(fc.oneof(fc.string({ maxLength: 2 }), fc.integer()), { maxLength: 3 }),
);
const node: fc.Arbitrary<unknown> = fc.letrec((tie) => ({
  node: fc.dictionary(
    fc.constantFrom("id", "label", "weight", "open", "tags", "child", "kids", "extra", "__proto__", "toString"),
    fc.oneof(
      { weight: 4, arbitrary: member },
      { weight: 1, arbitrary: tie("node") },
      { weight: 1, arbitrary: fc.array(tie("node"), { maxLength: 2 }) },
    ),
    { maxKeys: 8 },
  ),
})).node;

// Records most often arrive whole: the declared members in their order and types, or
// nearly so (a member more, another order).
const wellFormed = fc
  .tuple(
    fc.record(
      { id: fc.string({ maxLength: 2 }), label: fc.string({ maxLength: 2 }), weight: fc.integer(), open: fc.boolean() },
      { requiredKeys: [] },
    ),
    fc.constantFrom("as is", "a member more", "reversed"),
  )
  .map(([record, how]) => {
    if (how === "a member more") return { ...record, extra: "x" };
    return how === "reversed" ? Object.fromEntries(Object.entries(record).reverse()) : record;
  });

describe("shape", () => {
  it("reads each declared member by its reader, in the declared order, and drops the rest", () => {
    fc.assert(
      fc.property(fc.oneof(node, member, wellFormed), (value) => {
        const got = readNode(value);
        expect(got).toStrictEqual(byMember(fields, value));
        if (got) expect(Object.keys(got)).toEqual(Object.keys(byMember(fields, value) as object));
      }),
      { numRuns: 500 },
    );
  });

  it.each<[string, unknown, unknown]>([
    ["members in another order come in the declared one", { weight: 2, label: "b", id: "a" }, { id: "a", label: "b", weight: 2 }],
    ["a member given as undefined is absent", { id: "a", label: undefined }, { id: "a" }],
    ["a missing member takes its reader's fallback", { label: "b" }, { id: "", label: "b" }],
    [
      "a record inside of the same shape",
      { id: "a", child: { id: "b", child: { label: "c" } } },
      { id: "a", child: { id: "b", child: { id: "", label: "c" } } },
    ],
  ])("%s", (_why, value, expected) => {
    const got = readNode(value);
    expect(got).toStrictEqual(expected);
    expect(Object.keys(got ?? {})).toEqual(Object.keys(expected as object));
  });
});

describe("lists", () => {
  // Each row: a list, what it reads as, and whether that is the list itself.
  it.each<[string, unknown[], unknown[], boolean]>([
    ["texts that all read are the list itself", ["a", "b"], ["a", "b"], true],
    ["an item that does not read is dropped from a copy", ["a", 5, "b", null], ["a", "b"], false],
    ["an odd first item", [5, "a"], ["a"], false],
    ["no items", [], [], true],
  ])("%s", (_why, list, expected, itself) => {
    const read = texts(list);
    expect(read).toEqual(expected);
    expect(read === list).toBe(itself);
  });

  it("records read are new records in a new list", () => {
    const list = [{ id: "a" }];
    const read = listOf(readNode)(list) ?? [];
    expect(read).toEqual([{ id: "a" }]);
    expect(read === (list as unknown) || read[0] === (list[0] as unknown)).toBe(false);
  });
});
