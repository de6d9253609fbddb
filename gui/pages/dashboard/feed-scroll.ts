// The live feed scrolls itself slowly and starts again from the top at the bottom.

import { browserTickClock, msToNextTick, watchMotion, type Motion, type TickClock } from "../../core/ui";

export const AUTO_SCROLL_PX_PER_16MS = 0.3;

export function nextAutoScroll(scrollTop: number, scrollHeight: number, clientHeight: number, elapsedMs: number): number {
  const bottom = Math.max(0, scrollHeight - clientHeight);
  if (bottom === 0) return 0;
  const next = scrollTop + (elapsedMs / 16) * AUTO_SCROLL_PX_PER_16MS;
  return next >= bottom ? 0 : next;
}

/** Runs the drift on an element until the returned stop is called. The position grows by
 *  the rule above and is written at each tick: writing it on every frame would keep the page
 *  drawing 60 frames a second, and it moves at the ticks of the page's endless animations
 *  (core/ui/motion), so one frame draws both. The drift rests while motion is paused. */
export function startAutoScroll(
  element: () => HTMLElement | null,
  clock: TickClock = browserTickClock(),
  watch: (onChange: (motion: Motion) => void) => () => void = watchMotion,
): () => void {
  let last: number | null = null;
  let position = 0;
  let timer: number | null = null;
  const step = () => {
    const now = clock.now();
    const el = element();
    if (el && last !== null) {
      // Keep a fractional position; follow the owner's own scrolling.
      if (Math.abs(el.scrollTop - position) > 2) position = el.scrollTop;
      position = nextAutoScroll(position, el.scrollHeight, el.clientHeight, now - last);
      el.scrollTop = position;
    }
    last = now;
    timer = clock.setTimeout(step, msToNextTick(now));
  };
  const rest = () => {
    if (timer !== null) clock.clearTimeout(timer);
    timer = null;
    last = null;
  };
  const stopWatching = watch((motion) => {
    if (motion !== "running") rest();
    else if (timer === null) step();
  });
  return () => {
    stopWatching();
    rest();
  };
}
