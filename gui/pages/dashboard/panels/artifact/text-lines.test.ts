// @vitest-environment node
import fc from "fast-check";
import { describe, expect, it } from "vitest";
import { TextLines } from "./text-lines";

/** Every line up to the first index with none. */
const allLines = (lines: TextLines) => {
  const out: string[] = [];
  for (let i = 0; lines.at(i) !== undefined; i++) out.push(lines.at(i) as string);
  return out;
};

describe("TextLines", () => {
  it("gives the lines of a whole split, in pieces of any size and asked for in any order", () => {
    const text = fc.array(fc.constantFrom("a", "bc", "\n", "\r\n", "\r", "", " "), { maxLength: 30 }).map((parts) => parts.join(""));
    fc.assert(
      fc.property(text, fc.integer({ min: 0, max: 9 }), fc.array(fc.nat(40), { maxLength: 6 }), (content, piece, asked) => {
        const whole = content.split("\n").map((line) => (line.endsWith("\r") ? line.slice(0, -1) : line));
        const lines = new TextLines(content, piece);
        for (const index of asked) expect(lines.at(index)).toBe(whole[index]);
        expect(allLines(lines)).toEqual(whole);
      }),
      { numRuns: 1000 },
    );
  });

  it.each([
    ["an empty text is one empty line", "", [""]],
    ["a final line break leaves an empty last line", "a\n", ["a", ""]],
    ["a line break at a piece's end", "ab\ncd\n", ["ab", "cd", ""]],
  ])("%s", (_case, content, lines) => {
    expect(allLines(new TextLines(content, 2))).toEqual(lines);
  });
});
