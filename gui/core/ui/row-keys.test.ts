// @vitest-environment node
import { describe, expect, it } from "vitest";
import { rowKey, rowKeys } from "./row-keys";

describe("rowKeys", () => {
  it.each<[string, { id?: unknown }[], string[]]>([
    ["distinct ids stay as they are", [{ id: "a" }, { id: "b" }], ["a", "b"]],
    ["a repeated id gets its repeat number", [{ id: "x" }, { id: "x" }, { id: "y" }, { id: "x" }], ["x", "x~1", "y", "x~2"]],
    ["empty and missing ids are keys too", [{ id: "" }, {}, { id: null }], ["", "~1", "~2"]],
    ["a repeat never takes an id that is in the list", [{ id: "x" }, { id: "x~1" }, { id: "x" }], ["x", "x~1", "x~2"]],
  ])("%s", (_why, items, expected) => {
    const keys = rowKeys(items, "id");
    expect(keys).toEqual(expected);
    expect(new Set(keys).size).toBe(items.length);
  });

  it("gives the same keys row by row inside a map", () => {
    const items = [{ id: "x" }, { id: "x" }];
    expect(items.map((_, i, all) => rowKey(all, i, "id"))).toEqual(["x", "x~1"]);
  });
});
