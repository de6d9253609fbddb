import { describe, expect, it, vi } from "vitest";
import type { Persona } from "../../core/store/records";
import { runDriftPoll, runUsagePoll, startPolling } from "./polls";
import { chooseRecipient, composeMessage, formatAttachmentSize, placeholderOf, splitMentions, targetLabelOf } from "./prompt";

const personas: Persona[] = [
  { roleCode: "[COS]", name: "Mirel" },
  { roleCode: "[CTO]", name: "Cy Vance" },
];

describe("prompt bar", () => {
  it.each([
    [0, "0B"], [1023, "1023B"], [1024, "1KB"], [1_048_575, "1024KB"], [1_048_576, "1.0MB"], [5_400_000, "5.1MB"],
  ])("size %s", (bytes, text) => {
    expect(formatAttachmentSize(bytes)).toBe(text);
  });

  it("composes the text, with the attachments named", () => {
    const file = { id: "1", name: "plan.pdf", type: "application/pdf", size: 10 };
    expect(composeMessage("   ", [file])).toBe("Please review the attached file.\n\nAttached: plan.pdf");
    expect(composeMessage(" Go ", [])).toBe("Go");
    expect(composeMessage("See", [file, { ...file, name: "b.png" }])).toBe("See\n\nAttached: plan.pdf, b.png");
  });

  it.each([
    ["team, no artifact", false, undefined, "team", { kind: "team" }],
    ["artifact open, target team, creator by first name", true, "Cy", "team", { kind: "persona", roleCode: "[CTO]" }],
    ["artifact open, unknown creator", true, "Nobody", "team", { kind: "persona", roleCode: "[COS]" }],
    ["help", false, undefined, "zelk-help", { kind: "persona", roleCode: "[COS]" }],
    ["a persona", false, undefined, "[CTO]", { kind: "persona", roleCode: "[CTO]" }],
  ])("recipient: %s", (_why, artifactOpen, artifactCreator, target, recipient) => {
    expect(chooseRecipient({ artifactOpen, artifactCreator, target, personas })).toEqual(recipient);
  });

  it("labels the target and words the placeholder", () => {
    expect(targetLabelOf("team", personas)).toBe("Everyone");
    expect(targetLabelOf("zelk-help", personas)).toBe("Ask about ZELK");
    expect(targetLabelOf("[CTO]", personas)).toBe("Cy Vance");
    expect(targetLabelOf("[GONE]", personas)).toBe("Team");
    expect(targetLabelOf("team", personas, "Cy Vance")).toBe("Cy Vance");
    expect(placeholderOf({ target: "team", chiefOfStaffName: "Mirel", targetLabel: "Everyone" })).toBe("Ask Mirel or give your team a directive...");
    expect(placeholderOf({ artifactName: "brief.md", target: "team", chiefOfStaffName: "Mirel", targetLabel: "x" })).toBe("Comment on brief.md...");
    expect(placeholderOf({ target: "[CTO]", chiefOfStaffName: "Mirel", targetLabel: "Cy Vance" })).toBe("Message Cy Vance...");
  });

  it("highlights mentions of persona names only", () => {
    expect(splitMentions("@Cy, ask @mirel and @bob; @Cy Vance done", personas)).toEqual([
      { text: "@Cy", mention: true },
      { text: ", ask ", mention: false },
      { text: "@mirel", mention: true },
      { text: " and @bob; ", mention: false },
      { text: "@Cy Vance", mention: true },
      { text: " done", mention: false },
    ]);
  });
});

describe("polls", () => {
  it("maps roles to agents and reads each agent's records, failures giving []", async () => {
    const fetchRoute = vi.fn(async (route: string, options?: { body?: string }) => {
      if (route === "roles") return [
        { role_slug: "chief-of-staff", title: "Chief of Staff", current_agent_id: "ag1" },
        { role_slug: "growth-marketing-lead", title: "Growth Lead", current_agent_id: "ag2" },
        { role_slug: "research", title: "Researcher" },
      ];
      if (route === "drift/sweep") throw new Error("down");
      const { agent_id } = JSON.parse(options?.body ?? "{}");
      if (route === "drift/history") return agent_id === "ag1" ? [{ timestamp: 1, score: 0.1 }] : { not: "a list" };
      if (route === "receipt/history") throw new Error("nope");
      return null;
    });
    const result = await runDriftPoll(fetchRoute);
    expect(result).toEqual({
      agentIdByRoleCode: { "[COS]": "ag1", "[LEAD]": "ag2" },
      sweepEntries: [],
      driftRecordsByAgent: { ag1: { history: [{ timestamp: 1, score: 0.1 }], receipts: [] }, ag2: { history: [], receipts: [] } },
    });
    expect(fetchRoute).toHaveBeenCalledTimes(6);
    expect(fetchRoute.mock.calls.filter(([r]) => r === "drift/history").map(([, o]) => o)).toEqual([
      { method: "POST", body: '{"agent_id":"ag1"}' }, { method: "POST", body: '{"agent_id":"ag2"}' },
    ]);
    expect(await runUsagePoll(async () => Promise.reject(new Error("x")))).toBeNull();
    expect(await runUsagePoll(async () => ({ by_purpose: {} }))).toEqual({ by_purpose: {} });
  });

  it("polls at once and every 30 s, and drops answers after stopping", async () => {
    vi.useFakeTimers();
    try {
      let n = 0;
      let release: (v: number) => void = () => {};
      const poll = vi.fn(() => (n++ < 2 ? Promise.resolve(n) : new Promise<number>((r) => (release = r))));
      const seen: number[] = [];
      const stop = startPolling(poll, (v) => seen.push(v));
      await vi.advanceTimersByTimeAsync(30_000);
      expect(seen).toEqual([1, 2]);
      await vi.advanceTimersByTimeAsync(30_000);
      stop();
      release(99);
      await vi.advanceTimersByTimeAsync(60_000);
      expect(seen).toEqual([1, 2]);
      expect(poll).toHaveBeenCalledTimes(3);
    } finally {
      vi.useRealTimers();
    }
  });
});
