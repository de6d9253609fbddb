// One titled block of the token-usage panel, with an optional count at its right.

import type { ReactNode } from "react";
import { PanelHeading } from "../../../../core/ui";

export function UsageBlock({ title, count, children }: { title: string; count?: string; children: ReactNode }) {
  return (
    <section aria-label={title} className="rounded-lg border border-border/50 bg-card/30 p-3">
      <div className="mb-2 flex items-center gap-2">
        <PanelHeading>{title}</PanelHeading>
        {count && <span className="ml-auto text-[11px] text-muted-foreground">{count}</span>}
      </div>
      {children}
    </section>
  );
}

export function EmptyLine({ children }: { children: ReactNode }) {
  return <p className="text-xs text-muted-foreground">{children}</p>;
}
