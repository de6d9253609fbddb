import type { ReactNode } from "react";

/** A home or progress section's heading, with its count on the right. */
export function SectionTitle({ children, count }: { children: ReactNode; count?: ReactNode }) {
  return (
    <div className="mb-2 flex items-baseline justify-between gap-3">
      <h3 className="font-mono text-[10px] uppercase tracking-[0.2em] text-muted-foreground">{children}</h3>
      {count !== undefined && <span className="font-mono text-[10px] text-muted-foreground">{count}</span>}
    </div>
  );
}
