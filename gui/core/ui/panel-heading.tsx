// A panel block's heading: the small capital title as an h3.

import type { ReactNode } from "react";
import { Eyebrow } from "./eyebrow";

export interface PanelHeadingProps {
  children: ReactNode;
  className?: string;
}

export function PanelHeading({ children, className }: PanelHeadingProps) {
  return (
    <Eyebrow as="h3" className={className}>
      {children}
    </Eyebrow>
  );
}
