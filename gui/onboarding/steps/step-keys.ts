// The keyboard of a step screen: Enter in a one-line field continues (when Continue is
// enabled), and a new step starts with the focus on its first field or else its heading.

/** Input types that are a line of text (not a box to tick, a button or a picker). */
const ONE_LINE_TYPES = new Set(["text", "search", "email", "url", "tel", "password", "number", ""]);

export function isOneLineField(element: EventTarget | null): element is HTMLInputElement {
  return element instanceof HTMLInputElement && ONE_LINE_TYPES.has(element.getAttribute("type")?.toLowerCase() ?? "");
}

export interface EnterPress {
  key: string;
  target: EventTarget | null;
  isComposing: boolean;
  defaultPrevented: boolean;
}

/** Whether this key press in a step's fields is the owner asking to continue. */
export function enterContinues(press: EnterPress, continueEnabled: boolean): boolean {
  return continueEnabled && press.key === "Enter" && !press.isComposing && !press.defaultPrevented && isOneLineField(press.target);
}

const FOCUSABLE = "input, textarea, select, button, a[href], [tabindex]:not([tabindex='-1'])";

/**
 * Puts the focus at the start of the step shown in `root`: on its first control after the
 * heading when that is a text field (the owner types at once), else on the heading itself,
 * from where Tab reaches the step's controls in order.
 */
export function focusStepStart(root: HTMLElement | null): void {
  const heading = root?.querySelector<HTMLElement>("h1");
  if (!root || !heading) return;
  const first = [...root.querySelectorAll<HTMLElement>(FOCUSABLE)].find(
    (element) =>
      heading.compareDocumentPosition(element) & Node.DOCUMENT_POSITION_FOLLOWING &&
      !element.hasAttribute("disabled") &&
      element.getClientRects().length > 0,
  );
  // A new step starts at its top, whatever the step before was scrolled to. Its heading and
  // first field stand in that first screen: no scroll is needed to focus them, and one while
  // the step's lines are still rising into place would go too far.
  const scroller = root.closest("main");
  if (scroller) scroller.scrollTop = 0;
  if (document.scrollingElement) document.scrollingElement.scrollTop = 0;
  if (first && (isOneLineField(first) || first instanceof HTMLTextAreaElement)) {
    first.focus({ preventScroll: true });
    return;
  }
  if (!heading.hasAttribute("tabindex")) heading.setAttribute("tabindex", "-1");
  heading.focus({ preventScroll: true });
}
