// @vitest-environment node
import { describe, expect, it } from "vitest";
import {
  ALL_SOURCES,
  buildTeamSkills,
  type SourceFilter,
  filterLibrary,
  formatShortDate,
  harnessBadgeStyle,
  skillCounts,
  skillNameFromId,
  sourceChips,
} from "./skills";

const SKILLS = [
  { id: "github:open_pull_request", name: "Open Pull Request", harness: "Claude Code", description: "Opens a pull request with Git." },
  { id: "web:search", name: "Web Search", harness: "Gemini" },
  { id: "fs:write_file", name: "Write File", harness: "Claude Code", description: "Writes a file." },
  { id: "image:generate", name: "Generate Image", harness: "ChatGPT", description: "Creates an image." },
];
const ASSIGNMENTS = [
  { skillId: "github:open_pull_request", roleCode: "[ENG]", assignedAt: "2026-03-05T10:00:00Z", signature: "0xs1" },
  { skillId: "fs:read_file", roleCode: "[ENG]", signature: "0xs2" },
  { skillId: "web:search", roleCode: "[GONE]", signature: "0xs3" },
];
const PERSONAS = [
  { roleCode: "[COS]", name: "Mirel", title: "Chief of Staff", harness: "Claude", status: "working" },
  { roleCode: "[ENG]", name: "Theo", title: "Engineer", harness: "Claude Code", status: "idle" },
];

describe("skills", () => {
  it.each([
    ["fs:read_file", "Read File"],
    ["a:b:open--pull__request", "Open Pull Request"],
    ["plain", "Plain"],
    ["mcp:git-diff_view", "Git Diff View"],
  ])("skillNameFromId(%j) = %j", (id, name) => {
    expect(skillNameFromId(id)).toBe(name);
  });

  it.each([
    [undefined, "pending"],
    ["soon", "pending"],
    ["2026-03-05T12:00:00Z", "Mar 5"],
  ])("formatShortDate(%j) = %j", (time, text) => {
    expect(formatShortDate(time)).toBe(text);
  });

  it("joins each persona's assignments to the skills; an unknown id gets its name from the id and no detail", () => {
    const [mirel, theo] = buildTeamSkills(PERSONAS, SKILLS, ASSIGNMENTS);
    expect(mirel.skills).toEqual([]);
    expect(mirel.mirelNote).toBe(
      "Mirel has no extra tools assigned yet. Mirel only attaches tools after they fit the active job description.",
    );
    expect(theo.skills).toEqual([
      {
        id: "github:open_pull_request",
        name: "Open Pull Request",
        harness: "Claude Code",
        description: "Opens a pull request with Git.",
        assignedAt: "2026-03-05T10:00:00Z",
        signature: "0xs1",
      },
      { id: "fs:read_file", name: "Read File", harness: undefined, description: undefined, assignedAt: undefined, signature: "0xs2" },
    ]);
    expect(theo.mirelNote).toBe("Theo's active tools are attached to the role and signed in the local audit chain.");
  });

  it("counts: an assignment to a role without a persona still counts", () => {
    expect(skillCounts(SKILLS, ASSIGNMENTS)).toEqual({ available: 4, assignments: 3, unassigned: 2, sources: 3 });
    expect(skillCounts([], [])).toEqual({ available: 0, assignments: 0, unassigned: 0, sources: 0 });
  });

  it("source chips in the order sources first appear", () => {
    expect(sourceChips(SKILLS)).toEqual([
      { source: "Claude Code", count: 2 },
      { source: "Gemini", count: 1 },
      { source: "ChatGPT", count: 1 },
    ]);
  });

  const LIBRARY_CASES: [SourceFilter, string, string[]][] = [
    [ALL_SOURCES, "", ["github:open_pull_request", "web:search", "fs:write_file", "image:generate"]],
    [ALL_SOURCES, "  GIT ", ["github:open_pull_request"]],
    [ALL_SOURCES, "gemini", ["web:search"]],
    ["Claude Code", "file", ["fs:write_file"]],
    ["Gemini", "image", []],
  ];
  it.each(LIBRARY_CASES)("filter %s with %j", (filter, search, ids) => {
    expect(filterLibrary(SKILLS, filter, search).map((s) => s.id)).toEqual(ids);
  });

  it.each([
    ["Claude", { label: "Anthropic", tone: "violet" }],
    ["ChatGPT", { label: "OpenAI", tone: "emerald" }],
    ["Gemini", { label: "Gemini", tone: "primary" }],
    [undefined, { label: "pending", tone: "primary" }],
  ])("badge of %j", (source, style) => {
    expect(harnessBadgeStyle(source)).toEqual(style);
  });
});
