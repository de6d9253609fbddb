// The right-hand column: the owner's inbox, the live feed, task progress and deliverables,
// with handles between the first three.

import { useState } from "react";
import { DragHandle, sizeHandle, ViewBoundary } from "../../../core/ui";
import { DASHBOARD_SIZES } from "../panel-links";
import { DeliverablesCard } from "./deliverables-card";
import { InboxCard } from "./inbox-card";
import { LiveFeedCard } from "./live-feed-card";
import { TaskProgressCard } from "./task-progress-card";

export function RightColumn({ width }: { width: number }) {
  const { inbox, liveFeed } = DASHBOARD_SIZES;
  const [inboxHeight, setInboxHeight] = useState<number>(inbox.initial);
  const [feedHeight, setFeedHeight] = useState<number>(liveFeed.initial);
  return (
    <aside aria-label="Right column" className="flex min-h-0 shrink-0 flex-col border-l border-border" style={{ width }}>
      <ViewBoundary name="inbox card">
        <InboxCard height={inboxHeight} />
      </ViewBoundary>
      <DragHandle orientation="horizontal" label="Resize inbox" {...sizeHandle(inboxHeight, inbox, setInboxHeight, "down")} />
      <ViewBoundary name="live feed card">
        <LiveFeedCard height={feedHeight} />
      </ViewBoundary>
      <DragHandle orientation="horizontal" label="Resize live feed" {...sizeHandle(feedHeight, liveFeed, setFeedHeight, "down")} />
      <div className="min-h-0 flex-1 overflow-y-auto px-3 py-2">
        <ViewBoundary name="task progress card">
          <TaskProgressCard />
        </ViewBoundary>
        <ViewBoundary name="deliverables card">
          <DeliverablesCard />
        </ViewBoundary>
      </div>
    </aside>
  );
}
