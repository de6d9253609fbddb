// A deliverable drawn to a string by the renderer users run (React's production build), at
// 1,000, 10,000 and 20,000 lines, per 1,000 lines, beside the same text drawn as one plain
// paragraph per line (React's own floor for that much text) in the same run. Built and run by markdown_render_bench.sh.
import { createElement } from "react";
import { renderToString } from "react-dom/server";
import { longDeliverable } from "../gui/test/long-deliverable.mjs";
import { parseMarkdown } from "../gui/pages/dashboard/panels/artifact/markdown";
import { MarkdownBlocks } from "../gui/pages/dashboard/panels/artifact/markdown-view";

const ROUNDS = 5;

function timed(run: () => void): { best: number; median: number } {
  const times: number[] = [];
  for (let i = 0; i < ROUNDS; i++) {
    const start = performance.now();
    run();
    times.push(performance.now() - start);
  }
  times.sort((a, b) => a - b);
  return { best: times[0], median: times[Math.floor(ROUNDS / 2)] };
}

console.log("lines    drawn/1k lines (median, best)    reference: plain paragraphs/1k lines (median)    ratio");
for (const lines of [1_000, 10_000, 20_000]) {
  const text = longDeliverable(lines);
  const blocks = parseMarkdown(text);
  renderToString(createElement(MarkdownBlocks, { blocks }));
  const drawn = timed(() => renderToString(createElement(MarkdownBlocks, { blocks })));
  const plain = () => createElement("div", null, text.split("\n").map((line, i) => createElement("p", { key: i }, line)));
  const split = timed(() => renderToString(plain()));
  const per = (ms: number) => (ms * 1000) / lines;
  console.log(
    `${String(lines).padStart(6)}    ${per(drawn.median).toFixed(1).padStart(7)} ms (${per(drawn.best).toFixed(1)} ms)` +
      `                ${per(split.median).toFixed(1).padStart(7)} ms                            ${(drawn.median / split.median).toFixed(2)}x`,
  );
}
console.log("goal: drawn under 50 ms per 1,000 lines");
