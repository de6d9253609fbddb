// @vitest-environment node
import { describe, expect, it } from "vitest";
import { benchedCount, benchGroups, benchTone, importedHeadline, isSuggested, sourceLine, sourceName, stagedHeader } from "./bench-values";
import { blankKeyText, CONNECT_PROVIDERS } from "./connect-providers";

describe("bench values", () => {
  it.each([
    [80, "primary"],
    [75, "muted"],
    [70, "muted"],
    [69, "destructive"],
  ])("health %i is %s", (health, tone) => {
    expect(benchTone(health)).toBe(tone);
  });

  it.each([
    ["zelk_suggested", "ZELK suggested role", true],
    ["future_phase", "ZELK suggested role", true],
    ["previously_active", "Previously active", false],
    ["needs_review", "Needs review", false],
    ["quarantined", "Quarantined", false],
    ["imported_work", "Imported work", false],
    [undefined, "Imported work", false],
  ])("source %s reads %s", (sourceType, name, suggested) => {
    expect(sourceName(sourceType)).toBe(name);
    expect(isSuggested({ sourceType })).toBe(suggested);
  });

  it("groups, counts and words the entries", () => {
    const entries = [
      { id: "a", sourceType: "zelk_suggested" },
      { id: "b", sourceType: "imported_work", visible: true },
      { id: "c", sourceType: "needs_review", visible: false },
    ];
    expect(benchedCount(entries)).toBe(2);
    const groups = benchGroups(entries);
    expect([groups.future.map((e) => e.id), groups.imported.map((e) => e.id)]).toEqual([["a", "c"], ["b"]]);
    const line = sourceLine(
      { id: "x", sourceType: "quarantined", sourceLabel: "Held", importedAt: "2026-02-01T09:00:00Z" },
      Date.parse("2026-02-01T10:00:00Z"),
    );
    expect(line).toBe("Quarantined · Held · 1h ago");
    expect(stagedHeader(1, 1)).toBe("1 session staged · showing 1");
    expect(stagedHeader(12, 5)).toBe("12 sessions staged · showing 5");
    expect(importedHeadline(1)).toBe("1 session imported successfully");
    expect(importedHeadline(3)).toBe("3 sessions imported successfully");
  });

  it("offers seven providers with this machine's folders", () => {
    expect(CONNECT_PROVIDERS.map((p) => [p.id, p.desktopFolder, p.credential])).toEqual([
      ["claude", "~/.config/claude/", "ANTHROPIC_API_KEY"],
      ["chatgpt", null, "OPENAI_API_KEY"],
      ["cursor", "~/.config/Cursor/", "OPENAI_API_KEY"],
      ["gemini", null, "GOOGLE_API_KEY"],
      ["deepseek", null, "DEEPSEEK_API_KEY"],
      ["grok", null, "XAI_API_KEY"],
      ["other", null, null],
    ]);
    expect(CONNECT_PROVIDERS.every((p) => !p.desktopFolder?.includes("Library"))).toBe(true);
    expect(blankKeyText("Grok")).toBe("Paste a Grok API key before saving.");
  });
});
