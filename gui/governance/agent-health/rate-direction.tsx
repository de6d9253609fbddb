// A drift rate's direction: rising red, falling primary, stable muted.

import { Minus, TrendingDown, TrendingUp } from "lucide-react";
import { mergeClassNames } from "../../core/ui";

export function RateDirectionIcon({ direction, className }: { direction: string | undefined; className?: string }) {
  if (direction === "rising")
    return <TrendingUp className={mergeClassNames("h-3.5 w-3.5 text-destructive", className)} aria-hidden="true" />;
  if (direction === "falling")
    return <TrendingDown className={mergeClassNames("h-3.5 w-3.5 text-primary", className)} aria-hidden="true" />;
  return <Minus className={mergeClassNames("h-3.5 w-3.5 text-muted-foreground", className)} aria-hidden="true" />;
}
