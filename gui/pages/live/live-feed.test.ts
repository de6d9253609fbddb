// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { ChannelMessage, LiveMessage, Persona } from "../../core/store/records";
import { buildLiveFeed, laneItems, readableUpdatesLabel } from "./live-feed";

const personas: Persona[] = [{ roleCode: "[CTO]", name: "Cy Vance", title: "CTO", harness: "ChatGPT" }];
const at = (minute: number) => `2026-02-01T09:${String(minute).padStart(2, "0")}:00Z`;
const live = (id: string, minute: number, patch: Partial<LiveMessage> = {}): LiveMessage => ({
  id,
  type: "conversation",
  fromName: "Cy Vance",
  fromRole: "CTO",
  content: `line ${id}`,
  at: at(minute),
  ...patch,
});
const feed = (input: Partial<Parameters<typeof buildLiveFeed>[0]>) =>
  buildLiveFeed({ channel: [], liveMessages: [], operatingCommunication: [], senders: personas, ...input });

describe("buildLiveFeed", () => {
  it("shows the same text from one sender once, at the later time, and drops the Colonel", () => {
    const result = feed({
      liveMessages: [
        live("a", 1, { content: "Checkout is live" }),
        live("b", 5, { content: "checkout  is LIVE" }),
        live("c", 3, { fromName: "colonel", content: "Checkout is live" }),
      ],
    });
    expect(result.map((m) => [m.id, m.at])).toEqual([["b", at(5)]]);
  });

  it("with narrated communication, keeps only peer reports and severities of the live messages", () => {
    const result = feed({
      operatingCommunication: [live("op", 2, { fromName: "Mirel", content: "I'm starting the plan now." })],
      liveMessages: [live("plain", 3), live("peer", 4, { type: "peer_report", toName: "Mo" }), live("sev", 5, { severity: 0.5 })],
    });
    expect(result.map((m) => m.id)).toEqual(["op", "peer", "sev"]);
    expect(feed({ liveMessages: [live("plain", 3)] }).map((m) => m.id)).toEqual(["plain"]);
  });

  it("takes notable channel messages with the sender's title, or System for an unknown sender", () => {
    const channel: ChannelMessage[] = [
      {
        id: "esc",
        kind: "escalation",
        fromRoleCode: "[CTO]",
        fromName: "Cy Vance",
        text: "Need a hosting call",
        at: at(6),
        decisionId: "d1",
      },
      { id: "who", kind: "ambient", fromRoleCode: "[??]", fromName: "Someone", text: "Drift at 0.7", at: at(7), severity: 0.7 },
      { id: "odd", kind: "ambient", fromRoleCode: "[ZZ]", fromName: "Zed", text: "Odd one", at: at(8), severity: 0.1 },
      { id: "quiet", kind: "ambient", fromRoleCode: "[CTO]", fromName: "Cy Vance", text: "Just chatting", at: at(9) },
    ];
    const result = feed({ channel });
    expect(result.map((m) => [m.id, m.type, m.fromRole, m.fromFramework, m.conversationId])).toEqual([
      ["esc", "conversation", "CTO", "ChatGPT", "d1"],
      ["who", "channel", "System", "", undefined],
      ["odd", "channel", "[ZZ]", "", undefined],
    ]);
  });

  it("on equal times the later list wins: channel over live over narrated", () => {
    const result = feed({
      operatingCommunication: [live("op", 2, { content: "Same words" })],
      channel: [{ id: "ch", kind: "escalation", fromRoleCode: "[CTO]", fromName: "Cy Vance", text: "Same words", at: at(2) }],
    });
    expect(result.map((m) => m.id)).toEqual(["ch"]);
  });
});

describe("laneItems", () => {
  const merged = [
    live("old", 1, { content: "I'm assuming EU shipping" }),
    live("mid", 2, { content: "Morning all" }),
    live("new", 3, { content: "Blocked on the layout" }),
  ];
  it.each([
    ["all", ["new", "mid", "old"]],
    ["blockers", ["new", "old"]],
    ["coordination", ["mid"]],
    ["trust", []],
  ] as const)("%s, newest first", (lane, ids) => {
    expect(laneItems(merged, lane).map((m) => m.id)).toEqual(ids);
  });

  it("does not reorder the merged feed", () => {
    laneItems(merged, "all");
    expect(merged.map((m) => m.id)).toEqual(["old", "mid", "new"]);
  });
});

it.each([
  [0, "0 readable updates"],
  [1, "1 readable update"],
  [2, "2 readable updates"],
])("%i → %s", (n, text) => {
  expect(readableUpdatesLabel(n)).toBe(text);
});
