// One collapsible section of the agent panel: its title, its value on the right, its body
// when open.

import { ChevronDown } from "lucide-react";
import type { ReactNode } from "react";
import { mergeClassNames, Eyebrow } from "../../../../core/ui";

export interface AgentSectionProps {
  title: string;
  value?: ReactNode;
  open: boolean;
  /** Without a toggle the section is always open. */
  onToggle?: () => void;
  children: ReactNode;
  tone?: "danger";
}

export function AgentSection({ title, value, open, onToggle, children, tone }: AgentSectionProps) {
  const head = (
    <>
      <Eyebrow as="span">{title}</Eyebrow>
      {value !== undefined && <span className="ml-auto min-w-0 truncate text-right text-[11px] text-muted-foreground">{value}</span>}
      {onToggle && (
        <ChevronDown
          className={mergeClassNames("h-3.5 w-3.5 shrink-0 text-muted-foreground transition-transform", !open && "-rotate-90")}
          aria-hidden="true"
        />
      )}
    </>
  );
  return (
    <section
      aria-label={title}
      className={mergeClassNames("rounded-lg border bg-card/30", tone === "danger" ? "border-destructive/40" : "border-border/50")}
    >
      {onToggle ? (
        <button type="button" aria-expanded={open} className="flex w-full items-center gap-2 px-3 py-2 text-left" onClick={onToggle}>
          {head}
        </button>
      ) : (
        <div className="flex items-center gap-2 px-3 py-2">{head}</div>
      )}
      {open && <div className="border-t border-border/40 px-3 py-2.5">{children}</div>}
    </section>
  );
}
