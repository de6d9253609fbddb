// The deliverable viewer's small Markdown reading: a line at a time, never joined, never
// interpreted as markup. Headings, bulleted and numbered lists, one-line quotes, pipe tables
// and paragraphs; inline bold, italic and code. Nothing else is recognised: links, images,
// fences, rules, nesting and escapes stay the text they are.

import type { LineSource } from "./text-lines";

export type InlineKind = "text" | "bold" | "italic" | "code";

export interface InlinePiece {
  kind: InlineKind;
  text: string;
}

export type MarkdownBlock =
  | { kind: "heading"; level: 1 | 2 | 3; pieces: InlinePiece[] }
  | { kind: "bullets"; items: InlinePiece[][] }
  | { kind: "numbers"; items: InlinePiece[][] }
  | { kind: "quote"; pieces: InlinePiece[] }
  | { kind: "table"; header: string[]; rows: string[][] }
  | { kind: "paragraph"; pieces: InlinePiece[] };

const HEADINGS = [
  ["### ", 3],
  ["## ", 2],
  ["# ", 1],
] as const;
const NUMBERED = /^\d+\.\s/;

const isBullet = (line: string) => line.startsWith("- ") || line.startsWith("• ");
const isNumbered = (line: string) => NUMBERED.test(line);
const isTableLine = (line: string) => line.startsWith("|");

function headingOf(line: string): (typeof HEADINGS)[number] | undefined {
  if (line.charCodeAt(0) !== 35) return undefined; // "#"
  return HEADINGS.find(([marker]) => line.startsWith(marker));
}

/** Where the formatted piece that starts at `at` ends (past its closing marker), or -1: two
 *  asterisks, non-asterisks, two asterisks; one asterisk, non-asterisks, one asterisk; a
 *  backtick, non-backticks, a backtick. The first of these that fits is the one taken. */
function formattedEnd(text: string, at: number): number {
  const c = text[at];
  if (c === "`") {
    const close = text.indexOf("`", at + 1);
    return close > at + 1 ? close + 1 : -1;
  }
  if (c !== "*") return -1;
  if (text[at + 1] === "*") {
    const close = text.indexOf("*", at + 2);
    return close > at + 2 && text[close + 1] === "*" ? close + 2 : -1;
  }
  const close = text.indexOf("*", at + 1);
  return close > at + 1 ? close + 1 : -1;
}

/** Bold, italic and code pieces of one line; only a match is ever formatted. The line is
 *  read from left to right, the leftmost match first. */
export function parseInline(text: string): InlinePiece[] {
  const pieces: InlinePiece[] = [];
  let plainFrom = 0;
  for (let at = 0; at < text.length; at++) {
    const c = text.charCodeAt(at);
    if (c !== 42 && c !== 96) continue; // "*" and "`"
    const end = formattedEnd(text, at);
    if (end < 0) continue;
    if (at > plainFrom) pieces.push({ kind: "text", text: text.slice(plainFrom, at) });
    const part = text.slice(at, end);
    if (part.startsWith("**")) pieces.push({ kind: "bold", text: part.slice(2, -2) });
    else if (part.startsWith("*")) pieces.push({ kind: "italic", text: part.slice(1, -1) });
    else pieces.push({ kind: "code", text: part.slice(1, -1) });
    plainFrom = end;
    at = end - 1;
  }
  if (plainFrom < text.length) pieces.push({ kind: "text", text: text.slice(plainFrom) });
  return pieces;
}

function tableOf(lines: readonly string[]): MarkdownBlock[] {
  const kept = lines
    .filter((line) => !line.includes("---"))
    .map((line) =>
      line
        .split("|")
        .filter((piece) => piece !== "")
        .map((piece) => piece.trim()),
    );
  if (kept.length === 0) return [];
  return [{ kind: "table", header: kept[0], rows: kept.slice(1) }];
}

/** A text's lines, each without its trailing "\r". */
export function markdownLines(content: string): string[] {
  const lines = content.split("\n");
  for (let i = 0; i < lines.length; i++) if (lines[i].endsWith("\r")) lines[i] = lines[i].slice(0, -1);
  return lines;
}

/** Reads blocks from line `from` on into `blocks`, stopping at the first block that starts at
 *  or after `until`; returns where the next block starts (the count of lines at the end). Read
 *  in such pieces, one after the other, a text gives the same blocks as read whole. */
export function readBlocks(lines: LineSource, from: number, until: number, blocks: MarkdownBlock[]): number {
  const run = (start: number, test: (line: string) => boolean) => {
    const found: string[] = [];
    for (let line = lines.at(start); line !== undefined && test(line); line = lines.at(start + found.length)) found.push(line);
    return found;
  };
  let i = from;
  let line: string | undefined;
  while (i < until && (line = lines.at(i)) !== undefined) {
    const heading = headingOf(line);
    if (heading) {
      blocks.push({ kind: "heading", level: heading[1], pieces: parseInline(line.slice(heading[0].length)) });
      i++;
    } else if (isBullet(line)) {
      const items = run(i, isBullet);
      blocks.push({ kind: "bullets", items: items.map((item) => parseInline(item.slice(2))) });
      i += items.length;
    } else if (isNumbered(line)) {
      const items = run(i, isNumbered);
      blocks.push({ kind: "numbers", items: items.map((item) => parseInline(item.replace(NUMBERED, ""))) });
      i += items.length;
    } else if (line.startsWith("> ")) {
      blocks.push({ kind: "quote", pieces: parseInline(line.slice(2)) });
      i++;
    } else if (isTableLine(line)) {
      const rows = run(i, isTableLine);
      blocks.push(...tableOf(rows));
      i += rows.length;
    } else {
      if (line.trim() !== "") blocks.push({ kind: "paragraph", pieces: parseInline(line) });
      i++;
    }
  }
  return i;
}

/** The blocks of a text, line by line; a line's trailing "\r" is dropped first. */
export function parseMarkdown(content: string): MarkdownBlock[] {
  const blocks: MarkdownBlock[] = [];
  const lines = markdownLines(content);
  readBlocks(lines, 0, lines.length, blocks);
  return blocks;
}
