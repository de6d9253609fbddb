// One row of the skills lists: a button that opens and closes its detail below it.

import type { ReactNode } from "react";
import { mergeClassNames } from "../../core/ui";

export interface ExpandableRowProps {
  expanded: boolean;
  onToggle(): void;
  /** How the heading's parts line up across the row. */
  align: "start" | "center";
  /** What the button shows. */
  children: ReactNode;
  /** What opens below it. */
  detail: ReactNode;
}

export function ExpandableRow({ expanded, onToggle, align, children, detail }: ExpandableRowProps) {
  return (
    <li className="min-w-0 rounded-lg border border-border/50 bg-card/30">
      <button
        type="button"
        aria-expanded={expanded}
        onClick={onToggle}
        className={mergeClassNames("flex w-full min-w-0 gap-3 px-3 py-2.5 text-left", align === "start" ? "items-start" : "items-center")}
      >
        {children}
      </button>
      {expanded && detail}
    </li>
  );
}
