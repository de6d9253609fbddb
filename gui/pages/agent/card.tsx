import type { ReactNode } from "react";
import { mergeClassNames } from "../../core/ui";

/** A titled card of the agent page. */
export function Card({ title, aside, children, className }: { title: string; aside?: ReactNode; children: ReactNode; className?: string }) {
  return (
    <section aria-label={title} className={mergeClassNames("min-w-0 rounded-lg border border-border/60 bg-card/40 p-4", className)}>
      <h2 className="flex items-baseline justify-between gap-2 text-sm font-medium">
        <span>{title}</span>
        {aside && <span className="text-[11px] font-normal text-muted-foreground">{aside}</span>}
      </h2>
      <div className="mt-2">{children}</div>
    </section>
  );
}
