import type { ReactNode } from "react";
import { Eyebrow } from "../../../core/ui";

/** The small capital heading of a right-column card. */
export function CardTitle({ children }: { children: ReactNode }) {
  return <Eyebrow className="flex items-center gap-2">{children}</Eyebrow>;
}
