// @vitest-environment node
import { describe, expect, it } from "vitest";
import {
  actionBadge,
  conversationsFrom,
  conversationsIn,
  edgeOf,
  harnessTag,
  messagesInOrder,
  roundsText,
  THREAD_FILTERS,
} from "./threads";

const LIST = conversationsFrom([
  { conversation_id: "open_old", status: "open", started_at: "2026-02-01T08:00:00Z" },
  { conversation_id: "esc", status: "escalated", started_at: "2026-02-01T09:00:00Z" },
  { conversation_id: "closed", status: "closed", started_at: "2026-02-01T07:00:00Z" },
  { conversation_id: "paused", status: "paused", started_at: "2026-02-01T10:00:00Z" },
  { conversation_id: "open_new", status: "open", started_at: "2026-02-01T09:30:00Z" },
  { status: "open" },
  "noise",
]);

describe("threads", () => {
  it("has four filters and reads only conversations from the list reply", () => {
    expect(THREAD_FILTERS.map((f) => f.label)).toEqual(["All", "Active", "Escalated", "Closed"]);
    expect(LIST).toHaveLength(5);
    expect(conversationsFrom({ conversations: [] })).toEqual([]);
    expect(conversationsFrom(null)).toEqual([]);
  });

  it.each([
    ["all", ["paused", "open_new", "esc", "open_old", "closed"]],
    ["active", ["open_new", "open_old"]],
    ["escalated", ["esc"]],
    ["closed", ["closed"]],
  ] as const)("filter %s, newest first; an unknown status only under All", (filter, ids) => {
    expect(conversationsIn(LIST, filter).map((c) => c.conversation_id)).toEqual(ids);
  });

  it.each([
    [0, "0 rounds"],
    [1, "1 round"],
    [2, "2 rounds"],
    [undefined, "0 rounds"],
  ])("roundsText(%j) = %j", (n, text) => {
    expect(roundsText(n)).toBe(text);
  });

  const personas = [
    { roleCode: "[COS]", name: "Mirel Okafor", harness: "Claude" },
    { roleCode: "[ENG]", name: "Theo", harness: "Codex" },
    { roleCode: "[ENG2]", name: "Theo Park", harness: "Gemini" },
  ];
  it.each([
    ["Mirel", "Claude"],
    ["Mirel Okafor", "Claude"],
    ["Theo", "Codex"],
    ["Theo Park", "Gemini"],
    ["Okafor", undefined],
    ["", undefined],
  ])("harness tag of %j is %j", (name, tag) => {
    expect(harnessTag(name, personas)).toBe(tag);
  });

  it("messages go by sequence; badges only for held, blocked and escalated; edges by status, then held", () => {
    const c = { conversation_id: "c", messages: [{ sequence: 3 }, { sequence: 1 }, { sequence: 2 }] };
    expect(messagesInOrder(c).map((m) => m.sequence)).toEqual([1, 2, 3]);
    expect(c.messages.map((m) => m.sequence)).toEqual([3, 1, 2]);
    expect(["held", "blocked", "escalated", "released", "routed", undefined].map(actionBadge)).toEqual([
      "held",
      "blocked",
      "escalated",
      undefined,
      undefined,
      undefined,
    ]);
    expect(edgeOf({ conversation_id: "a", status: "escalated", held_messages: ["m"] })).toBe("escalated");
    expect(edgeOf({ conversation_id: "b", status: "open", held_messages: ["m"] })).toBe("held");
    expect(edgeOf({ conversation_id: "c", status: "open" })).toBe("none");
  });
});
