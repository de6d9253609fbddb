// @vitest-environment node
import { describe, expect, it } from "vitest";
import {
  classifyArtifactKind,
  dedupeMessages,
  isNotableChannelMessage,
  isProtocolNoise,
  matchesPeerFilter,
  normalizeMessageText,
  rewriteFinishedLine,
  stripProjectContext,
} from "./feeds";
import { SERVICE_ICONS } from "./service-icons";

describe("classifyArtifactKind", () => {
  it.each([
    ["artifacts/site/index.html", "", "web"],
    ["", "Landing copy", "web"],
    ["src/server.ts", "", "backend"],
    ["data.json", "notes", "doc"],
    ["art/flyer.png", "", "social-visual"],
    ["clip.mp4", "", "video"],
    ["", "LinkedIn post", "social"],
    ["", "Weekly newsletter", "newsletter"],
    ["", "SEO plan", "blog"],
    ["", "Shop setup", "ecommerce"],
    ["", "Game loop", "game"],
    ["q3.xlsx", "", "office"],
    [undefined, "Meeting notes", "doc"],
  ])("%s %s → %s", (path, title, kind) => {
    expect(classifyArtifactKind(path, title)).toBe(kind);
  });
});

describe("protocol noise", () => {
  it.each([
    [{ fromRole: "Agentic Communications Protocol", content: "ok" }, true],
    [{ fromFramework: "ACP", content: "ok" }, true],
    [{ content: "Heartbeat from Ada" }, true],
    [{ content: "see output: artifacts/x.md" }, true],
    [{ fromName: "Ada (C++)", content: "ada (c++) : hello" }, true],
    [{ fromName: "Bo", content: "Ada: I handed this to Bo: **Not yet known**" }, true],
    [{ fromName: "Ada", content: "Shipped the landing page." }, false],
    [{ fromName: ".*", content: "anything" }, false],
  ])("%j", (message, noise) => {
    expect(isProtocolNoise(message)).toBe(noise);
  });

  it("reads a sender name of any length as text", () => {
    const huge = "Q".repeat(1 << 20);
    expect([`${huge.toLowerCase()} : hello`, "hello"].map((content) => isProtocolNoise({ fromName: huge, content }))).toEqual([
      true,
      false,
    ]);
  });
});

describe("rewriteFinishedLine", () => {
  it.each([
    ["Ada finished write_the-brief and assign. @Bob, please look", "I'm done with writing the brief and assigning. @Bob, please look"],
    ["Ada finished “Create” plan. @Cy, next", "I'm done with creating plan. @Cy, next"],
    ["Bob finished x. @Cy, next", "Bob finished x. @Cy, next"],
    ["Ada finished the plan.", "Ada finished the plan."],
  ])("%s", (content, text) => {
    expect(rewriteFinishedLine({ fromName: "Ada", content })).toBe(text);
  });

  it("reads a sender name of any length as text", () => {
    const huge = "Q".repeat(1 << 20);
    expect(rewriteFinishedLine({ fromName: huge, content: `${huge} finished the plan. @Cy, next` })).toBe(
      "I'm done with the plan. @Cy, next",
    );
  });
});

describe("message filters", () => {
  it("marks notable channel messages and peer messages", () => {
    expect(
      [
        { id: "1", kind: "escalation" },
        { id: "2", decisionId: "d" },
        { id: "3", severity: 0 },
        { id: "4", kind: "ambient" },
      ].map(isNotableChannelMessage),
    ).toEqual([true, true, true, false]);
    expect(matchesPeerFilter({ id: "x" }, false)).toBe(true);
    expect(matchesPeerFilter({ id: "x" }, true)).toBe(false);
    expect(matchesPeerFilter({ id: "x", type: "peer_report" }, true)).toBe(true);
    expect(matchesPeerFilter({ id: "x", severity: 0.4 }, true)).toBe(true);
  });

  it("normalises message text", () => {
    expect(normalizeMessageText("Handoff:  Draft  ready output: artifacts/a/b.md ")).toBe("draft ready");
  });

  it("keeps one message per sender and text, the latest, oldest first", () => {
    const live = [
      { id: "a", fromName: "Ada", content: "Draft ready", at: "2026-02-01T10:00:00Z" },
      { id: "b", fromName: "Bob", content: "Working", at: "2026-02-01T09:00:00Z" },
      { id: "blank", fromName: "Bob", content: "  " },
    ];
    const operating = [{ id: "c", fromName: "Ada", content: "handoff: draft  ready", at: "2026-02-01T10:00:00Z" }];
    const channel = [{ id: "d", fromName: "Ada", content: "Draft ready", at: "2026-02-01T08:00:00Z" }];
    expect(dedupeMessages(live, operating, channel).map((m) => m.id)).toEqual(["b", "c"]);
  });
});

describe("stripProjectContext", () => {
  it("removes project-context blocks up to the next heading", () => {
    const jd = "Title: Writer\n\nProject context:\nA shop.\nMore.\n\n\n\nRole summary: writes\n\nProject context: again";
    expect(stripProjectContext(jd)).toBe("Title: Writer\n\nRole summary: writes");
    expect(stripProjectContext(undefined)).toBe("");
  });
});

describe("SERVICE_ICONS", () => {
  it("names 38 services, two of them sharing an icon", () => {
    expect(Object.keys(SERVICE_ICONS)).toHaveLength(38);
    expect(SERVICE_ICONS["Google Workspace"]).toBe(SERVICE_ICONS["Microsoft 365"]);
  });
});
