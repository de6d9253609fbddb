// A list of items of any height (a feed's messages, decision cards, a text's blocks): up to
// `drawnAtOnce` items are all drawn; a longer list draws the items in its scrolling panel's
// view and a few around them, each measured once drawn, the others keeping an estimated room,
// and draws the next ones as the panel scrolls. A feed of thousands is then a screenful of
// rows in the page, not thousands of rows (and their avatars) built and laid out on every
// pushed update. (A list of one-line rows of one height has the lighter RowsInView.)

import { useVirtualizer } from "@tanstack/react-virtual";
import { useLayoutEffect, useRef, useState, type ReactNode } from "react";
import { cn } from "./cn";
import { scrollerOf } from "./scroller-of";

/** Up to this many items are all drawn at once, unless the list says otherwise. */
export const ITEMS_DRAWN_AT_ONCE = 60;
const OVERSCAN_ITEMS = 8;

export interface ItemsInViewProps {
  /** The list's element: `ul` when the items are `li`. */
  as?: "div" | "ul";
  /** The list's classes: its gap is `gap` (px), set here. */
  className?: string;
  count: number;
  /** Item `index`'s height in px before it has been drawn and measured. */
  estimate: (index: number) => number;
  /** The room between two items, in px. */
  gap?: number;
  drawnAtOnce?: number;
  /** Item `index`'s key (unique in the list). */
  keyOf: (index: number) => string;
  /** Item `index`'s content, drawn inside the list's item element (`li` in a `ul`). */
  item: (index: number) => ReactNode;
  /** The classes of each item element. */
  itemClassName?: string;
  "data-testid"?: string;
}

function scrollingAncestor(element: HTMLElement): HTMLElement {
  return scrollerOf(element.parentElement) ?? (document.scrollingElement as HTMLElement | null) ?? document.documentElement;
}

/** Where the list starts within its scroller's content, in px. */
function offsetWithin(list: HTMLElement, scroller: HTMLElement): number {
  return list.getBoundingClientRect().top - scroller.getBoundingClientRect().top + scroller.scrollTop;
}

export function ItemsInView(props: ItemsInViewProps) {
  const { as: List = "div", className, count, gap = 0, drawnAtOnce = ITEMS_DRAWN_AT_ONCE, keyOf, item, itemClassName } = props;
  const Item = List === "ul" ? "li" : "div";
  if (count <= drawnAtOnce)
    return (
      <List className={className} style={{ display: "flex", flexDirection: "column", gap }} data-testid={props["data-testid"]}>
        {Array.from({ length: count }, (_, i) => (
          <Item key={keyOf(i)} className={cn("min-w-0", itemClassName)}>
            {item(i)}
          </Item>
        ))}
      </List>
    );
  return <WindowedItems {...props} />;
}

function WindowedItems({ as: List = "div", className, count, estimate, gap = 0, keyOf, item, itemClassName, ...rest }: ItemsInViewProps) {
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
  const virtualizer = useVirtualizer({
    count,
    getScrollElement: () => scroller,
    estimateSize: estimate,
    getItemKey: keyOf,
    gap,
    overscan: OVERSCAN_ITEMS,
    scrollMargin: margin,
  });
  const items = virtualizer.getVirtualItems();
  const first = items[0]?.start ?? 0;
  const Item = List === "ul" ? "li" : "div";
  return (
    <div ref={list} className="relative min-w-0" style={{ height: virtualizer.getTotalSize() }} data-testid={rest["data-testid"]}>
      <List
        className={cn("absolute inset-x-0 top-0", className)}
        style={{ display: "flex", flexDirection: "column", gap, transform: `translateY(${first - virtualizer.options.scrollMargin}px)` }}
      >
        {items.map((entry) => (
          <Item key={entry.key} data-index={entry.index} ref={virtualizer.measureElement} className={cn("min-w-0", itemClassName)}>
            {item(entry.index)}
          </Item>
        ))}
      </List>
    </div>
  );
}
