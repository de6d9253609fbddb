// The sticky head of job progress: percent, the counts, the way back and the bar.

import { useProject } from "../../../../core/store";
import { Button } from "../../../../core/ui";
import { useDashboardValues } from "../../dashboard-context";
import { ProgressBar } from "../progress-bar";
import { ownerQueueCount, progressHeaderLine } from "../progress-lines";

export function ProgressHeader() {
  const { taskProgress: progress, openDecisions, pendingAssumptions, ownerLabel, openPanel } = useDashboardValues();
  const project = useProject();
  const queue = ownerQueueCount(openDecisions.length, pendingAssumptions.length);
  return (
    <header className="page-frame-header sticky top-0 z-10 border-b border-border/30 bg-background px-6 py-4">
      <div className="flex items-start justify-between gap-4">
        <div className="min-w-0">
          <h2 className="text-lg font-medium">Job progress</h2>
          <p className="mt-0.5 text-sm daemon-text" data-testid="progress-percent-line">
            {progress.percent}% complete on <bdi>{project.name}</bdi>
          </p>
          <p className="mt-0.5 font-mono text-xs text-muted-foreground" data-testid="progress-header-line">
            {progressHeaderLine(progress, queue, ownerLabel)}
          </p>
        </div>
        <Button className="shrink-0" onClick={() => openPanel({ kind: "home" })}>
          Back
        </Button>
      </div>
      <ProgressBar percent={progress.percent} waiting={progress.blockedRows.length} className="mt-3" />
    </header>
  );
}
