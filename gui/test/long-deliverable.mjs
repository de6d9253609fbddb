// A long synthetic deliverable with every kind of block the viewer draws, for benchmarks and
// the browser's long-document journey. Section n starts with the heading "Section n". Plain
// JavaScript, so that the browser benchmark runs it with node alone.

const SECTION = [
  "## Section {n}",
  "The **plan** for step {n} covers the *cut-over* window and the `rollback` of the billing export.",
  "- first item of {n} with **bold**",
  "- second item of {n}",
  "1. numbered {n}",
  "2. numbered again",
  "> a quote about {n}",
  "| Name | Price | Note |",
  "|---|---|---|",
  "| Mug {n} | **28** | ok |",
  "",
  "A closing paragraph with a * lone star and ** two of them, then `code` and the end.",
];

export const LINES_PER_SECTION = SECTION.length;

/** The first `lines` lines of the sections 0, 1, 2, ... */
export function longDeliverable(lines) {
  const out = [];
  for (let n = 0; out.length < lines; n++) for (const line of SECTION) out.push(line.replaceAll("{n}", String(n)));
  return out.slice(0, lines).join("\n");
}
