// The evidence behind an automatic swap: the contributing factors and the full observation log.

import type { DriftCause } from "../../core/tables/drift";
import { CategoryLegend } from "../../core/ulvek/category-legend";
import { CauseList } from "../../core/ulvek/cause-list";
import type { CategoryColors, ObservationInput } from "../../core/ulvek/display";
import { ObservationTable } from "../../core/ulvek/observation-table";

export interface SwapEvidencePanelProps {
  agentName: string;
  observations: readonly ObservationInput[];
  causes: readonly DriftCause[];
  categoryColors: CategoryColors;
}

export function SwapEvidencePanel({ agentName, observations, causes, categoryColors }: SwapEvidencePanelProps) {
  return (
    <section aria-label="Swap evidence" className="flex flex-col gap-4">
      <div className="flex flex-col gap-2">
        <h3 className="text-sm font-medium">What led to the swap</h3>
        <p className="text-[11px] leading-relaxed text-muted-foreground">
          ULVEK identified {causes.length} contributing factors before swapping <bdi>{agentName}</bdi>. Each factor's contribution to the
          overall drift is shown as a percentage.
        </p>
        <CauseList causes={causes} bar="orange" />
      </div>
      <div className="flex flex-col gap-2">
        <h3 className="text-sm font-medium">Observation Log · {observations.length} observations</h3>
        <p className="font-mono text-[10px] uppercase tracking-[0.16em] text-muted-foreground">Every data point behind the swap decision</p>
        <p className="text-[11px] leading-relaxed text-muted-foreground">
          Each row is a real observation from ULVEK's behavioral intelligence. This is the complete history that led to{" "}
          <bdi>{agentName}</bdi> being auto-swapped.
        </p>
        <CategoryLegend colors={categoryColors} />
        <ObservationTable observations={observations} categoryColors={categoryColors} observationHeading="Observation" zeroDelta="0" />
      </div>
    </section>
  );
}
