// Drag-to-resize: the body cursor and text selection are set while dragging and restored
// on release; the caller turns the pointer's travel into a clamped size.

export function clamp(value: number, min: number, max: number): number {
  return Math.min(max, Math.max(min, value));
}

export interface SizeBounds {
  min: number;
  max: number;
}

/** The pointer's direction of travel that makes a size larger. */
export type GrowsToward = "right" | "left" | "down" | "up";

/** What a resize handle is given for one size: its value and bounds, and the drag that moves it. */
export interface SizeHandle {
  value: number;
  bounds: SizeBounds;
  onStart(): DragOptions["onMove"];
}

/** A handle for `size`: a drag adds its travel toward `grows` to the size at the press, kept within `bounds`. */
export function sizeHandle(size: number, bounds: SizeBounds, set: (size: number) => void, grows: GrowsToward): SizeHandle {
  const along = (dx: number, dy: number) => (grows === "right" ? dx : grows === "left" ? -dx : grows === "down" ? dy : -dy);
  return {
    value: size,
    bounds,
    onStart: () => (dx, dy) => set(clamp(size + along(dx, dy), bounds.min, bounds.max)),
  };
}

export interface DragOptions {
  cursor: "col-resize" | "row-resize";
  /** Travel since the press, in pixels (right and down are positive). */
  onMove(dx: number, dy: number): void;
}

export interface PointerStart {
  clientX: number;
  clientY: number;
  preventDefault?: () => void;
}

export function startDrag(start: PointerStart, options: DragOptions, target: Window = window): () => void {
  start.preventDefault?.();
  const body = target.document.body;
  const previous = { cursor: body.style.cursor, userSelect: body.style.userSelect };
  body.style.cursor = options.cursor;
  body.style.userSelect = "none";
  const move = (event: PointerEvent | MouseEvent) => options.onMove(event.clientX - start.clientX, event.clientY - start.clientY);
  const end = () => {
    body.style.cursor = previous.cursor;
    body.style.userSelect = previous.userSelect;
    target.removeEventListener("pointermove", move);
    target.removeEventListener("pointerup", end);
    target.removeEventListener("pointercancel", end);
  };
  target.addEventListener("pointermove", move);
  target.addEventListener("pointerup", end);
  target.addEventListener("pointercancel", end);
  return end;
}

/** How far one arrow key moves a handle, and with Shift held. */
export const HANDLE_KEY_STEP = { normal: 10, large: 50 } as const;

/**
 * The travel one key press on a resize handle stands for, as a drag of that many pixels
 * would: a vertical bar moves with Left and Right, a horizontal one with Up and Down.
 * Other keys move nothing.
 */
export function handleKeyTravel(key: string, orientation: "vertical" | "horizontal", large = false): { dx: number; dy: number } | null {
  const step = large ? HANDLE_KEY_STEP.large : HANDLE_KEY_STEP.normal;
  if (orientation === "vertical") {
    if (key === "ArrowLeft") return { dx: -step, dy: 0 };
    if (key === "ArrowRight") return { dx: step, dy: 0 };
    return null;
  }
  if (key === "ArrowUp") return { dx: 0, dy: -step };
  if (key === "ArrowDown") return { dx: 0, dy: step };
  return null;
}
