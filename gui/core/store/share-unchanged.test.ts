// @vitest-environment node
import { describe, expect, it } from "vitest";
import { shareUnchanged } from "./share-unchanged";

const prev = { a: { x: 1 }, b: [{ y: 2 }, { z: 3 }], c: "t" };

describe("shareUnchanged", () => {
  // Each row: the next value, and which of prev's parts the result must hold as they are.
  it.each([
    ["an equal value is the previous one", { a: { x: 1 }, b: [{ y: 2 }, { z: 3 }], c: "t" }, ["whole"]],
    ["members in another order are the same record", { c: "t", b: [{ y: 2 }, { z: 3 }], a: { x: 1 } }, ["whole"]],
    ["a changed text keeps the untouched members", { a: { x: 1 }, b: [{ y: 2 }, { z: 3 }], c: "u" }, ["a", "b"]],
    ["a changed list item keeps its neighbours", { a: { x: 2 }, b: [{ y: 2 }, { z: 4 }], c: "t" }, ["b0"]],
    ["a shorter list is new, its equal items shared", { a: { x: 1 }, b: [{ y: 2 }], c: "t" }, ["a", "b0"]],
    ["a member gone makes a new record", { a: { x: 1 }, b: [{ y: 2 }, { z: 3 }] }, ["a", "b"]],
    ["a member added makes a new record", { ...structuredClone(prev), d: null }, ["a", "b"]],
    ["a list where a record stood is taken as sent", { a: [1], b: [{ y: 2 }, { z: 3 }], c: "t" }, ["b"]],
    ["a longer list is new, its equal items shared", { a: { x: 1 }, b: [{ y: 2 }, { z: 3 }, { z: 3 }], c: "t" }, ["a", "b0"]],
  ])("%s", (_why, next, shared) => {
    const before = JSON.stringify(next);
    const out = shareUnchanged(prev, next) as typeof prev;
    expect(out).toStrictEqual(JSON.parse(before));
    expect(JSON.stringify(next)).toBe(before);
    if (shared.includes("whole")) return expect(out).toBe(prev);
    expect(out).not.toBe(prev);
    expect(out.a === prev.a).toBe(shared.includes("a"));
    expect(out.b === prev.b).toBe(shared.includes("b"));
    expect(out.b[0] === prev.b[0]).toBe(shared.includes("b") || shared.includes("b0"));
  });

  // Each row: the previous and the next list, and which of the next one's items are the previous one's.
  it.each([
    [
      "an item added mid-list leaves the others shared",
      [{ i: 0 }, { i: 1 }, { i: 2 }],
      [{ i: 0 }, { i: 9 }, { i: 1 }, { i: 2 }],
      [0, -1, 1, 2],
    ],
    ["an item dropped mid-list leaves the others shared", [{ i: 0 }, { i: 1 }, { i: 2 }], [{ i: 0 }, { i: 2 }], [0, 2]],
    ["items added at the end are taken as sent", [{ i: 0 }], [{ i: 0 }, { i: 0 }, { i: 1 }], [0, -1, -1]],
    ["items dropped from the front", [{ i: 0 }, { i: 1 }, { i: 2 }], [{ i: 2 }], [2]],
    [
      "an item changed beside one added is shared member by member",
      [{ i: 0, m: [1] }, { i: 1 }],
      [{ i: 5, m: [1] }, { i: 1 }, { i: 2 }],
      [-1, 1, -1],
    ],
  ])("%s", (_why, before, after, from) => {
    const out = shareUnchanged(before, structuredClone(after));
    expect(out).toStrictEqual(after);
    expect(out.map((item) => before.indexOf(item))).toEqual(from);
  });

  it("shares the members of an item that changed beside an item added", () => {
    const before = [{ i: 0, m: [1] }, { i: 1 }];
    const out = shareUnchanged(before, [{ i: 5, m: [1] }, { i: 1 }, { i: 2 }]);
    expect(out[0].m).toBe(before[0].m);
  });

  it("never shares a member named like the prototype", () => {
    const last = JSON.parse('{"__proto__": {"p": 1}, "k": [1]}');
    const next = JSON.parse('{"__proto__": {"p": 1}, "k": [1]}');
    const out = shareUnchanged(last, next) as Record<string, unknown>;
    expect(Object.getPrototypeOf(out)).toBe(Object.prototype);
    expect(Object.hasOwn(out, "__proto__")).toBe(true);
  });
});
