// @vitest-environment node
import fc from "fast-check";
import { describe, expect, it } from "vitest";
import { markdownLines, parseInline, parseMarkdown, readBlocks, type InlinePiece } from "./markdown";
import { TextLines } from "./text-lines";

const t = (text: string): InlinePiece => ({ kind: "text", text });
const p = (...pieces: InlinePiece[]) => ({ kind: "paragraph", pieces });

describe("parseMarkdown", () => {
  it.each([
    ["level-1 heading", "# Title", [{ kind: "heading", level: 1, pieces: [t("Title")] }]],
    ["level-2 heading", "## Plan", [{ kind: "heading", level: 2, pieces: [t("Plan")] }]],
    ["level-3 heading", "### Notes", [{ kind: "heading", level: 3, pieces: [t("Notes")] }]],
    ["four hashes are a paragraph", "#### Deep", [p(t("#### Deep"))]],
    ["a hash without its space is a paragraph", "#tag", [p(t("#tag"))]],
    [
      "heading text is inline-formatted",
      "## The **plan**",
      [{ kind: "heading", level: 2, pieces: [t("The "), { kind: "bold", text: "plan" }] }],
    ],
    ["both bullet forms make one list", "- one\n• two\n- three", [{ kind: "bullets", items: [[t("one")], [t("two")], [t("three")]] }]],
    [
      "an empty line ends a list",
      "- one\n\n- two",
      [
        { kind: "bullets", items: [[t("one")]] },
        { kind: "bullets", items: [[t("two")]] },
      ],
    ],
    ["an indented item is a paragraph", "- one\n  - nested", [{ kind: "bullets", items: [[t("one")]] }, p(t("  - nested"))]],
    ["a dash without its space is a paragraph", "-x", [p(t("-x"))]],
    ["numbered list counts its own items", "1. x\n3. y", [{ kind: "numbers", items: [[t("x")], [t("y")]] }]],
    [
      "numbered items lose their marker only",
      "12.\tfirst\n7. second item",
      [{ kind: "numbers", items: [[t("first")], [t("second item")]] }],
    ],
    ["a number without its space is a paragraph", "2024.", [p(t("2024."))]],
    [
      "quotes are not merged",
      "> one\n> two",
      [
        { kind: "quote", pieces: [t("one")] },
        { kind: "quote", pieces: [t("two")] },
      ],
    ],
    [
      "a table skips its separator rows",
      "| Name | Price |\n|---|---|\n| Mug | **28** |",
      [{ kind: "table", header: ["Name", "Price"], rows: [["Mug", "**28**"]] }],
    ],
    ["empty cells are dropped", "| a || b |", [{ kind: "table", header: ["a", "b"], rows: [] }]],
    ["a run of only separator rows renders nothing", "|---|---|\n| --- |", []],
    ["a line containing --- anywhere is skipped", "| a |\n| x --- y |\n| b |", [{ kind: "table", header: ["a"], rows: [["b"]] }]],
    ["--- is a paragraph", "---", [p(t("---"))]],
    ["a fence line is a paragraph", "```js", [p(t("```js"))]],
    ["lines are never joined", "first line\nsecond line", [p(t("first line")), p(t("second line"))]],
    ["blank and white-space lines produce nothing", "\n   \n\t\nx", [p(t("x"))]],
    [
      "CRLF endings are dropped",
      "# Title\r\n- a\r\n1. b\r\n| c |\r\n\r\nend\r",
      [
        { kind: "heading", level: 1, pieces: [t("Title")] },
        { kind: "bullets", items: [[t("a")]] },
        { kind: "numbers", items: [[t("b")]] },
        { kind: "table", header: ["c"], rows: [] },
        p(t("end")),
      ],
    ],
    ["links and images stay text", "[site](http://x) ![i](y.png)", [p(t("[site](http://x) ![i](y.png)"))]],
    ["an empty text has no blocks", "", []],
  ])("%s", (_name, input, blocks) => {
    expect(parseMarkdown(input)).toEqual(blocks);
  });

  it("keeps markup, long words and right-to-left text as they are", () => {
    const hostile = '<script>alert(1)</script> <img src=x onerror="alert(2)"> \u202Eevil\u202C ' + "w".repeat(400);
    expect(parseMarkdown(`# ${hostile}\n| <b>cell</b> |`)).toEqual([
      { kind: "heading", level: 1, pieces: [t(hostile)] },
      { kind: "table", header: ["<b>cell</b>"], rows: [] },
    ]);
  });
});

describe("parseInline", () => {
  it.each([
    [
      "bold, italic and code",
      "**bold** and *it* and `code`",
      [{ kind: "bold", text: "bold" }, t(" and "), { kind: "italic", text: "it" }, t(" and "), { kind: "code", text: "code" }],
    ],
    ["a lone asterisk is plain", "a * b", [t("a * b")]],
    ["a lone double asterisk is plain", "x ** y", [t("x ** y")]],
    ["an unclosed backtick is plain", "run `npm", [t("run `npm")]],
    ["code keeps asterisks", "`a*b*c`", [{ kind: "code", text: "a*b*c" }]],
    ["empty markers are plain", "**** and ``", [t("**** and ``")]],
    ["a leftover asterisk stays", "**b***", [{ kind: "bold", text: "b" }, t("*")]],
    [
      "matches are found left to right",
      "*a **b** c*",
      [
        { kind: "italic", text: "a " },
        { kind: "italic", text: "b" },
        { kind: "italic", text: " c" },
      ],
    ],
  ])("%s", (_name, input, pieces) => {
    expect(parseInline(input)).toEqual(pieces);
  });

  // The rule as a regular expression, split at its matches, is the reading every other
  // one must agree with.
  const RULE = /(\*\*[^*]+\*\*|\*[^*]+\*|`[^`]+`)/;
  const byRule = (text: string): InlinePiece[] =>
    text.split(RULE).flatMap((part, i): InlinePiece[] => {
      if (part === "") return [];
      if (i % 2 === 0) return [t(part)];
      if (part.startsWith("**")) return [{ kind: "bold", text: part.slice(2, -2) }];
      if (part.startsWith("*")) return [{ kind: "italic", text: part.slice(1, -1) }];
      return [{ kind: "code", text: part.slice(1, -1) }];
    });

  it("reads any line of markers and letters as the rule does", () => {
    const line = fc.array(fc.constantFrom("*", "**", "`", "a", " ", "b c"), { maxLength: 24 }).map((parts) => parts.join(""));
    fc.assert(
      fc.property(line, (text) => {
        expect(parseInline(text)).toEqual(byRule(text));
      }),
      { numRuns: 2000 },
    );
  });
});

describe("readBlocks", () => {
  // Its lines split whole, or from the text as far as the reading has asked (a few characters
  // at a time, so that runs of items and rows cross the places where the text was split).
  it.each([
    ["split whole", (text: string) => markdownLines(text)],
    ["split as it is read", (text: string) => new TextLines(text, 5)],
  ])("gives the whole text's blocks when read in pieces of any size, its lines %s", (_case, linesOf) => {
    const line = fc.constantFrom("# h", "- a", "• b", "1. n", "2. m", "> q", "| x | y |", "|---|", "", "text *it*", "  - in", "- c\r");
    fc.assert(
      fc.property(fc.array(line, { maxLength: 40 }), fc.integer({ min: 1, max: 7 }), (picked, piece) => {
        const text = picked.join("\n");
        const lines = linesOf(text);
        const blocks: ReturnType<typeof parseMarkdown> = [];
        for (let at = 0; lines.at(at) !== undefined;) at = readBlocks(lines, at, at + piece, blocks);
        expect(blocks).toEqual(parseMarkdown(text));
      }),
      { numRuns: 500 },
    );
  });
});
