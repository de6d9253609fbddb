// A list of items of any height (a feed's messages, decision cards, a text's blocks, team
// members whose lines wrap): up to `drawnAtOnce` items are all drawn; a longer list draws the
// items in its scrolling panel's view and a few around them, each measured once drawn, the
// others keeping an estimated room so the panel scrolls as far, and draws the next ones as the
// panel scrolls. A feed of thousands is then a screenful of rows in the page, not thousands of
// rows (and their avatars) built and laid out on every pushed update. The list may stand
// anywhere in its panel, below and above other content. (A list of one-line rows of one height
// has the lighter RowsInView.)

import { useVirtualizer, type Virtualizer } from "@tanstack/react-virtual";
import { useLayoutEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { mergeClassNames } from "./merge-class-names";
import { scrollerOf } from "./scroller-of";

/** Up to this many items are all drawn at once, unless the list says otherwise. */
export const ITEMS_DRAWN_AT_ONCE = 60;
const OVERSCAN_ITEMS = 8;

export interface ItemsInViewProps {
  /** The list's element: `ul` when the items are `li`. */
  as?: "div" | "ul";
  /** The list's classes; the room between items is `gap` (px), set here. */
  className?: string;
  count: number;
  /** Item `index`'s height in px before it has been drawn and measured; asked once per item. */
  estimate: (index: number) => number;
  /** The room between two items, in px. */
  gap?: number;
  drawnAtOnce?: number;
  /** Item `index`'s key, unique in the list (its place when not given). */
  keyOf?: (index: number) => string | number;
  /** Item `index`'s content, drawn inside the list's item element (`li` in a `ul`). */
  item: (index: number) => ReactNode;
  /** The classes of each item element, or of item `index`'s. */
  itemClassName?: string | ((index: number) => string);
  /** The identity of the items `estimate` reads: a new one starts the estimates afresh. */
  source?: unknown;
  "data-testid"?: string;
}

const classOf = (itemClassName: ItemsInViewProps["itemClassName"], index: number) =>
  mergeClassNames("min-w-0", typeof itemClassName === "function" ? itemClassName(index) : itemClassName);

/** The nearest ancestor that scrolls vertically (the panel), else the document's scroller. */
function scrollingAncestor(element: HTMLElement): HTMLElement {
  return scrollerOf(element.parentElement) ?? (document.scrollingElement as HTMLElement | null) ?? document.documentElement;
}

/** Where the list starts within its scroller's content, in px. */
function offsetWithin(list: HTMLElement, scroller: HTMLElement): number {
  return list.getBoundingClientRect().top - scroller.getBoundingClientRect().top + scroller.scrollTop;
}

/** An item's height as laid out, fractions of a pixel kept: rounded heights add up to an item
 *  placed a few pixels off the place it has with every item drawn. Asked without the observer's
 *  entry (as each item's element is attached, during the update's commit), an item measured
 *  before keeps its height: reading the box there would lay out the page inside the update,
 *  and the observer tells the new height after the frame's layout if it changed. */
function measuredHeight(element: Element, entry: ResizeObserverEntry | undefined, list: Virtualizer<HTMLElement, Element>): number {
  const observed = entry?.borderBoxSize?.[0]?.blockSize;
  if (observed !== undefined) return observed;
  if (!entry) {
    const known = list.itemSizeCache.get(list.options.getItemKey(list.indexFromElement(element)));
    if (known !== undefined) return known;
  }
  return element.getBoundingClientRect().height;
}

export function ItemsInView(props: ItemsInViewProps) {
  const { as: List = "div", className, count, gap = 0, drawnAtOnce = ITEMS_DRAWN_AT_ONCE, keyOf, item, itemClassName } = props;
  const Item = List === "ul" ? "li" : "div";
  if (count <= drawnAtOnce)
    return (
      <List className={className} style={{ display: "flex", flexDirection: "column", gap }} data-testid={props["data-testid"]}>
        {Array.from({ length: count }, (_, i) => (
          <Item key={keyOf ? keyOf(i) : i} className={classOf(itemClassName, i)}>
            {item(i)}
          </Item>
        ))}
      </List>
    );
  return <WindowedItems {...props} />;
}

/** The list's scroller and where the list starts in its content. */
interface Place {
  scroller: HTMLElement;
  margin: number;
}

function WindowedItems(props: ItemsInViewProps) {
  const { as: List = "div", className, count, estimate, gap = 0, keyOf, item, itemClassName, source } = props;
  const list = useRef<HTMLDivElement>(null);
  const [place, setPlace] = useState<Place | null>(null);
  useLayoutEffect(() => {
    const element = list.current;
    if (!element) return;
    if (typeof ResizeObserver !== "function") {
      const scroller = scrollingAncestor(element);
      setPlace({ scroller, margin: offsetWithin(element, scroller) });
      return;
    }
    // Where the list stands is read once it has been laid out: the observer's first call comes
    // after the frame's layout, when reading styles and boxes costs nothing (read here, while a
    // big update's new rows are still to be styled, it would style and lay out the whole page
    // inside the update's task). Then again whenever the list or what sits above it in its
    // panel changes height.
    let scroller: HTMLElement | null = null;
    const observer = new ResizeObserver(() => {
      if (!scroller) {
        scroller = scrollingAncestor(element);
        observer.observe(scroller.firstElementChild ?? scroller);
      }
      const found = { scroller, margin: offsetWithin(element, scroller) };
      setPlace((present) => (present?.scroller === found.scroller && present.margin === found.margin ? present : found));
    });
    observer.observe(element);
    return () => observer.disconnect();
  }, []);
  // Each item's estimate is worked out once: the list asks for all of them whenever it grows.
  const estimates = useMemo(() => ({ of: source, sizes: [] as number[] }), [source]);
  const virtualizer = useVirtualizer({
    count,
    getScrollElement: () => place?.scroller ?? null,
    estimateSize: (i) => (estimates.sizes[i] ??= estimate(i)),
    getItemKey: keyOf ?? ((i) => i),
    gap,
    measureElement: measuredHeight,
    overscan: OVERSCAN_ITEMS,
    scrollMargin: place?.margin ?? 0,
    // Until the list has been laid out: the items from its start that a window's height holds
    // (as many as its view can show at most), drawn unmeasured.
    initialRect: { width: 0, height: typeof window === "undefined" ? 0 : window.innerHeight },
  });
  const items = virtualizer.getVirtualItems();
  const first = items[0]?.start ?? 0;
  const Item = List === "ul" ? "li" : "div";
  return (
    <div ref={list} className="relative min-w-0" style={{ height: virtualizer.getTotalSize() }} data-testid={props["data-testid"]}>
      <List
        className={mergeClassNames("absolute inset-x-0 top-0", className)}
        style={{ display: "flex", flexDirection: "column", gap, transform: `translateY(${first - virtualizer.options.scrollMargin}px)` }}
      >
        {items.map((entry) => (
          <Item
            key={entry.key}
            data-index={entry.index}
            ref={place ? virtualizer.measureElement : undefined}
            className={classOf(itemClassName, entry.index)}
          >
            {item(entry.index)}
          </Item>
        ))}
      </List>
    </div>
  );
}
