// The overview's first card: the Chief of Staff managing the team, with the feed's three
// latest lines.

import { memo } from "react";
import type { LiveMessage } from "../../core/store/records";
import { rewriteFinishedLine } from "../../core/tables/feeds";
import { Avatar, rowKey } from "../../core/ui";

export interface ChiefLinesCardProps {
  feed: readonly LiveMessage[];
  chiefOfStaffName: string;
  avatarStyle: string;
}

/** Drawn again only when the feed, the name or the avatars' style changed. */
export const ChiefLinesCard = memo(function ChiefLinesCard({ feed, chiefOfStaffName, avatarStyle }: ChiefLinesCardProps) {
  const latest = feed.slice(-3).reverse();
  return (
    <div className="min-w-0 rounded-lg border border-border/60 bg-card/40 p-3">
      <div className="flex items-center gap-2">
        <Avatar seed={chiefOfStaffName} style={avatarStyle} className="h-6 w-6 bg-secondary" />
        <span className="text-sm font-medium daemon-text">
          <bdi>{chiefOfStaffName}</bdi> is managing your team
        </span>
      </div>
      {latest.length === 0 ? (
        <p className="mt-2 text-xs text-muted-foreground">Spinning up — first updates landing in a moment.</p>
      ) : (
        <ul className="mt-2 flex flex-col gap-1">
          {latest.map((item, i, all) => (
            <li key={rowKey(all, i, "id")} className="truncate text-xs">
              <bdi className="text-muted-foreground">{item.fromName}</bdi>
              <span className="text-muted-foreground"> · </span>
              <bdi>{rewriteFinishedLine(item)}</bdi>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
});
