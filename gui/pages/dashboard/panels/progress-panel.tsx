// Job progress: the whole task plan, what waits on whom, what waits on the owner and what is done.

import { useOperatingPart, useOwnerAvatarStyle, usePersonas } from "../../../core/store";
import { useDashboardValues } from "../dashboard-context";
import { ActionQueueCard } from "./progress/action-queue-card";
import { DoneCard } from "./progress/done-card";
import { NeedsReplyCard } from "./progress/needs-reply-card";
import { OutstandingCard } from "./progress/outstanding-card";
import { ProgressHeader } from "./progress/progress-header";
import { ProgressTiles } from "./progress/progress-tiles";

export function ProgressPanel() {
  const { taskProgress } = useDashboardValues();
  const personas = usePersonas();
  const blockerCards = useOperatingPart("blockerCards");
  const avatarStyle = useOwnerAvatarStyle();
  return (
    <div className="h-full overflow-y-auto" data-testid="progress-panel">
      <ProgressHeader />
      <div className="mx-auto flex max-w-3xl flex-col gap-5 p-6">
        <ProgressTiles />
        <NeedsReplyCard cards={blockerCards} />
        <OutstandingCard personas={personas} avatarStyle={avatarStyle} />
        <ActionQueueCard personas={personas} />
        <DoneCard avatarStyle={avatarStyle} />
        {taskProgress.total === 0 && (
          <div className="rounded-lg border border-border/50 bg-card/30 p-4 text-sm">
            <p>No task plan has been seeded yet.</p>
            <p className="mt-1 text-xs text-muted-foreground">The meter will populate when Mirel creates or imports the first work plan.</p>
          </div>
        )}
      </div>
    </div>
  );
}
