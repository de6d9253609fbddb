// A brand's icon, or one neutral glyph of the kit for a brand the icon sets do not draw, so
// that a grid of brands keeps one shape per entry.

import { Blocks } from "lucide-react";
import type { ComponentType, SVGProps } from "react";
import { mergeClassNames } from "./merge-class-names";

export type BrandIconType = ComponentType<SVGProps<SVGSVGElement> & { size?: string | number; className?: string }>;

export interface BrandIconProps {
  icon?: BrandIconType;
  size?: number;
  className?: string;
}

export function BrandIcon({ icon: Icon, size = 16, className }: BrandIconProps) {
  if (Icon) return <Icon size={size} className={className} aria-hidden="true" />;
  return <Blocks size={size} className={mergeClassNames("opacity-70", className)} aria-hidden="true" data-brand-glyph="" />;
}
