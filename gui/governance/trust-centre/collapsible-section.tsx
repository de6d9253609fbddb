// One of the overview's collapsible cards; its open state lives in the dashboard's section map.

import { ChevronDown } from "lucide-react";
import type { ReactNode } from "react";
import { mergeClassNames } from "../../core/ui";

export interface CollapsibleSectionProps {
  id?: string;
  title: string;
  aside: ReactNode;
  open: boolean;
  onToggle: () => void;
  children: ReactNode;
}

export function CollapsibleSection({ id, title, aside, open, onToggle, children }: CollapsibleSectionProps) {
  return (
    <section id={id} aria-label={title} className="scroll-mt-20 rounded-lg border border-border/50 bg-card/40">
      <button type="button" aria-expanded={open} className="flex w-full items-center gap-2 px-3 py-2.5 text-left" onClick={onToggle}>
        <span className="text-sm font-medium">{title}</span>
        <span className="min-w-0 truncate font-mono text-[10px] text-muted-foreground">{aside}</span>
        <ChevronDown
          className={mergeClassNames("ml-auto h-3.5 w-3.5 shrink-0 transition-transform", !open && "-rotate-90")}
          aria-hidden="true"
        />
      </button>
      {open && <div className="border-t border-border/40 px-3 py-2.5">{children}</div>}
    </section>
  );
}
