// The strip above the centre panel: the Chief of Staff's latest lines, project context,
// proof signals, work lanes and each persona's current work.

import type { OperatingModel } from "../../core/operating/types";
import type { CenterPanel, LiveMessage, Persona, TodayBrief } from "../../core/store/records";
import { ChiefLinesCard } from "./chief-lines-card";
import { OverviewLanes } from "./overview-lanes";
import { PersonaWorkList } from "./persona-work-list";
import { ProjectContextCard } from "./project-context-card";

export interface OverviewStripProps {
  height: number;
  feed: readonly LiveMessage[];
  chiefOfStaffName: string;
  personas: readonly Persona[];
  operating: Pick<OperatingModel, "contextNarrative" | "proofSignals" | "operatingLanes">;
  today: Pick<TodayBrief, "runningNow" | "shippedToday" | "counts">;
  avatarStyle: string;
  nowMs: number;
  openPanel: (panel: CenterPanel) => void;
}

export function OverviewStrip({
  height,
  feed,
  chiefOfStaffName,
  personas,
  operating,
  today,
  avatarStyle,
  nowMs,
  openPanel,
}: OverviewStripProps) {
  const context = operating.contextNarrative;
  return (
    // The strip's height is the dragged one while the column has room for it; in a short window
    // it gives way (it scrolls) so that the centre panel keeps its share.
    <section aria-label="Overview" className="min-h-0 shrink overflow-y-auto px-4 py-3" style={{ height }}>
      <div className="grid gap-3 lg:grid-cols-2">
        <ChiefLinesCard feed={feed} chiefOfStaffName={chiefOfStaffName} avatarStyle={avatarStyle} />
        <ProjectContextCard context={context} openPanel={openPanel} />
      </div>

      <OverviewLanes operating={operating} openPanel={openPanel} />

      <PersonaWorkList personas={personas} today={today} nowMs={nowMs} openPanel={openPanel} />
    </section>
  );
}
