// Every observation behind an agent's health score.

import { CategoryLegend } from "../../core/ulvek/category-legend";
import type { CategoryColors, ObservationInput } from "../../core/ulvek/display";
import { ObservationTable } from "../../core/ulvek/observation-table";

export interface ObservationLogPanelProps {
  agentName: string;
  observations: readonly ObservationInput[];
  categoryColors: CategoryColors;
}

export function ObservationLogPanel({ agentName, observations, categoryColors }: ObservationLogPanelProps) {
  return (
    <section aria-label="ULVEK Observation Log" className="flex flex-col gap-2">
      <h3 className="text-sm font-medium">ULVEK Observation Log · {observations.length} observations</h3>
      <p className="font-mono text-[10px] uppercase tracking-[0.16em] text-muted-foreground">Every data point behind the health score</p>
      <p className="text-[11px] leading-relaxed text-muted-foreground">
        Each row is a real observation from ULVEK's behavioral intelligence. Timestamps, health scores, deltas, and the specific finding.
        Nothing is hidden. Every claim about <bdi>{agentName}</bdi>'s status has evidence you can inspect.
      </p>
      <CategoryLegend colors={categoryColors} />
      <ObservationTable observations={observations} categoryColors={categoryColors} observationHeading="Observation" zeroDelta="0" />
    </section>
  );
}
