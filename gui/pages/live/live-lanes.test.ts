// @vitest-environment node
import { describe, expect, it } from "vitest";
import { CHANNEL_FILTERS, FIRST_CHANNEL_FILTER } from "./channel-filters";
import {
  classifyLiveLane,
  isLiveProtocolNoise,
  laneDotOf,
  laneTagOf,
  LIVE_LANES,
  rewriteLiveFinishedLine,
  type FeedItem,
} from "./live-lanes";

describe("the filter tables", () => {
  it("lists the five lanes and the six channel filters in display order", () => {
    expect(LIVE_LANES.map((l) => [l.id, l.label])).toEqual([
      ["all", "All"],
      ["coordination", "Coordination"],
      ["handoffs", "Handoffs"],
      ["blockers", "Blockers"],
      ["trust", "ULVEK"],
    ]);
    expect(LIVE_LANES.find((l) => l.id === "trust")?.emptyText).toBe("No ULVEK health alerts surfaced");
    expect(CHANNEL_FILTERS.map((f) => f.id)).toEqual(["decisions", "all", "drift", "memory", "headcount", "approvals"]);
    expect(FIRST_CHANNEL_FILTER).toBe(CHANNEL_FILTERS[0].id);
  });
});

describe("classifyLiveLane", () => {
  const item = (patch: Partial<FeedItem>): FeedItem => ({
    id: "m",
    type: "conversation",
    fromName: "Cy",
    fromRole: "CTO",
    content: "",
    ...patch,
  });
  it.each([
    ["a sender named after ULVEK", { fromName: "ULVEK Monitor", content: "blocked on review" }, "trust"],
    ["a trust role", { fromRole: "Trust Layer" }, "trust"],
    ["an operations role", { fromRole: "Head of Operations" }, "trust"],
    ["a peer report", { type: "peer_report", content: "handed off" }, "trust"],
    ["a status change", { type: "status_change" }, "trust"],
    ["a system line", { type: "system" }, "trust"],
    ["health words win over blockers", { content: "Blocked until the DRIFT check clears" }, "trust"],
    ["'ready' is a health word", { content: "Waiting on you, ready when you are" }, "trust"],
    ["a blocker", { content: "The cart is BLOCKED by the layout" }, "blockers"],
    ["an assumption", { content: "I'm assuming EU shipping" }, "blockers"],
    ["waiting for", { content: "Waiting for the copy" }, "blockers"],
    ["blockers win over handoffs", { content: "Handed over, but waiting on QA" }, "blockers"],
    ["a handoff", { content: "I routed the brief to Ada" }, "handoffs"],
    ["handing", { content: "Handing the tests to QA" }, "handoffs"],
    ["anything else", { content: "Morning, three pieces are moving" }, "coordination"],
    ["nothing at all", { content: undefined, fromName: undefined, fromRole: undefined, type: undefined }, "coordination"],
  ])("%s → %s", (_why, patch, lane) => {
    expect(classifyLiveLane(item(patch))).toBe(lane);
  });
});

describe("lane tags and dots", () => {
  it.each([
    ["handoffs", "conversation", "handoff", "primary", false],
    ["blockers", "peer_report", "blocker", "destructive", true],
    ["trust", "peer_report", "health", "destructive", true],
    ["trust", "system", "health", "muted", false],
    ["coordination", "channel", "CEO channel", "muted", false],
    ["coordination", "conversation", "coordination", "primary", false],
  ] as const)("%s / %s", (lane, type, tag, tone, pulse) => {
    expect(laneTagOf(lane, type)).toBe(tag);
    expect(laneDotOf(lane, type)).toEqual({ tone, pulse });
  });
});

describe("isLiveProtocolNoise", () => {
  it.each([
    ["the Colonel", { fromName: "Colonel", content: "Status report" }, true],
    ["the COLONEL in capitals", { fromName: "COLONEL", content: "Status report" }, true],
    ["a colonel with a surname is a person", { fromName: "Colonel Mustard", content: "Status report" }, false],
    ["a heartbeat", { fromName: "Cy", content: "heartbeat ok" }, true],
    ["the protocol role", { fromName: "Bot", fromRole: "Agentic Communications Protocol", content: "x" }, true],
    ["the sender's own name and a colon", { fromName: "Cy", content: "cy : done" }, true],
    ["a placeholder line", { fromName: "Cy", content: "Next action." }, true],
    ["a name with pattern characters", { fromName: "A.*(", content: "A.*( : hi" }, true],
    ["a plain line", { fromName: "Cy", content: "The API is live" }, false],
  ])("%s", (_why, item, noise) => {
    expect(isLiveProtocolNoise(item)).toBe(noise);
  });
});

describe("rewriteLiveFinishedLine", () => {
  it.each([
    [
      "the task as written, in the first person",
      "Ada finished task_Write-the-brief. @Cy, over to you",
      "I'm done with task_Write-the-brief. @Cy, over to you",
    ],
    [
      "a leading verb as a gerund",
      "Ada finished Create the page and assign owners. @Cy, next",
      "I'm done with creating the page and assigning owners. @Cy, next",
    ],
    ["only at the start", "Later Ada finished the page. @Cy, ok", "Later Ada finished the page. @Cy, ok"],
  ])("%s", (_why, content, text) => {
    expect(rewriteLiveFinishedLine({ fromName: "Ada", content })).toBe(text);
  });
});
