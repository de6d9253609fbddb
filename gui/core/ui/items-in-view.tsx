// A long list whose items differ in height (a wrapping line, a block of text) drawn a screenful
// at a time: the items in its scrolling panel's view and a few around them are in the page, each
// measured once drawn; the others keep their room (estimated until measured) so the panel
// scrolls as far. The list may stand anywhere in its panel, below and above other content.

import { useLayoutEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { useVirtualizer } from "@tanstack/react-virtual";
import { scrollerOf } from "./scroller-of";

/** The nearest ancestor that scrolls vertically (the panel), else the document's scroller. */
function scrollingAncestor(element: HTMLElement): HTMLElement {
  return scrollerOf(element.parentElement) ?? (document.scrollingElement as HTMLElement | null) ?? document.documentElement;
}

/** An item's height as laid out, fractions of a pixel kept: rounded heights add up to an item
 *  placed a few pixels off the place it has with every item drawn. */
function measuredHeight(element: Element, entry: ResizeObserverEntry | undefined): number {
  return entry?.borderBoxSize?.[0]?.blockSize ?? element.getBoundingClientRect().height;
}

/** Where the list starts within its scroller's content, in px. */
function offsetWithin(list: HTMLElement, scroller: HTMLElement): number {
  return list.getBoundingClientRect().top - scroller.getBoundingClientRect().top + scroller.scrollTop;
}

export interface ItemsInViewProps {
  /** The list's element: `ul` when the items are `li`. */
  as?: "div" | "ul";
  /** The class of the element that holds the drawn items (a flex column with its gap). */
  className?: string;
  /** The class of each item's own element, or of item `index`'s. */
  itemClassName?: string | ((index: number) => string);
  count: number;
  /** The gap between two items, in px (the one `className` sets). */
  gap: number;
  /** Item `index`'s height before it is measured, in px; asked once per item. */
  estimate: (index: number) => number;
  /** What item `index` holds. */
  item: (index: number) => ReactNode;
  /** The identity of the items `estimate` reads: a new one starts the estimates afresh. */
  source?: unknown;
}

export function ItemsInView({ as: List = "div", className, itemClassName, count, gap, estimate, item, source }: ItemsInViewProps) {
  const list = useRef<HTMLDivElement>(null);
  const [scroller, setScroller] = useState<HTMLElement | null>(null);
  const [margin, setMargin] = useState(0);
  useLayoutEffect(() => {
    const element = list.current;
    if (!element) return;
    const found = scrollingAncestor(element);
    setScroller(found);
    setMargin(offsetWithin(element, found));
    // What sits above the list in its panel may change height.
    const observer = typeof ResizeObserver === "function" ? new ResizeObserver(() => setMargin(offsetWithin(element, found))) : null;
    observer?.observe(found.firstElementChild ?? found);
    return () => observer?.disconnect();
  }, []);
  // Each item's estimate is worked out once: the list asks for all of them whenever it grows.
  const estimates = useMemo(() => ({ of: source, sizes: [] as number[] }), [source]);
  const virtualizer = useVirtualizer({
    count,
    getScrollElement: () => scroller,
    estimateSize: (i) => (estimates.sizes[i] ??= estimate(i)),
    gap,
    measureElement: measuredHeight,
    overscan: 8,
    scrollMargin: margin,
  });
  const items = virtualizer.getVirtualItems();
  const first = items[0]?.start ?? 0;
  const Item = List === "ul" ? "li" : "div";
  return (
    <div ref={list} className="relative" style={{ height: virtualizer.getTotalSize() }}>
      <List
        className={`absolute inset-x-0 top-0 ${className ?? ""}`}
        style={{ transform: `translateY(${first - virtualizer.options.scrollMargin}px)` }}
      >
        {items.map((drawn) => (
          <Item
            key={drawn.key}
            data-index={drawn.index}
            ref={virtualizer.measureElement}
            className={typeof itemClassName === "function" ? itemClassName(drawn.index) : itemClassName}
          >
            {item(drawn.index)}
          </Item>
        ))}
      </List>
    </div>
  );
}
