// Where a floating box (tooltip, popover, menu) goes beside its anchor: on the asked side when
// it fits, else on the opposite side, and always inside the window with a small margin.

export type FloatingPlacement = "bottom" | "top" | "bottom-start" | "top-start" | "right-start";

export interface Box {
  left: number;
  top: number;
  width: number;
  height: number;
}

export interface Size {
  width: number;
  height: number;
}

export const WINDOW_MARGIN = 8;

function clampInto(value: number, size: number, extent: number): number {
  const max = extent - size - WINDOW_MARGIN;
  return Math.max(WINDOW_MARGIN, Math.min(value, max));
}

/** The top-left corner of the floating box, in window coordinates. */
export function placeFloating(anchor: Box, box: Size, window: Size, placement: FloatingPlacement, gap = 8): { left: number; top: number } {
  if (placement === "right-start") {
    const right = anchor.left + anchor.width + gap;
    const left = right + box.width + WINDOW_MARGIN <= window.width ? right : anchor.left - gap - box.width;
    return { left: clampInto(left, box.width, window.width), top: clampInto(anchor.top, box.height, window.height) };
  }
  const below = anchor.top + anchor.height + gap;
  const above = anchor.top - gap - box.height;
  const wantsBelow = placement.startsWith("bottom");
  const fitsBelow = below + box.height + WINDOW_MARGIN <= window.height;
  const fitsAbove = above >= WINDOW_MARGIN;
  const top = wantsBelow ? (fitsBelow || !fitsAbove ? below : above) : fitsAbove || !fitsBelow ? above : below;
  const left = placement.endsWith("-start") ? anchor.left : anchor.left + anchor.width / 2 - box.width / 2;
  return { left: clampInto(left, box.width, window.width), top: clampInto(top, box.height, window.height) };
}
