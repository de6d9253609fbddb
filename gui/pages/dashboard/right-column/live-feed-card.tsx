// "ZELK Live": the last 30 feed items, newest first, with persona mentions highlighted; the
// list scrolls itself slowly. Every pushed update moves the clock the times are told by: a
// line whose item, time and team did not change is not worked out or drawn again.

import { memo, useEffect, useMemo, useRef } from "react";
import type { LiveMessage, Persona } from "../../../core/store/records";
import { storeSelectors, usePersonas, useStore } from "../../../core/store";
import { rewriteFinishedLine } from "../../../core/tables/feeds";
import { mergeClassNames, formatTimeAgo, rowKey } from "../../../core/ui";
import { useDashboardValues } from "../dashboard-context";
import { startAutoScroll } from "../feed-scroll";
import { splitMentions } from "../prompt";
import { CardTitle } from "./card-title";

interface FeedLineProps {
  item: LiveMessage;
  ago: string;
  personas: readonly Persona[];
  /** The team's names, the only thing of `personas` a line reads: a pushed update that changes a
   *  persona's state or work but no name leaves the lines as they were. */
  names: string;
}

/** Whether two feed items say the same: the feed is built afresh when any of its sources
 *  changes, and a channel message's item is then a new object with the same members. */
function sameItem(a: LiveMessage, b: LiveMessage): boolean {
  if (a === b) return true;
  const keys = Object.keys(a) as (keyof LiveMessage)[];
  return keys.length === Object.keys(b).length && keys.every((key) => Object.is(a[key], b[key]));
}

const sameLine = (a: FeedLineProps, b: FeedLineProps) => a.ago === b.ago && a.names === b.names && sameItem(a.item, b.item);

const FeedLine = memo(function FeedLine({ item, ago, personas }: FeedLineProps) {
  return (
    <>
      <bdi className="daemon-text font-medium">{item.fromName}</bdi>
      <span className="ml-1 text-[10px] text-muted-foreground">{ago}</span>
      <p dir="auto" className="text-foreground/90 daemon-text">
        {splitMentions(rewriteFinishedLine(item), personas).map((part, j) =>
          part.mention ? (
            <span key={j} className="font-medium text-primary">
              {part.text}
            </span>
          ) : (
            <span key={j}>{part.text}</span>
          ),
        )}
      </p>
    </>
  );
}, sameLine);

export function LiveFeedCard({ height }: { height: number }) {
  const { dashboardFeed } = useDashboardValues();
  const personas = usePersonas();
  const names = useMemo(() => JSON.stringify(personas.map((persona) => persona.name)), [personas]);
  const nowMs = useStore(storeSelectors.nowMs);
  const feedRef = useRef<HTMLDivElement>(null);
  useEffect(() => startAutoScroll(() => feedRef.current), []);
  const items = dashboardFeed.slice(-30).reverse();

  return (
    <section aria-label="ZELK Live" className="flex shrink-0 flex-col px-3 py-2" style={{ height }}>
      <CardTitle>
        <span className="relative inline-flex h-2 w-2 rounded-full bg-primary" />
        ZELK Live
      </CardTitle>
      <div ref={feedRef} className="mt-1 min-h-0 flex-1 overflow-y-auto" data-testid="live-feed">
        {items.length === 0 ? (
          <p className="text-xs text-muted-foreground">Quiet for now. Team updates will appear here as work moves.</p>
        ) : (
          <ul className="flex flex-col gap-1.5">
            {items.map((item, i, all) => (
              <li key={rowKey(all, i, "id")} className={mergeClassNames("text-xs", i === 0 && "animate-message-arrive")}>
                <FeedLine item={item} ago={item.at ? formatTimeAgo(item.at, nowMs) : ""} personas={personas} names={names} />
              </li>
            ))}
          </ul>
        )}
      </div>
    </section>
  );
}
