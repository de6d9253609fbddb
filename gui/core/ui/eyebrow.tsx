// The small capital label over a block (a panel's section, a card, a form), in the element
// the place needs.

import type { HTMLAttributes } from "react";
import { mergeClassNames } from "./merge-class-names";

export const EYEBROW_CLASS = "font-mono text-[10px] uppercase tracking-[0.2em] text-muted-foreground";

export type EyebrowProps = HTMLAttributes<HTMLElement> & { as?: "div" | "span" | "h2" | "h3" | "nav" };

export function Eyebrow({ as: Element = "div", className, ...rest }: EyebrowProps) {
  return <Element className={mergeClassNames(EYEBROW_CLASS, className)} {...rest} />;
}
