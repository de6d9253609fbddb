// The keys of an open menu (the menu-button pattern): the arrows move through the items and
// wrap around, Home and End go to the first and the last, Escape and Tab close the menu.
// Enter and Space choose the focused item, which is a button and hears them itself.

export type MenuKeyAction = { kind: "move"; index: number } | { kind: "close" } | null;

/** What `key` does in a menu of `count` items whose item `current` has the focus (-1: none). */
export function menuKeyAction(key: string, current: number, count: number): MenuKeyAction {
  if (key === "Escape" || key === "Tab") return { kind: "close" };
  if (count === 0) return null;
  switch (key) {
    case "ArrowDown":
      return { kind: "move", index: current < 0 ? 0 : (current + 1) % count };
    case "ArrowUp":
      return { kind: "move", index: current < 0 ? count - 1 : (current - 1 + count) % count };
    case "Home":
      return { kind: "move", index: 0 };
    case "End":
      return { kind: "move", index: count - 1 };
    default:
      return null;
  }
}
