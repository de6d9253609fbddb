import type { ReactNode } from "react";

/** The small capital heading of a right-column card. */
export function CardTitle({ children }: { children: ReactNode }) {
  return <div className="flex items-center gap-2 font-mono text-[10px] uppercase tracking-[0.2em] text-muted-foreground">{children}</div>;
}
