// Which rows of a long list of one-line rows are drawn: those in its scrolling panel's view and
// a few on either side. The rows are all of one height; the rows left out keep their room as
// two spacers, so the panel scrolls as far, and each drawn row stands where it would stand
// with every row drawn.

/** Where a list stands in its scrolling panel, in px of the panel's content. */
export interface RowGeometry {
  /** The top of the list's first row. */
  rowsTop: number;
  /** A row's height. */
  rowHeight: number;
  /** The gap between two rows. */
  gap: number;
  /** How far the panel is scrolled. */
  scrollTop: number;
  /** The height of the panel's view. */
  viewport: number;
}

/** The rows drawn: from `first` up to but not including `last`. */
export interface RowWindow {
  first: number;
  last: number;
}

/** The rows of a list of `count` that are in view, with `overscan` more on either side. */
export function rowWindow(geometry: RowGeometry, count: number, overscan: number): RowWindow {
  const { rowsTop, rowHeight, gap, scrollTop, viewport } = geometry;
  const pitch = rowHeight + gap;
  if (!(pitch > 0) || !Number.isFinite(pitch)) return { first: 0, last: Math.min(count, overscan) };
  const top = scrollTop - rowsTop;
  const inView = (value: number) => Math.min(count, Math.max(0, value));
  // A row is in view when its bottom is below the view's top and its top above the view's bottom.
  const first = inView(Math.floor((top + gap) / pitch) - overscan);
  const last = inView(Math.ceil((top + viewport) / pitch) + overscan);
  return last > first ? { first, last } : { first, last: first };
}

/** The heights of the spacers that stand for the rows before and after the window (0: none).
 *  A spacer is a flex item of the list like a row: the gap after it is the row's own. */
export function spacerHeights(window: RowWindow, count: number, rowHeight: number, gap: number): [number, number] {
  const room = (rows: number) => (rows > 0 ? rows * rowHeight + (rows - 1) * gap : 0);
  return [room(window.first), room(count - window.last)];
}
