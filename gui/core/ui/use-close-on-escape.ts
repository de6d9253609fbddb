// A popup (a menu, a list, a small panel) that Escape closes from anywhere while it is open:
// the key is heard on the whole document, since the popup may stand in the floating layer
// away from its trigger, and focus goes back to the trigger so the keyboard carries on there.

import { useEffect, useRef } from "react";

export function useCloseOnEscape(open: boolean, close: () => void, trigger: () => HTMLElement | null | undefined): void {
  const latest = useRef({ close, trigger });
  latest.current = { close, trigger };
  useEffect(() => {
    if (!open) return;
    const onKey = (event: KeyboardEvent) => {
      if (event.key !== "Escape" || event.defaultPrevented) return;
      event.preventDefault();
      latest.current.close();
      latest.current.trigger()?.focus();
    };
    document.addEventListener("keydown", onKey);
    return () => document.removeEventListener("keydown", onKey);
  }, [open]);
}
