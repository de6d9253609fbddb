// A panel block's heading: the small capital title, with an optional figure on the right.

import type { ReactNode } from "react";
import { cn } from "./cn";
import { Eyebrow } from "./eyebrow";

export interface PanelHeadingProps {
  children: ReactNode;
  /** A count or figure at the row's right. */
  aside?: ReactNode;
  className?: string;
}

export function PanelHeading({ children, aside, className }: PanelHeadingProps) {
  if (aside === undefined || aside === null || aside === false) return <Eyebrow as="h3" className={className}>{children}</Eyebrow>;
  return (
    <div className={cn("flex items-baseline justify-between gap-3", className)}>
      <Eyebrow as="h3">{children}</Eyebrow>
      <span className="shrink-0 font-mono text-[10px] text-muted-foreground">{aside}</span>
    </div>
  );
}
