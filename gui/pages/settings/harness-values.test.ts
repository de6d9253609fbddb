// @vitest-environment node
import { describe, expect, it } from "vitest";
import { HARNESS_CATALOGUE, HARNESS_CATEGORIES, harnessById, harnessIdOf, keyFieldHint } from "./harness-catalogue";
import {
  activeEntries,
  activeHarnessIds,
  availableCount,
  harnessState,
  harnessSummary,
  moreSources,
  savedKeysFrom,
  withoutVariable,
} from "./harness-values";

const persona = (harness: string) => ({ harness });

describe("harness catalogue", () => {
  it("holds 31 harnesses in five categories, ids unique", () => {
    expect(HARNESS_CATALOGUE).toHaveLength(31);
    expect(new Set(HARNESS_CATALOGUE.map((h) => h.id)).size).toBe(31);
    expect(HARNESS_CATEGORIES.map((c) => c.label)).toEqual([
      "LLM Providers",
      "Coding Tools",
      "Agent Frameworks",
      "Local",
      "Cloud Platforms",
    ]);
    expect(HARNESS_CATALOGUE.filter((h) => h.keyVariable === null).map((h) => h.id)).toEqual([
      "openclaw",
      "ollama",
      "lm-studio",
      "open-webui",
    ]);
  });

  it.each([
    ["Claude", "claude"],
    ["claude-code", "claude-code"],
    ["Grok", "grok"],
    ["Claude Code", "claude code"],
  ])("harness name %s maps to %s", (name, id) => {
    expect(harnessIdOf(name)).toBe(id);
  });

  it("key field hints: the catalogue's, else the paste prompt", () => {
    expect(keyFieldHint(harnessById("claude")!)).toBe("sk-ant-...");
    expect(keyFieldHint(harnessById("mistral")!)).toBe("...");
    expect(keyFieldHint(harnessById("openclaw")!)).toBe("Paste API key...");
  });
});

describe("the harnesses in use", () => {
  it("personas on Claude and Cursor without keys: 2 active, all via the pool, 29 available", () => {
    const active = activeHarnessIds([persona("Claude"), persona("Cursor"), persona("Claude")], {});
    expect(harnessSummary(active.size, 0)).toBe(
      "2 harnesses active · all via ZELK pool. Mirel routes your agents to the best model for each task.",
    );
    expect(availableCount(active)).toBe(29);
    expect(activeEntries(active).map((h) => h.id)).toEqual(["claude", "cursor"]);
  });

  it("a saved grok key without a Grok persona makes Grok active and counts as an own key", () => {
    const saved = { grok: "xai-ab...wxyz" };
    const active = activeHarnessIds([persona("Claude")], saved);
    expect([...active].sort()).toEqual(["claude", "grok"]);
    expect(harnessSummary(active.size, Object.keys(saved).length)).toMatch(/^2 harnesses active · 1 using your key\./);
    expect(harnessState(harnessById("grok")!, true, saved)).toEqual({ kind: "own", masked: "xai-ab...wxyz" });
    expect(harnessState(harnessById("claude")!, true, saved)).toEqual({ kind: "pool" });
    expect(harnessState(harnessById("gemini")!, false, saved)).toEqual({ kind: "unused" });
  });

  it("one harness is singular; a harness outside the catalogue is not offered as available twice", () => {
    expect(harnessSummary(1, 0)).toMatch(/^1 harness active/);
    const active = activeHarnessIds([persona("ZELK")], {});
    expect(availableCount(active)).toBe(31);
  });

  it("further sources skip the active ones and empty categories", () => {
    const active = new Set(["amazon-bedrock", "azure-openai"]);
    const groups = moreSources(active);
    expect(groups.map((g) => g.label)).toEqual(["LLM Providers", "Coding Tools", "Agent Frameworks", "Local"]);
    expect(groups.flatMap((g) => g.entries)).toHaveLength(29);
  });
});

describe("saved keys", () => {
  it("take only listed framework ids that name a catalogue entry with a key variable", () => {
    const reply = {
      frameworks: ["claude", "openai", 5, "ollama", "grok"],
      credentials: { ANTHROPIC_API_KEY: "sk-ant...abcd", OPENAI_API_KEY: "sk-pro...wxyz", XAI_API_KEY: "••••" },
    };
    expect(savedKeysFrom(reply)).toEqual({ claude: "sk-ant...abcd", grok: "••••" });
    expect(savedKeysFrom(null)).toEqual({});
    expect(savedKeysFrom({ frameworks: ["claude"] })).toEqual({});
  });

  it("removing one variable drops every harness that shares it", () => {
    expect(withoutVariable({ claude: "a", "claude-code": "b", grok: "c" }, "ANTHROPIC_API_KEY")).toEqual({ grok: "c" });
  });
});
