// Four tiles: done, outstanding, waiting and what needs the owner.

import { mergeClassNames } from "../../../../core/ui";
import { useDashboardValues } from "../../dashboard-context";
import { ownerQueueCount } from "../progress-lines";

function Tile({ label, value, tone }: { label: string; value: number; tone?: string }) {
  return (
    <div className="rounded-lg border border-border/50 bg-card/40 p-3">
      <div className={mergeClassNames("font-mono text-2xl", tone)}>{value}</div>
      <div className="mt-0.5 text-[11px] text-muted-foreground daemon-text">
        <bdi>{label}</bdi>
      </div>
    </div>
  );
}

export function ProgressTiles() {
  const { taskProgress: progress, openDecisions, pendingAssumptions, ownerLabel } = useDashboardValues();
  const waiting = progress.blockedRows.length;
  const queue = ownerQueueCount(openDecisions.length, pendingAssumptions.length);
  return (
    // Four abreast only when the panel itself is wide enough for the labels' words.
    <div className="@container">
      <div className="grid grid-cols-2 gap-2 @lg:grid-cols-4" data-testid="progress-tiles">
        <Tile label="Done" value={progress.done.length} />
        <Tile label="Outstanding" value={progress.outstanding.length} />
        <Tile label="Waiting" value={waiting} tone={waiting > 0 ? "text-amber-500" : "text-muted-foreground"} />
        <Tile label={`Needs ${ownerLabel}`} value={queue} tone={queue > 0 ? "text-primary" : "text-muted-foreground"} />
      </div>
    </div>
  );
}
