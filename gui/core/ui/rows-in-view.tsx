// A list of one-line rows (a team's members, one each): up to ROWS_DRAWN_AT_ONCE rows are all
// drawn; a longer list draws the rows in its scrolling panel's view and a few around them,
// the others keeping their room (row-window.ts), and draws the next ones as the panel scrolls.
// A team of hundreds is then a screenful of rows in the page, not tens of thousands of
// elements to build, style and lay out before the first frame and again on every change.

import { useEffect, useRef, useState, type ReactNode } from "react";
import { rowWindow, spacerHeights, type RowGeometry, type RowWindow } from "./row-window";
import { scrollerOf } from "./scroller-of";

/** Up to this many rows are all drawn at once; a longer list is drawn as its rows come into view. */
export const ROWS_DRAWN_AT_ONCE = 30;
/** Rows drawn beyond the view on either side. */
const OVERSCAN_ROWS = 8;
/** Rows drawn before the list has been laid out: more than the tallest of its panels shows. */
const FIRST_ROWS = 24;

const SPACER = "data-rows-spacer";

export interface RowsInViewProps {
  /** The list's element: `ul` when the rows are `li`. */
  as?: "div" | "ul";
  className?: string;
  count: number;
  /** A row's height with the gap after it, in px, until a drawn row has been measured. */
  estimatedPitch: number;
  /** Row `index`, with its key. */
  row: (index: number) => ReactNode;
}

/** Where the list's rows stand in the scroller (a row's height as last measured while none is
 *  drawn), or null before any row has been laid out. */
function measure(list: HTMLElement, scroller: HTMLElement, previous: RowGeometry | null): RowGeometry | null {
  const row = [...list.children].find((child) => !child.hasAttribute(SPACER));
  // The first element stands where the first row does: the first row, or the spacer in its place.
  const start = list.firstElementChild;
  const rowHeight = row ? row.getBoundingClientRect().height : (previous?.rowHeight ?? 0);
  if (!start || !(rowHeight > 0)) return previous;
  const view = scroller.getBoundingClientRect();
  return {
    rowsTop: start.getBoundingClientRect().top - view.top - scroller.clientTop + scroller.scrollTop,
    rowHeight,
    gap: Number.parseFloat(getComputedStyle(list).rowGap) || 0,
    scrollTop: scroller.scrollTop,
    viewport: scroller.clientHeight,
  };
}

interface Drawn extends RowWindow {
  rowHeight: number;
  gap: number;
}

const sameDrawn = (a: Drawn, b: Drawn) => a.first === b.first && a.last === b.last && a.rowHeight === b.rowHeight && a.gap === b.gap;

export function RowsInView({ as: List = "div", className, count, estimatedPitch, row }: RowsInViewProps) {
  const list = useRef<HTMLDivElement & HTMLUListElement>(null);
  const windowed = count > ROWS_DRAWN_AT_ONCE;
  const [drawn, setDrawn] = useState<Drawn>(() => ({ first: 0, last: FIRST_ROWS, rowHeight: estimatedPitch, gap: 0 }));

  useEffect(() => {
    const element = list.current;
    if (!element || !windowed || typeof ResizeObserver !== "function") return;
    let scroller: HTMLElement | null = null;
    let geometry: RowGeometry | null = null;
    let sized: Element | null = null;
    const redraw = () => {
      if (!geometry) return;
      const next = { ...rowWindow(geometry, count, OVERSCAN_ROWS), rowHeight: geometry.rowHeight, gap: geometry.gap };
      setDrawn((present) => (sameDrawn(present, next) ? present : next));
    };
    const onScroll = () => {
      if (!geometry || !scroller) return;
      geometry = { ...geometry, scrollTop: scroller.scrollTop };
      redraw();
    };
    // A row that takes the focus (Tab) is scrolled into view at once, but the scroll is told only
    // with the next frame: the rows around it are drawn now, before the next key moves on.
    element.addEventListener("focusin", onScroll);
    // Called once the list is laid out (its styles are known then, and reading them costs
    // nothing), and whenever the view, a row, or what stands above the list in its panel
    // changes size.
    const observer = new ResizeObserver(() => {
      if (!scroller) {
        scroller = scrollerOf(element);
        if (!scroller) return;
        observer.observe(scroller);
        if (scroller !== element) for (const child of scroller.children) observer.observe(child);
        scroller.addEventListener("scroll", onScroll, { passive: true });
      }
      geometry = measure(element, scroller, geometry);
      const row = [...element.children].find((child) => !child.hasAttribute(SPACER)) ?? null;
      if (row !== sized) {
        if (sized) observer.unobserve(sized);
        if (row) observer.observe(row);
        sized = row;
      }
      redraw();
    });
    observer.observe(element);
    return () => {
      scroller?.removeEventListener("scroll", onScroll);
      element.removeEventListener("focusin", onScroll);
      observer.disconnect();
    };
  }, [windowed, count]);

  if (!windowed)
    return (
      <List ref={list} className={className}>
        {Array.from({ length: count }, (_, i) => row(i))}
      </List>
    );
  const first = Math.min(drawn.first, count);
  const last = Math.min(Math.max(drawn.last, first), count);
  const [before, after] = spacerHeights({ first, last }, count, drawn.rowHeight, drawn.gap);
  const Spacer = List === "ul" ? "li" : "div";
  const spacer = (key: string, height: number) =>
    height > 0 && <Spacer key={key} aria-hidden="true" {...{ [SPACER]: "" }} style={{ height, flexShrink: 0 }} />;
  return (
    <List ref={list} className={className}>
      {spacer(" rows before", before)}
      {Array.from({ length: last - first }, (_, i) => row(first + i))}
      {spacer(" rows after", after)}
    </List>
  );
}
