// The Live page's feed: the narrated team communication, the live messages and the notable
// channel messages, without chatter, once each; then one lane of it, newest first.

import type { ChannelMessage, LiveMessage } from "../../core/store/records";
import { channelMessageAsLive, dedupeMessages, type FeedSender, isNotableChannelMessage, matchesPeerFilter } from "../../core/tables/feeds";
import { classifyLiveLane, isLiveProtocolNoise, type FeedItem, type LiveLaneId } from "./live-lanes";

export interface LiveFeedInput {
  channel: readonly ChannelMessage[];
  liveMessages: readonly LiveMessage[];
  operatingCommunication: readonly LiveMessage[];
  senders: readonly FeedSender[];
}

/** The merged feed, oldest first. */
export function buildLiveFeed({ channel, liveMessages, operatingCommunication, senders }: LiveFeedInput): FeedItem[] {
  const keep = (item: FeedItem) => !isLiveProtocolNoise(item);
  const communication = operatingCommunication.filter(keep);
  const peerOnly = operatingCommunication.length > 0;
  const live = liveMessages.filter(keep).filter((m) => matchesPeerFilter(m, peerOnly));
  const channelPart = channel
    .filter(isNotableChannelMessage)
    .map((m) => channelMessageAsLive(m, senders))
    .filter(keep);
  return dedupeMessages(communication, live, channelPart);
}

/** The items of one lane (every item for "all"), newest first. */
export function laneItems(feed: readonly FeedItem[], lane: LiveLaneId): FeedItem[] {
  const chosen = lane === "all" ? [...feed] : feed.filter((item) => classifyLiveLane(item) === lane);
  return chosen.reverse();
}

export function readableUpdatesLabel(count: number): string {
  return `${count} readable update${count === 1 ? "" : "s"}`;
}
