// Why an agent is drifting: the causes the trust layer correlated with its health decline.

import type { DriftCause } from "../../core/tables/drift";
import { CauseList } from "../../core/ulvek/cause-list";

export interface DriftCausesPanelProps {
  agentName: string;
  causes: readonly DriftCause[];
}

export function DriftCausesPanel({ agentName, causes }: DriftCausesPanelProps) {
  return (
    <section aria-label={`Why ${agentName} is drifting`} className="flex flex-col gap-2">
      <h3 className="text-sm font-medium">
        Why <bdi>{agentName}</bdi> is drifting
      </h3>
      <p className="text-[11px] leading-relaxed text-muted-foreground">
        ULVEK identified {causes.length} contributing factors. Each factor's contribution to the overall drift is shown as a percentage.
        These are the root causes ULVEK has mathematically correlated with the health decline.
      </p>
      <CauseList causes={causes} bar="red" />
    </section>
  );
}
