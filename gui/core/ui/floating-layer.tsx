// A box drawn in a layer of its own at the end of the document, beside its anchor: no
// ancestor of the anchor (a scroll area, a clipped card, the sidebar) can cut it off.
// Tooltips, popovers and menus render through it.

import { useLayoutEffect, useRef, useState, type HTMLAttributes, type ReactNode } from "react";
import { createPortal } from "react-dom";
import { mergeClassNames } from "./merge-class-names";
import { placeFloating, type FloatingPlacement } from "./floating-position";

export interface FloatingLayerProps extends HTMLAttributes<HTMLDivElement> {
  /** The element the box stands beside; nothing is drawn until it is known. */
  anchor: HTMLElement | null;
  placement?: FloatingPlacement;
  gap?: number;
  /** Makes the box as wide as its anchor (a list under a full-width button). */
  matchWidth?: boolean;
  children: ReactNode;
}

export function FloatingLayer({
  anchor,
  placement = "bottom",
  gap = 8,
  matchWidth,
  className,
  style,
  children,
  ...rest
}: FloatingLayerProps) {
  const box = useRef<HTMLDivElement>(null);
  const [at, setAt] = useState<{ left: number; top: number; width?: number } | null>(null);

  useLayoutEffect(() => {
    if (!anchor) return;
    const place = () => {
      const element = box.current;
      if (!element) return;
      const a = anchor.getBoundingClientRect();
      const own = element.getBoundingClientRect();
      const width = matchWidth ? a.width : undefined;
      const spot = placeFloating(
        { left: a.left, top: a.top, width: a.width, height: a.height },
        { width: width ?? own.width, height: own.height },
        { width: window.innerWidth, height: window.innerHeight },
        placement,
        gap,
      );
      setAt((old) => (old && old.left === spot.left && old.top === spot.top && old.width === width ? old : { ...spot, width }));
    };
    place();
    window.addEventListener("resize", place);
    // Any scroll area that moves the anchor moves the box with it.
    window.addEventListener("scroll", place, true);
    const observer = typeof ResizeObserver === "undefined" ? undefined : new ResizeObserver(place);
    observer?.observe(anchor);
    if (box.current) observer?.observe(box.current);
    return () => {
      window.removeEventListener("resize", place);
      window.removeEventListener("scroll", place, true);
      observer?.disconnect();
    };
  }, [anchor, placement, gap, matchWidth]);

  if (!anchor) return null;
  return createPortal(
    <div
      ref={box}
      data-floating-layer=""
      className={mergeClassNames("fixed z-50", className)}
      style={{ ...style, left: at?.left ?? 0, top: at?.top ?? 0, width: at?.width, visibility: at ? undefined : "hidden" }}
      {...rest}
    >
      {children}
    </div>,
    document.body,
  );
}
