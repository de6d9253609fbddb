import type { ReactNode } from "react";

/** The small capital heading over a trust-layer card, with an optional figure beside it. */
export function PanelHeading({ children, aside }: { children: ReactNode; aside?: ReactNode }) {
  return (
    <div className="flex items-baseline justify-between gap-3">
      <h3 className="font-mono text-[10px] uppercase tracking-[0.2em] text-muted-foreground">{children}</h3>
      {aside && <span className="shrink-0 font-mono text-[10px] text-muted-foreground">{aside}</span>}
    </div>
  );
}
