// @vitest-environment node
import { describe, expect, it } from "vitest";
import { mergeClassNames } from "./merge-class-names";

describe("mergeClassNames", () => {
  it.each([
    [["p-2", "p-4"], "p-4"],
    // eslint-disable-next-line no-constant-binary-expression -- a conditional class as views write it
    [["text-sm", false && "hidden", "font-bold"], "text-sm font-bold"],
  ])("%j gives %s", (input, expected) => {
    expect(mergeClassNames(...input)).toBe(expected);
  });
});
