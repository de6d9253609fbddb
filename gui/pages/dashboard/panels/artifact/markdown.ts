// The deliverable viewer's small Markdown reading: a line at a time, never joined, never
// interpreted as markup. Headings, bulleted and numbered lists, one-line quotes, pipe tables
// and paragraphs; inline bold, italic and code. Nothing else is recognised: links, images,
// fences, rules, nesting and escapes stay the text they are.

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

const HEADINGS = [["### ", 3], ["## ", 2], ["# ", 1]] as const;
const NUMBERED = /^\d+\.\s/;
const INLINE = /(\*\*[^*]+\*\*|\*[^*]+\*|`[^`]+`)/;

const isBullet = (line: string) => line.startsWith("- ") || line.startsWith("• ");
const isNumbered = (line: string) => NUMBERED.test(line);
const isTableLine = (line: string) => line.startsWith("|");

/** Bold, italic and code pieces of one line; only a match is ever formatted. */
export function parseInline(text: string): InlinePiece[] {
  // Split with one capture group: matches sit at the odd places.
  return text.split(INLINE).flatMap((part, i): InlinePiece[] => {
    if (part === "") return [];
    if (i % 2 === 0) return [{ kind: "text", text: part }];
    if (part.startsWith("**")) return [{ kind: "bold", text: part.slice(2, -2) }];
    if (part.startsWith("*")) return [{ kind: "italic", text: part.slice(1, -1) }];
    return [{ kind: "code", text: part.slice(1, -1) }];
  });
}

function tableOf(lines: readonly string[]): MarkdownBlock[] {
  const kept = lines
    .filter((line) => !line.includes("---"))
    .map((line) => line.split("|").filter((piece) => piece !== "").map((piece) => piece.trim()));
  if (kept.length === 0) return [];
  return [{ kind: "table", header: kept[0], rows: kept.slice(1) }];
}

/** The blocks of a text, line by line; a line's trailing "\r" is dropped first. */
export function parseMarkdown(content: string): MarkdownBlock[] {
  const lines = content.split("\n").map((line) => (line.endsWith("\r") ? line.slice(0, -1) : line));
  const blocks: MarkdownBlock[] = [];
  const run = (from: number, test: (line: string) => boolean) => {
    let end = from;
    while (end < lines.length && test(lines[end])) end++;
    return lines.slice(from, end);
  };
  for (let i = 0; i < lines.length; ) {
    const line = lines[i];
    const heading = HEADINGS.find(([marker]) => line.startsWith(marker));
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
  return blocks;
}
