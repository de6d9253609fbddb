/** The nearest element that scrolls vertically, starting with `start` itself; null if none does. */
export function scrollerOf(start: HTMLElement | null): HTMLElement | null {
  for (let at = start; at; at = at.parentElement) {
    const overflow = getComputedStyle(at).overflowY;
    if (overflow === "auto" || overflow === "scroll") return at;
  }
  return null;
}
