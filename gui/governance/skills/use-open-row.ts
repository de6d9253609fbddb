// Which row of a list stands open: at most one, by its key; toggling the open one closes it.

import { useState } from "react";

export interface OpenRow {
  isOpen(key: string): boolean;
  toggle(key: string): void;
}

export function useOpenRow(): OpenRow {
  const [open, setOpen] = useState<string | null>(null);
  return {
    isOpen: (key) => open === key,
    toggle: (key) => setOpen((now) => (now === key ? null : key)),
  };
}
