// The live feed scrolls itself slowly and starts again from the top at the bottom.

export const AUTO_SCROLL_PX_PER_16MS = 0.3;

export function nextAutoScroll(scrollTop: number, scrollHeight: number, clientHeight: number, elapsedMs: number): number {
  const bottom = Math.max(0, scrollHeight - clientHeight);
  if (bottom === 0) return 0;
  const next = scrollTop + (elapsedMs / 16) * AUTO_SCROLL_PX_PER_16MS;
  return next >= bottom ? 0 : next;
}

/** Runs the loop on an element until the returned stop is called. */
export function startAutoScroll(element: () => HTMLElement | null, frames: Pick<Window, "requestAnimationFrame" | "cancelAnimationFrame"> = window): () => void {
  let last: number | null = null;
  let position = 0;
  let id = 0;
  const step = (time: number) => {
    const el = element();
    if (el && last !== null) {
      // Keep a fractional position: the browser rounds scrollTop to whole pixels.
      if (Math.abs(el.scrollTop - position) > 2) position = el.scrollTop;
      position = nextAutoScroll(position, el.scrollHeight, el.clientHeight, time - last);
      el.scrollTop = position;
    }
    last = time;
    id = frames.requestAnimationFrame(step);
  };
  id = frames.requestAnimationFrame(step);
  return () => frames.cancelAnimationFrame(id);
}
