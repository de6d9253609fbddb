// A first home panel: where the project stands and the way into job progress.

import { useProject, useToday } from "../../../core/store";
import { pickProgressBarClass } from "../../../core/tables/tasks";
import { clamp, cn } from "../../../core/ui";
import { useDashboardValues } from "../dashboard-context";

export function HomePanel() {
  const { chiefOfStaffName, taskProgress: progress, openPanel } = useDashboardValues();
  const projectName = useProject().name;
  const today = useToday();
  const { shipped, inFlight, needsYou, drifting } = today.counts;
  return (
    <div className="h-full overflow-y-auto p-6" data-testid="home-panel">
      <h2 className="text-lg font-medium">{projectName || "Your project"}</h2>
      <p className="mt-1 text-sm text-muted-foreground">
        {chiefOfStaffName} has been running things for {today.unattendedFor}.
      </p>
      <p className="mt-1 font-mono text-xs text-muted-foreground">
        {shipped} shipped · {inFlight} in flight · {needsYou} needs you · {drifting} drifting
      </p>
      <button
        type="button"
        title="Open job progress"
        className="mt-4 w-full max-w-md rounded-lg border border-border bg-card/40 p-3 text-left hover:border-primary/40"
        onClick={() => openPanel({ kind: "progress" })}
      >
        <span className="flex items-baseline justify-between text-sm">
          <span>Job progress</span>
          <span className="font-mono text-primary">{progress.percent}%</span>
        </span>
        <span className="mt-2 block h-1.5 overflow-hidden rounded-full bg-muted">
          <span
            className={cn("block h-full rounded-full", pickProgressBarClass(progress.percent, progress.blockedRows.length))}
            style={{ width: `${clamp(progress.percent, 0, 100)}%` }}
          />
        </span>
        <span className="mt-2 block text-xs text-muted-foreground">
          {progress.done.length} done · {progress.outstanding.length} outstanding
        </span>
      </button>
    </div>
  );
}
