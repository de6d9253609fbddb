// A deliverable's text as blocks: every piece is React text, never markup. A long one is read
// once, its lines split from the text as the reading reaches them, in slices between which the
// page goes on answering, and drawn a screenful at a time: the blocks in view (and a few around
// them) are in the page, the rest keep their room in the scrolling panel until they scroll into
// view.

import { Fragment, useEffect, useMemo, useState, type ReactNode } from "react";
import { parseMarkdown, readBlocks, type InlinePiece, type MarkdownBlock } from "./markdown";
import { TextLines, type LineSource } from "./text-lines";
import { ItemsInView } from "../../../../core/ui";

const CODE = "inline-block max-w-full rounded bg-secondary px-1 align-baseline font-mono text-[0.9em] daemon-text";
const LIST = "flex flex-col gap-0.5 daemon-text";
const QUOTE = "border-l-2 border-primary/50 pl-3 text-muted-foreground daemon-text";
const HEAD_CELL = "border-b border-border px-2 py-1 font-medium daemon-text";
const BODY_CELL = "border-b border-border/40 px-2 py-1 daemon-text";

function inline(pieces: readonly InlinePiece[]): ReactNode {
  if (pieces.length === 1 && pieces[0].kind === "text") return pieces[0].text;
  return pieces.map((piece, i) => {
    if (piece.kind === "bold")
      return (
        <strong key={i} className="font-semibold">
          {piece.text}
        </strong>
      );
    if (piece.kind === "italic") return <em key={i}>{piece.text}</em>;
    if (piece.kind === "code")
      return (
        <code key={i} className={CODE}>
          {piece.text}
        </code>
      );
    return <Fragment key={i}>{piece.text}</Fragment>;
  });
}

const HEADING_CLASS = {
  1: "text-lg font-semibold daemon-text",
  2: "text-base font-semibold daemon-text",
  3: "text-sm font-semibold daemon-text",
} as const;

/** One block's elements (a plain function: a long document has tens of thousands of them). */
function blockElement(block: MarkdownBlock, key?: number): ReactNode {
  switch (block.kind) {
    case "heading": {
      const Tag = (["h1", "h2", "h3"] as const)[block.level - 1];
      return (
        <Tag key={key} dir="auto" className={HEADING_CLASS[block.level]}>
          {inline(block.pieces)}
        </Tag>
      );
    }
    case "bullets":
    case "numbers": {
      const List = block.kind === "bullets" ? "ul" : "ol";
      return (
        <List key={key} className={LIST}>
          {block.items.map((item, i) => (
            <li key={i} dir="auto" className="flex gap-2">
              <span className="shrink-0 text-muted-foreground" aria-hidden>
                {block.kind === "bullets" ? "•" : `${i + 1}.`}
              </span>
              <span className="min-w-0">{inline(item)}</span>
            </li>
          ))}
        </List>
      );
    }
    case "quote":
      return (
        <blockquote key={key} dir="auto" className={QUOTE}>
          {inline(block.pieces)}
        </blockquote>
      );
    case "table":
      return (
        <div key={key} className="overflow-x-auto">
          <table className="text-left text-xs">
            <thead>
              <tr>
                {block.header.map((cell, i) => (
                  <th key={i} dir="auto" className={HEAD_CELL}>
                    {cell}
                  </th>
                ))}
              </tr>
            </thead>
            <tbody>
              {block.rows.map((row, r) => (
                <tr key={r}>
                  {row.map((cell, i) => (
                    <td key={i} dir="auto" className={BODY_CELL}>
                      {cell}
                    </td>
                  ))}
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      );
    case "paragraph":
      return (
        <p key={key} dir="auto" className="daemon-text">
          {inline(block.pieces)}
        </p>
      );
  }
}

/** Up to this many blocks are all drawn at once; a longer text is drawn as it comes into view. */
export const BLOCKS_DRAWN_AT_ONCE = 200;
const GAP_PX = 8;

/** A block's height before it is measured, from what it holds (about one line per row). */
export function estimatedHeight(block: MarkdownBlock): number {
  switch (block.kind) {
    case "heading":
      return 28;
    case "bullets":
    case "numbers":
      return 22 * block.items.length;
    case "table":
      return 26 * (block.rows.length + 1) + 8;
    default:
      return 22 * Math.max(1, Math.ceil(("pieces" in block ? block.pieces.reduce((n, p) => n + p.text.length, 0) : 0) / 100));
  }
}

/** A text up to this long is read whole at once; a longer one starts with its first lines. */
const READ_AT_ONCE_CHARS = 200_000;
const FIRST_LINES = 1_000;
const LINES_PER_STEP = 500;
/** How long one slice of reading may hold the page. */
const SLICE_MS = 12;
/** How often the blocks read so far are handed to the list while reading goes on: each hand-over
 *  lays out the list's room for all of them again. */
const SHOWN_EVERY_MS = 100;

interface Reading {
  lines: LineSource;
  blocks: MarkdownBlock[];
  /** The line the next block starts at. */
  next: number;
}

/** The content's blocks as read so far (`count` of them); the rest are read in the
 *  background, each piece once. */
function useBlocks(content: string): { blocks: readonly MarkdownBlock[]; count: number } {
  const reading = useMemo((): Reading => {
    if (content.length <= READ_AT_ONCE_CHARS) return { lines: [], blocks: parseMarkdown(content), next: 0 };
    const lines = new TextLines(content);
    const blocks: MarkdownBlock[] = [];
    return { lines, blocks, next: readBlocks(lines, 0, FIRST_LINES, blocks) };
  }, [content]);
  const [count, setCount] = useState(reading.blocks.length);
  useEffect(() => {
    setCount(reading.blocks.length);
    const more = () => reading.lines.at(reading.next) !== undefined;
    if (!more()) return;
    let timer: ReturnType<typeof setTimeout>;
    let shown = performance.now();
    const step = () => {
      const started = performance.now();
      while (more() && performance.now() - started < SLICE_MS)
        reading.next = readBlocks(reading.lines, reading.next, reading.next + LINES_PER_STEP, reading.blocks);
      const done = !more();
      if (done || performance.now() - shown >= SHOWN_EVERY_MS) {
        setCount(reading.blocks.length);
        shown = performance.now();
      }
      if (!done) timer = setTimeout(step, 0);
    };
    timer = setTimeout(step, 0);
    return () => clearTimeout(timer);
  }, [reading]);
  return { blocks: reading.blocks, count: Math.min(count, reading.blocks.length) };
}

function BlocksInView({ blocks, count }: { blocks: readonly MarkdownBlock[]; count: number }) {
  return (
    <ItemsInView
      className="flex flex-col gap-2"
      itemClassName="flex min-w-0 flex-col"
      count={count}
      gap={GAP_PX}
      source={blocks}
      estimate={(i) => estimatedHeight(blocks[i])}
      item={(i) => blockElement(blocks[i])}
    />
  );
}

export interface MarkdownViewProps {
  content: string;
}

export function MarkdownView({ content }: MarkdownViewProps) {
  const { blocks, count } = useBlocks(content);
  return (
    <div className="flex flex-col gap-2 text-sm leading-relaxed" data-testid="markdown-view">
      {count > BLOCKS_DRAWN_AT_ONCE ? <BlocksInView blocks={blocks} count={count} /> : <MarkdownBlocks blocks={blocks.slice(0, count)} />}
    </div>
  );
}

/** Every block drawn, in order. */
export function MarkdownBlocks({ blocks }: { blocks: readonly MarkdownBlock[] }) {
  return blocks.map((block, i) => blockElement(block, i));
}
