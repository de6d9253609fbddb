// A deliverable's text as blocks: every piece is React text, never markup.

import { Fragment, useMemo } from "react";
import { parseMarkdown, type InlinePiece, type MarkdownBlock } from "./markdown";

const WRAP = "break-words [overflow-wrap:anywhere]";

function Inline({ pieces }: { pieces: readonly InlinePiece[] }) {
  return pieces.map((piece, i) => {
    if (piece.kind === "bold") return <strong key={i} className="font-semibold">{piece.text}</strong>;
    if (piece.kind === "italic") return <em key={i}>{piece.text}</em>;
    if (piece.kind === "code") return <code key={i} className="inline-block max-w-full rounded bg-secondary px-1 align-baseline font-mono text-[0.9em] [overflow-wrap:anywhere]">{piece.text}</code>;
    return <Fragment key={i}>{piece.text}</Fragment>;
  });
}

const HEADING_CLASS = { 1: "text-lg font-semibold", 2: "text-base font-semibold", 3: "text-sm font-semibold" } as const;

function Block({ block }: { block: MarkdownBlock }) {
  switch (block.kind) {
    case "heading": {
      const Tag = (["h1", "h2", "h3"] as const)[block.level - 1];
      return <Tag dir="auto" className={`${HEADING_CLASS[block.level]} ${WRAP}`}><Inline pieces={block.pieces} /></Tag>;
    }
    case "bullets":
    case "numbers": {
      const List = block.kind === "bullets" ? "ul" : "ol";
      return (
        <List className={`flex flex-col gap-0.5 ${WRAP}`}>
          {block.items.map((item, i) => (
            <li key={i} dir="auto" className="flex gap-2">
              <span className="shrink-0 text-muted-foreground" aria-hidden>{block.kind === "bullets" ? "•" : `${i + 1}.`}</span>
              <span className="min-w-0"><Inline pieces={item} /></span>
            </li>
          ))}
        </List>
      );
    }
    case "quote":
      return <blockquote dir="auto" className={`border-l-2 border-primary/50 pl-3 text-muted-foreground ${WRAP}`}><Inline pieces={block.pieces} /></blockquote>;
    case "table":
      return (
        <div className="overflow-x-auto">
          <table className="text-left text-xs">
            <thead>
              <tr>{block.header.map((cell, i) => <th key={i} dir="auto" className={`border-b border-border px-2 py-1 font-medium ${WRAP}`}>{cell}</th>)}</tr>
            </thead>
            <tbody>
              {block.rows.map((row, r) => (
                <tr key={r}>{row.map((cell, i) => <td key={i} dir="auto" className={`border-b border-border/40 px-2 py-1 ${WRAP}`}>{cell}</td>)}</tr>
              ))}
            </tbody>
          </table>
        </div>
      );
    case "paragraph":
      return <p dir="auto" className={WRAP}><Inline pieces={block.pieces} /></p>;
  }
}

export interface MarkdownViewProps {
  content: string;
}

export function MarkdownView({ content }: MarkdownViewProps) {
  const blocks = useMemo(() => parseMarkdown(content), [content]);
  return (
    <div className="flex flex-col gap-2 text-sm leading-relaxed" data-testid="markdown-view">
      {blocks.map((block, i) => <Block key={i} block={block} />)}
    </div>
  );
}
