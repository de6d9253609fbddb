// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { ExpertiseLevel } from "../records";
import { DOMAIN_CONTEXTS } from "./domain-contexts";
import { HARNESS_RULES, ROLE_HARNESS } from "./harness-rules";
import { rewritePronouns } from "./job-description";
import { INTENT_PHRASE_GROUPS } from "./intent-phrases";
import { ROLE_SKILLS, TITLE_SKILLS } from "./skills";
import { SPECIALISTS } from "./specialists";
import { TEAM_CAPS, TEAM_TEMPLATES } from "./team-templates";
import {
  BEGINNER_PHRASES,
  JUNIOR_TITLES,
  NON_TECHNICAL_PHRASES,
  PROFESSIONAL_TITLES,
  SENIOR_TITLES,
  TECHNICAL_NAME_WORDS,
  TECHNICAL_TERMS,
  YOUTH_TERMS,
} from "./vocabulary";

describe("planner tables hold every entry", () => {
  it.each([
    ["technical terms", TECHNICAL_TERMS, 176],
    ["beginner phrases", BEGINNER_PHRASES, 41],
    ["non-technical phrases", NON_TECHNICAL_PHRASES, 11],
    ["senior titles", SENIOR_TITLES, 13],
    ["professional titles", PROFESSIONAL_TITLES, 14],
    ["junior titles", JUNIOR_TITLES, 8],
    ["youth terms", YOUTH_TERMS, 30],
    ["technical project-name words", TECHNICAL_NAME_WORDS, 10],
    ["domain contexts", DOMAIN_CONTEXTS, 28],
    ["intent phrase groups", INTENT_PHRASE_GROUPS, 9],
    ["specialists", SPECIALISTS, 20],
    ["title skill rules", TITLE_SKILLS, 8],
    ["harness keyword rules", HARNESS_RULES, 9],
  ] as const)("%s", (_name, table, count) => {
    expect(table).toHaveLength(count);
    expect(new Set(table.map((entry) => JSON.stringify(entry))).size).toBe(count);
  });

  it("has phrases in every intent group, in order", () => {
    expect(INTENT_PHRASE_GROUPS.map((g) => [g.intent, g.phrases.length])).toEqual([
      ["start", 18],
      ["operate", 18],
      ["plan", 18],
      ["research", 14],
      ["learn", 13],
      ["content", 14],
      ["learn", 8],
      ["plan", 10],
      ["design", 14],
    ]);
  });

  it("covers all 18 role categories for skills and harnesses", () => {
    expect(Object.keys(ROLE_SKILLS)).toHaveLength(18);
    expect(Object.keys(ROLE_HARNESS).sort()).toEqual(Object.keys(ROLE_SKILLS).sort());
    for (const skills of [...Object.values(ROLE_SKILLS), ...TITLE_SKILLS.map((r) => r.skills)]) {
      expect(skills).toHaveLength(4);
    }
  });

  it("has a cap and a template for each of the 14 intents and 3 levels", () => {
    const sizes = (level: ExpertiseLevel) =>
      Object.fromEntries(Object.entries(TEAM_TEMPLATES).map(([intent, t]) => [intent, t[level].length]));
    expect(Object.keys(TEAM_CAPS).sort()).toEqual(Object.keys(TEAM_TEMPLATES).sort());
    expect(Object.keys(TEAM_CAPS)).toHaveLength(14);
    expect(sizes("expert")).toEqual({
      developer: 5,
      software: 4,
      content: 2,
      start: 4,
      operate: 4,
      plan: 4,
      learn: 4,
      design: 3,
      productivity: 2,
      evaluate: 2,
      research: 1,
      explore: 1,
      demo: 2,
      other: 1,
    });
    expect(sizes("intermediate")).toEqual({
      developer: 4,
      software: 2,
      content: 2,
      start: 3,
      operate: 3,
      plan: 2,
      learn: 2,
      design: 2,
      productivity: 2,
      evaluate: 2,
      research: 1,
      explore: 1,
      demo: 2,
      other: 1,
    });
    expect(sizes("beginner")).toEqual({
      developer: 4,
      software: 1,
      content: 1,
      start: 2,
      operate: 1,
      plan: 1,
      learn: 1,
      design: 1,
      productivity: 1,
      evaluate: 1,
      research: 1,
      explore: 1,
      demo: 1,
      other: 1,
    });
  });

  it("gives every template and specialist member a summary of one to three sentences", () => {
    const members = [
      ...Object.values(TEAM_TEMPLATES).flatMap((t) => [...t.expert, ...t.intermediate, ...t.beginner]),
      ...SPECIALISTS.map((s) => s.agent),
    ];
    for (const m of members) {
      const sentences = m.summary.split(/(?<=[.!?])\s+/).filter(Boolean);
      expect(sentences.length, m.title).toBeGreaterThanOrEqual(1);
      expect(sentences.length, m.title).toBeLessThanOrEqual(3);
      expect(m.summary, m.title).toMatch(/[.!?]$/);
      expect(rewritePronouns(m.summary), m.title).not.toMatch(/\b(?:you|your|he|she)\b/i);
    }
  });
});
