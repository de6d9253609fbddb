// A button that opens a menu, with the keyboard of the menu-button pattern: opening moves
// the focus to the first item (Up on the button: to the last), the arrows, Home and End move
// it, Enter chooses, Escape and Tab close the menu and give the focus back to the button.
// A press outside both closes it too. The menu may stand in the floating layer, away from
// its button: its items are found by their role.
//
//   const menu = useMenuButton();
//   <button ref={menu.triggerRef} {...menu.triggerProps}>…</button>
//   {menu.open && <ul ref={menu.menuRef} {...menu.menuProps}><li role="none"><button role="menuitem" onClick={() => { pick(); menu.close(); }}>…

import { useCallback, useEffect, useId, useRef, useState, type KeyboardEvent } from "react";
import { menuKeyAction } from "./menu-keys";
import { useCloseOnEscape } from "./use-close-on-escape";

const ITEMS = "[role='menuitem']:not([disabled])";
/** Frames to wait for the menu to be placed (the floating layer draws it hidden at first). */
const FOCUS_TRIES = 5;

export function useMenuButton() {
  const [open, setOpen] = useState(false);
  const trigger = useRef<HTMLButtonElement | null>(null);
  const menu = useRef<HTMLElement | null>(null);
  /** The item to focus once the menu is drawn: first or last. */
  const entry = useRef<"first" | "last">("first");
  const id = useId();

  const close = useCallback((refocus = true) => {
    setOpen(false);
    if (refocus) trigger.current?.focus();
  }, []);
  useCloseOnEscape(
    open,
    () => setOpen(false),
    () => trigger.current,
  );

  const menuRef = useCallback((element: HTMLElement | null) => {
    menu.current = element;
  }, []);
  const items = () => [...(menu.current?.querySelectorAll<HTMLElement>(ITEMS) ?? [])];

  useEffect(() => {
    if (!open) return;
    let frame = 0;
    let tries = 0;
    const focusEntry = () => {
      const all = items();
      const target = entry.current === "last" ? all[all.length - 1] : all[0];
      target?.focus();
      if (target && document.activeElement !== target && ++tries < FOCUS_TRIES) frame = requestAnimationFrame(focusEntry);
    };
    focusEntry();
    const onPress = (event: PointerEvent) => {
      const at = event.target as Node;
      if (!menu.current?.contains(at) && !trigger.current?.contains(at)) setOpen(false);
    };
    document.addEventListener("pointerdown", onPress);
    return () => {
      cancelAnimationFrame(frame);
      document.removeEventListener("pointerdown", onPress);
    };
  }, [open]);

  const openAt = (at: "first" | "last") => {
    entry.current = at;
    setOpen(true);
  };

  const triggerProps = {
    "aria-haspopup": "menu" as const,
    "aria-expanded": open,
    "aria-controls": open ? id : undefined,
    onClick: () => (open ? setOpen(false) : openAt("first")),
    onKeyDown: (event: KeyboardEvent) => {
      if (event.key !== "ArrowDown" && event.key !== "ArrowUp") return;
      event.preventDefault();
      openAt(event.key === "ArrowUp" ? "last" : "first");
    },
  };

  const menuProps = {
    id,
    role: "menu" as const,
    onKeyDown: (event: KeyboardEvent) => {
      const all = items();
      const action = menuKeyAction(event.key, all.indexOf(document.activeElement as HTMLElement), all.length);
      if (!action) return;
      event.preventDefault();
      if (action.kind === "close") close();
      else all[action.index]?.focus();
    },
  };

  return { open, close, triggerRef: trigger, menuRef, triggerProps, menuProps };
}
