import { createElement } from "react";
import { renderToString } from "react-dom/server";
import { bench, describe } from "vitest";
import { longDeliverable } from "../../../../test/long-deliverable.mjs";
import { parseMarkdown } from "./markdown";
import { MarkdownBlocks } from "./markdown-view";

// A deliverable at three lengths, every kind of block in it: read into blocks, and drawn to a
// string, beside splitting the same text into its lines (the least any reading of it does).
// Goals: drawn under 50 ms per 1,000 lines; read in time that grows with the text.
for (const [name, lines] of [
  ["x1", 1_000],
  ["x10", 10_000],
  ["x20", 20_000],
  ["x100", 100_000],
] as const) {
  const text = longDeliverable(lines);
  describe(`deliverable ${name}: ${lines} lines (${(text.length / 1e6).toFixed(1)} MB)`, () => {
    bench("read into blocks", () => {
      parseMarkdown(text);
    });
    bench("reference: split into lines", () => {
      text.split("\n");
    });
    if (lines <= 20_000) {
      const blocks = parseMarkdown(text);
      bench("drawn to a string (every block)", () => {
        renderToString(createElement(MarkdownBlocks, { blocks }));
      });
    }
  });
}
