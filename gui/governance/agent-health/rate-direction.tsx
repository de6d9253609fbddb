// A drift rate's direction: rising red, falling primary, stable muted.

import { Minus, TrendingDown, TrendingUp } from "lucide-react";
import { cn } from "../../core/ui";

export function RateDirectionIcon({ direction, className }: { direction: string | undefined; className?: string }) {
  if (direction === "rising") return <TrendingUp className={cn("h-3.5 w-3.5 text-destructive", className)} aria-hidden="true" />;
  if (direction === "falling") return <TrendingDown className={cn("h-3.5 w-3.5 text-primary", className)} aria-hidden="true" />;
  return <Minus className={cn("h-3.5 w-3.5 text-muted-foreground", className)} aria-hidden="true" />;
}
