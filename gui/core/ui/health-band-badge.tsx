// An agent's health band as a small coloured badge ("critical", "watch", …).

import { pickSeverityBadgeClass, toHealthBand, type HealthState } from "../tables/health";
import { mergeClassNames } from "./merge-class-names";

export interface HealthBandBadgeProps {
  state: HealthState;
  /** How the badge sits in its place (it keeps its own size, colours and letters). */
  className?: string;
}

export function HealthBandBadge({ state, className }: HealthBandBadgeProps) {
  return (
    <span className={mergeClassNames("rounded px-1.5 py-0.5 font-mono text-[9px] uppercase", className, pickSeverityBadgeClass(state))}>
      {toHealthBand(state)}
    </span>
  );
}
