import type { ReactNode } from "react";
import { PanelHeading } from "../../../../core/ui";

/** A home or progress section's heading, with its count on the right. */
export function SectionTitle({ children, count }: { children: ReactNode; count?: ReactNode }) {
  return (
    <div className="mb-2 flex items-baseline justify-between gap-3">
      <PanelHeading>{children}</PanelHeading>
      {count !== undefined && <span className="font-mono text-[10px] text-muted-foreground">{count}</span>}
    </div>
  );
}
