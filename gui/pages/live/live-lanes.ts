// The Live page's lanes: which lane a feed item belongs to, its tag and dot, and which
// items are protocol chatter the page never shows.

import { isProtocolNoise, rewriteFinishedLine } from "../../core/tables/feeds";
import type { LiveMessage } from "../../core/store/records";
import type { StatusTone } from "../../core/ui";

export type LiveLaneId = "all" | "coordination" | "handoffs" | "blockers" | "trust";
export type ClassifiedLane = Exclude<LiveLaneId, "all">;

export interface LiveLane {
  id: LiveLaneId;
  label: string;
  emptyText: string;
}

/** The lane filter, in display order. */
export const LIVE_LANES: readonly LiveLane[] = [
  { id: "all", label: "All", emptyText: "No team communication yet" },
  { id: "coordination", label: "Coordination", emptyText: "No coordination updates yet" },
  { id: "handoffs", label: "Handoffs", emptyText: "No handoffs recorded yet" },
  { id: "blockers", label: "Blockers", emptyText: "No blockers or assumptions waiting in this trace" },
  { id: "trust", label: "ULVEK", emptyText: "No ULVEK health alerts surfaced" },
];

export type FeedItem = LiveMessage;

interface LaneRule {
  lane: ClassifiedLane;
  names?: readonly string[];
  roles?: readonly string[];
  types?: readonly string[];
  words: readonly string[];
}

// The first rule that holds decides; an item no rule takes is coordination.
const LANE_RULES: readonly LaneRule[] = [
  {
    lane: "trust",
    names: ["ulvek"],
    roles: ["trust", "operations"],
    types: ["peer_report", "status_change", "system"],
    words: ["drift", "health", "check in", "ready"],
  },
  { lane: "blockers", words: ["blocker", "blocked", "waiting on", "waiting for", "assuming", "assumption"] },
  { lane: "handoffs", words: ["handoff", "hand off", "handed", "handing", "routed", "routed to"] },
];

export function classifyLiveLane(item: Pick<FeedItem, "content" | "fromName" | "fromRole" | "type">): ClassifiedLane {
  const content = (item.content ?? "").toLowerCase();
  const name = (item.fromName ?? "").toLowerCase();
  const role = (item.fromRole ?? "").toLowerCase();
  const has = (text: string, parts: readonly string[] | undefined) => (parts ?? []).some((part) => text.includes(part));
  for (const rule of LANE_RULES) {
    if (has(name, rule.names) || has(role, rule.roles) || (rule.types ?? []).includes(item.type ?? "") || has(content, rule.words)) {
      return rule.lane;
    }
  }
  return "coordination";
}

export function laneTagOf(lane: ClassifiedLane, type: string | undefined): string {
  switch (lane) {
    case "handoffs":
      return "handoff";
    case "blockers":
      return "blocker";
    case "trust":
      return "health";
    default:
      return type === "channel" ? "CEO channel" : "coordination";
  }
}

export function laneDotOf(lane: ClassifiedLane, type: string | undefined): { tone: StatusTone; pulse: boolean } {
  const pulse = type === "peer_report";
  if (lane === "blockers") return { tone: "destructive", pulse };
  if (lane === "trust") return { tone: type === "peer_report" ? "destructive" : "muted", pulse };
  return { tone: type === "channel" ? "muted" : "primary", pulse };
}

/** Protocol chatter, and anything the Colonel says. */
export function isLiveProtocolNoise(item: Pick<FeedItem, "fromName" | "fromRole" | "fromFramework" | "content">): boolean {
  if ((item.fromName ?? "").trim().toLowerCase() === "colonel") return true;
  return isProtocolNoise(item);
}

/** The display text: a "<sender> finished <task>." opening in the first person, the task as written. */
export function rewriteLiveFinishedLine(item: Pick<FeedItem, "fromName" | "content">): string {
  return rewriteFinishedLine(item, (task) => task);
}
