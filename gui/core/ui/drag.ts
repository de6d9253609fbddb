// Drag-to-resize: the body cursor and text selection are set while dragging and restored
// on release; the caller turns the pointer's travel into a clamped size.

export function clamp(value: number, min: number, max: number): number {
  return Math.min(max, Math.max(min, value));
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
