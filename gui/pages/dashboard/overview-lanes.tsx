// The overview's proof signals and work lanes: one small card each, opening its panel.

import { memo } from "react";
import type { OperatingLane, OperatingModel } from "../../core/operating/types";
import type { CenterPanel } from "../../core/store/records";
import { renderLaneIcon } from "../../core/tables/lane-icons";
import { pickCardToneClass } from "../../core/tables/tasks";
import { mergeClassNames, Eyebrow } from "../../core/ui";
import { operatingLanePanel, proofSignalPanel } from "./panel-links";

interface LaneCardProps {
  lane: OperatingLane;
  withIcon?: boolean;
  /** The panel the card opens, of its lane's id. */
  panelOf: (id: string) => CenterPanel;
  openPanel: (panel: CenterPanel) => void;
}

/** One card; drawn again only when its lane changed (an unchanged lane is the same object). */
const LaneCard = memo(function LaneCard({ lane, withIcon = false, panelOf, openPanel }: LaneCardProps) {
  return (
    <button
      type="button"
      title={`${lane.detail} ${lane.evidence}`}
      className={mergeClassNames("rounded-md border p-2 text-left", pickCardToneClass(lane.tone))}
      onClick={() => openPanel(panelOf(lane.id))}
    >
      <span className="flex items-center gap-1 text-[11px] text-muted-foreground">
        {withIcon && renderLaneIcon(lane.id)} {lane.label}
      </span>
      <span className="block text-sm font-medium">{lane.value}</span>
      <span className="block truncate text-[10px] text-muted-foreground">{lane.detail}</span>
    </button>
  );
});

export interface OverviewLanesProps {
  operating: Pick<OperatingModel, "proofSignals" | "operatingLanes">;
  openPanel: (panel: CenterPanel) => void;
}

export const OverviewLanes = memo(function OverviewLanes({ operating, openPanel }: OverviewLanesProps) {
  return (
    <>
      {operating.proofSignals.length > 0 && (
        <div className="mt-3 grid grid-cols-2 gap-2 md:grid-cols-3 xl:grid-cols-6">
          {operating.proofSignals.map((signal) => (
            <LaneCard key={signal.id} lane={signal} withIcon panelOf={proofSignalPanel} openPanel={openPanel} />
          ))}
        </div>
      )}

      {operating.operatingLanes.length > 0 && (
        <div className="mt-3">
          <Eyebrow className="mb-1">
            Work lanes <span className="normal-case tracking-normal">current accountability</span>
          </Eyebrow>
          <div className="grid grid-cols-2 gap-2 md:grid-cols-3 xl:grid-cols-5">
            {operating.operatingLanes.map((lane) => (
              <LaneCard key={lane.id} lane={lane} panelOf={operatingLanePanel} openPanel={openPanel} />
            ))}
          </div>
        </div>
      )}
    </>
  );
});
