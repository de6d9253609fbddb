// The Live page (also the dashboard's live panel): a readable trace of the Chief of Staff and
// the specialists, by lane, newest first, following the newest item while the owner is at the top.

import { useEffect, useMemo, useRef, useState } from "react";
import {
  sharedSelector,
  storeSelectors,
  useChannel,
  useFeedSenders,
  useLiveMessages,
  useOperatingPart,
  useOwnerAvatarStyle,
  usePersonas,
  useStore,
} from "../../core/store";
import { ItemsInView, PageFrame, rowKey } from "../../core/ui";
import { FilterChips } from "./filter-chips";
import { FOLLOWING, followAfterScroll, type FollowState } from "./follow-latest";
import { LiveContext } from "./live-context";
import { buildLiveFeed, laneItems } from "./live-feed";
import { LiveFeedRow } from "./live-feed-row";
import { LIVE_LANES, type LiveLaneId } from "./live-lanes";
import { mentionNamesOf } from "./mentions";
import { buildTeamStatusRows } from "./team-status";
import { TeamStatusColumn } from "./team-status-column";

// The team's rows, the same object while what they show is equal (each agent's idle time,
// which they do not show, moves with every pushed update).
const teamStatusRowsOf = sharedSelector((s) => buildTeamStatusRows(s.liveAgentStatuses, s.personas));

/** A feed row's height before it is drawn: a line of who and when over two lines of text. */
const FEED_ROW_PX = 84;

function scrollToTop(element: HTMLElement | null) {
  if (!element) return;
  if (typeof element.scrollTo === "function") element.scrollTo({ top: 0, behavior: "smooth" });
  else element.scrollTop = 0;
}

export function LivePage() {
  const personas = usePersonas();
  const senders = useFeedSenders();
  const avatarStyle = useOwnerAvatarStyle();
  const liveMessages = useLiveMessages();
  const channel = useChannel("all");
  const operatingCommunication = useOperatingPart("operatingCommunication");
  const contextNarrative = useOperatingPart("contextNarrative");
  const operatingLanes = useOperatingPart("operatingLanes");
  const nowMs = useStore(storeSelectors.nowMs);
  const [lane, setLane] = useState<LiveLaneId>("all");
  const [follow, setFollow] = useState<FollowState>(FOLLOWING);
  const feedRef = useRef<HTMLDivElement>(null);

  const feed = useMemo(
    () => buildLiveFeed({ channel, liveMessages, operatingCommunication, senders }),
    [channel, liveMessages, operatingCommunication, senders],
  );
  const shown = useMemo(() => laneItems(feed, lane), [feed, lane]);
  const mentionNames = useMemo(() => mentionNamesOf(personas), [personas]);
  const rows = useStore(teamStatusRowsOf);
  const emptyText = LIVE_LANES.find((l) => l.id === lane)?.emptyText ?? "";

  useEffect(() => {
    // Only a change of the feed moves the view; "↑ Latest" scrolls by itself.
    if (follow.following) scrollToTop(feedRef.current);
    // eslint-disable-next-line react-hooks/exhaustive-deps -- following or not is read, not watched
  }, [feed]);

  return (
    <PageFrame
      eyebrow="// zelk live"
      title="Team communication."
      subtitle="Readable trace of Mirel and the specialists coordinating work, handoffs, blockers, assumptions, health checks, and deliverables."
      actions={<FilterChips label="Lane" entries={LIVE_LANES} chosen={lane} onChoose={setLane} />}
    >
      <div className="@container">
        <div className="grid gap-6 @3xl:grid-cols-[minmax(0,1fr)_260px]">
          <div className="flex min-w-0 flex-col gap-4">
            <LiveContext narrative={contextNarrative} lanes={operatingLanes} updateCount={feed.length} />
            <div className="relative min-w-0">
              {follow.showLatest && (
                <button
                  type="button"
                  className="absolute left-1/2 top-2 z-[1] -translate-x-1/2 rounded-full border border-primary/50 bg-card px-3 py-1 text-xs text-primary shadow"
                  onClick={() => {
                    setFollow(FOLLOWING);
                    scrollToTop(feedRef.current);
                  }}
                >
                  ↑ Latest
                </button>
              )}
              <div
                ref={feedRef}
                data-testid="live-page-feed"
                className="max-h-[70vh] min-h-[240px] overflow-y-auto rounded-lg border border-border/60 bg-card/30 px-3"
                onScroll={(event) => {
                  const next = followAfterScroll(event.currentTarget.scrollTop);
                  setFollow((present) => (present.following === next.following ? present : next));
                }}
              >
                {shown.length === 0 ? (
                  <p className="py-6 text-center text-sm text-muted-foreground">{emptyText}</p>
                ) : (
                  <ItemsInView
                    as="ul"
                    count={shown.length}
                    estimate={() => FEED_ROW_PX}
                    keyOf={(i) => rowKey(shown, i, "id")}
                    itemClassName="border-b border-border/40 last:border-b-0"
                    item={(i) => <LiveFeedRow item={shown[i]} mentionNames={mentionNames} avatarStyle={avatarStyle} nowMs={nowMs} />}
                  />
                )}
              </div>
            </div>
          </div>
          <TeamStatusColumn rows={rows} avatarStyle={avatarStyle} />
        </div>
      </div>
    </PageFrame>
  );
}
