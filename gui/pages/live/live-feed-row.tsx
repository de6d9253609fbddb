// One line of the Live feed (the content of its list item): who, lane tag and time, the text with team mentions in bold and,
// for a peer report, whom it is about.

import type { AvatarStyle } from "../../core/store/records";
import { Avatar, formatTimeAgo, StatusDot } from "../../core/ui";
import { classifyLiveLane, laneDotOf, laneTagOf, rewriteLiveFinishedLine, type FeedItem } from "./live-lanes";
import { splitMentions } from "./mentions";

export interface LiveFeedRowProps {
  item: FeedItem;
  mentionNames: ReadonlySet<string>;
  avatarStyle: AvatarStyle;
  nowMs: number;
}

export function LiveFeedRow({ item, mentionNames, avatarStyle, nowMs }: LiveFeedRowProps) {
  const lane = classifyLiveLane(item);
  const dot = laneDotOf(lane, item.type);
  const sender = item.fromName ?? "";
  return (
    <div className="flex gap-3 px-1 py-3" data-lane={lane} data-testid="live-feed-row">
      <Avatar seed={sender} style={avatarStyle} className="mt-0.5 h-7 w-7 shrink-0 rounded-full bg-secondary" />
      <div className="min-w-0 flex-1">
        <div className="flex flex-wrap items-center gap-x-2 gap-y-0.5 text-xs">
          <bdi className="max-w-full truncate font-medium text-foreground">{sender}</bdi>
          <StatusDot tone={dot.tone} pulse={dot.pulse} />
          <span className="rounded-full border border-border/60 px-1.5 py-px font-mono text-[10px] uppercase tracking-wider text-muted-foreground">
            {laneTagOf(lane, item.type)}
          </span>
          <span className="text-[11px] text-muted-foreground">{item.at ? formatTimeAgo(item.at, nowMs) : ""}</span>
          {item.type === "peer_report" && item.toName && (
            <span className="inline-flex max-w-full items-center gap-1 rounded-full bg-destructive/10 px-2 py-px text-[11px] text-destructive">
              <Avatar seed={item.toName} style={avatarStyle} className="h-3.5 w-3.5 rounded-full bg-secondary" />
              <span className="truncate">
                re: <bdi>{item.toName}</bdi>
              </span>
            </span>
          )}
        </div>
        <p className="mt-1 text-sm leading-relaxed text-foreground/90 daemon-text [unicode-bidi:plaintext]">
          {splitMentions(rewriteLiveFinishedLine(item), mentionNames).map((part, i) =>
            part.mention ? (
              <strong key={i} className="font-semibold text-foreground">
                {part.text}
              </strong>
            ) : (
              <span key={i}>{part.text}</span>
            ),
          )}
        </p>
      </div>
    </div>
  );
}
