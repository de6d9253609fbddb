// The way into job progress: the percent, the bar and what is done, outstanding and waiting.

import { useDashboardValues } from "../../dashboard-context";
import { ProgressBar } from "../progress-bar";
import { homeProgressLine, ownerQueueCount } from "../progress-lines";

export function JobProgressButton() {
  const { taskProgress: progress, openDecisions, pendingAssumptions, ownerLabel, openPanel } = useDashboardValues();
  const queue = ownerQueueCount(openDecisions.length, pendingAssumptions.length);
  return (
    <button
      type="button"
      title="Open job progress"
      className="w-full rounded-lg border border-border bg-card/40 p-3 text-left hover:border-primary/40"
      onClick={() => openPanel({ kind: "progress" })}
    >
      <span className="flex items-baseline justify-between text-sm">
        <span>Job progress</span>
        <span className="font-mono text-primary" data-testid="home-percent">
          {progress.percent}%
        </span>
      </span>
      <ProgressBar percent={progress.percent} waiting={progress.blockedRows.length} className="mt-2" />
      <span className="mt-2 block text-xs text-muted-foreground" data-testid="home-progress-line">
        {homeProgressLine(progress, queue, ownerLabel)}
      </span>
    </button>
  );
}
