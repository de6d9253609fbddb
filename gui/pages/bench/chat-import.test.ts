// @vitest-environment node
import { describe, expect, it } from "vitest";
import { fixedEnv } from "../../test/first-work-fixtures";
import {
  buildChatImportBody,
  candidateMetaLine,
  IMPORT_INTENT_PATTERNS,
  importProjectBrief,
  importProjectName,
  inferImportIntent,
  noticeText,
  readScanReply,
  scanHeader,
  toggleSelection,
  type ChatCandidate,
} from "./chat-import";

const chat = (id: string, title: string, preview = "", extra: Partial<ChatCandidate> = {}): ChatCandidate => ({
  id,
  title,
  provider: "ChatGPT",
  messageCount: 3,
  preview,
  ...extra,
});

describe("inferImportIntent", () => {
  it("holds eight pattern groups", () => {
    expect(IMPORT_INTENT_PATTERNS.map(([intent]) => intent)).toEqual([
      "software",
      "design",
      "content",
      "research",
      "evaluate",
      "plan",
      "learn",
      "start",
    ]);
  });

  it.each([
    ["My happy dog", "software"],
    ["A logo for the bakery", "design"],
    ["Write my wedding speech", "content"],
    ["Study for the exam", "research"],
    ["Is this franchise worth it?", "evaluate"],
    ["Family budget", "plan"],
    ["Teach me chess", "learn"],
    ["A new venture", "start"],
    ["hello there", "other"],
  ])("%s gives %s", (title, intent) => {
    expect(inferImportIntent([chat("c", title)])).toBe(intent);
  });

  it("reads previews and every candidate together", () => {
    expect(inferImportIntent([chat("a", "hi", "nothing"), chat("b", "x", "draft a poster")])).toBe("design");
  });
});

describe("importProjectName", () => {
  it.each([
    ["the first real title, trimmed", ["New chat", "  new CHAT  ", "  Kiln plan "], "Kiln plan"],
    ["all untitled chats", ["New chat", "NEW CHAT"], "Imported Chat Project"],
    ["an empty first real title", ["", "Kiln plan"], "Imported Chat Project"],
  ])("%s", (_why, titles, name) => {
    expect(importProjectName(titles.map((t, i) => chat(`c${i}`, t)))).toBe(name);
  });
});

describe("selection", () => {
  it("holds at most five, keeps order, and frees a slot when one is unselected", () => {
    let selected: ChatCandidate[] = [];
    for (let i = 1; i <= 6; i++) selected = toggleSelection(selected, chat(`c${i}`, `t${i}`));
    expect(selected.map((c) => c.id)).toEqual(["c1", "c2", "c3", "c4", "c5"]);
    selected = toggleSelection(selected, chat("c2", "t2"));
    selected = toggleSelection(selected, chat("c6", "t6"));
    expect(selected.map((c) => c.id)).toEqual(["c1", "c3", "c4", "c5", "c6"]);
  });
});

describe("scan replies", () => {
  it("reads a page with its next offset and keeps only candidates with an id", () => {
    const reply = readScanReply({
      candidates: [{ id: "a" }, { title: "no id" }],
      total: 7,
      offset: 5,
      nextOffset: 10,
      scannedPaths: ["~/x", 3],
      errors: ["e"],
    });
    expect(reply).toEqual({ candidates: [{ id: "a" }], total: 7, offset: 5, nextOffset: 10, scannedPaths: ["~/x"], errors: ["e"] });
    expect(readScanReply(null)).toEqual({ candidates: [], total: 0, offset: 0, scannedPaths: [], errors: [] });
    expect(scanHeader({ total: 1, offset: 0 })).toBe("1 candidate found · page starts at 1");
    expect(scanHeader({ total: 7, offset: 5 })).toBe("7 candidates found · page starts at 6");
  });

  it("words a candidate's source and the scan notices", () => {
    const c = chat("a", "t", "", {
      sourceKind: "desktop_cache_file",
      updatedAt: "2026-02-01T09:00:00Z",
      sourcePath: "~/.config/claude/a.json",
    });
    expect(candidateMetaLine(c, Date.parse("2026-02-01T10:00:00Z"), () => "1h ago")).toBe(
      "desktop cache_file · 1h ago · ~/.config/claude/a.json",
    );
    expect(noticeText("unreadable")).toBe("unreadable");
    expect(noticeText({ path: "/x", message: "not JSON" })).toBe("/x: not JSON");
    expect(noticeText({ code: 1 })).toBe('{"code":1}');
  });
});

describe("buildChatImportBody", () => {
  it("names, briefs and plans the project from the selection in selection order", () => {
    const selected = [
      chat("b", "New chat", "hello"),
      chat("a", "Online shop website", "a shop with a checkout", { provider: "Claude", messageCount: 88 }),
    ];
    const body = buildChatImportBody(selected, "install-1", fixedEnv());
    expect(body.project_name).toBe("Online shop website");
    expect(body.intent).toBe("software");
    expect(body.project_description).toBe(importProjectBrief(selected));
    expect(body.project_description.split("\n").slice(2)).toEqual([
      "",
      "1. New chat (ChatGPT, 3 messages): hello",
      "2. Online shop website (Claude, 88 messages): a shop with a checkout",
    ]);
    expect(body.candidates).toEqual(selected);
    expect(body.accepted[0]).toMatchObject({ name: "Mirel", isCoS: true });
    expect(body.calibration).toMatchObject({ intent: "software", operatingStyle: "hands-on", source: "chat_import", selectedSessions: 2 });
    expect(body.install_id).toBe("install-1");
  });
});
