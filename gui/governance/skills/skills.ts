// The Skills page's figures: each persona's tools joined from the signed assignments, the
// library's counts, source chips and filter, and how a source is labelled.

import type { Persona, Skill, SkillAssignment } from "../../core/store";

export interface TeamSkill {
  id: string;
  name: string;
  harness?: string;
  description?: string;
  assignedAt?: string;
  signature?: string;
}

export interface TeamSkillsRow {
  roleCode: string;
  name: string;
  title?: string;
  harness?: string;
  health?: number;
  status?: string;
  skills: TeamSkill[];
  mirelNote: string;
}

/** fs:read_file → Read File: the part after the last ":", "_" and "-" runs as spaces, words capitalised. */
export function skillNameFromId(id: string): string {
  return id
    .slice(id.lastIndexOf(":") + 1)
    .replace(/[_-]+/g, " ")
    .replace(/(^|\s)(\S)/g, (_m, space: string, letter: string) => space + letter.toUpperCase());
}

/** "Mar 5", or "pending" without a readable time. */
export function formatShortDate(time: string | undefined | null): string {
  const at = time ? Date.parse(time) : Number.NaN;
  return Number.isFinite(at) ? new Date(at).toLocaleDateString("en-US", { month: "short", day: "numeric" }) : "pending";
}

export function buildTeamSkills(
  personas: readonly Persona[],
  skills: readonly Skill[],
  assignments: readonly SkillAssignment[],
): TeamSkillsRow[] {
  const byId = new Map(skills.map((s) => [s.id, s]));
  return personas.map((persona) => {
    const held = assignments
      .filter((a) => a.roleCode === persona.roleCode)
      .map((a): TeamSkill => {
        const skill = byId.get(a.skillId);
        return {
          id: a.skillId,
          name: skill?.name ?? skillNameFromId(a.skillId),
          harness: skill?.harness,
          description: skill?.description,
          assignedAt: a.assignedAt,
          signature: a.signature,
        };
      });
    return {
      roleCode: persona.roleCode,
      name: persona.name,
      title: persona.title,
      harness: persona.harness,
      health: persona.health,
      status: persona.status,
      skills: held,
      mirelNote:
        held.length > 0
          ? `${persona.name}'s active tools are attached to the role and signed in the local audit chain.`
          : `${persona.name} has no extra tools assigned yet. Mirel only attaches tools after they fit the active job description.`,
    };
  });
}

const sourceOf = (skill: Skill) => skill.harness ?? "";

export interface SkillCounts {
  available: number;
  assignments: number;
  unassigned: number;
  sources: number;
}

export function skillCounts(skills: readonly Skill[], assignments: readonly SkillAssignment[]): SkillCounts {
  const named = new Set(assignments.map((a) => a.skillId));
  return {
    available: skills.length,
    assignments: assignments.length,
    unassigned: skills.filter((s) => !named.has(s.id)).length,
    sources: new Set(skills.map(sourceOf)).size,
  };
}

export interface SourceChip {
  source: string;
  count: number;
}

/** One chip per source, in the order the sources first appear. */
export function sourceChips(skills: readonly Skill[]): SourceChip[] {
  const counts = new Map<string, number>();
  for (const skill of skills) counts.set(sourceOf(skill), (counts.get(sourceOf(skill)) ?? 0) + 1);
  return [...counts].map(([source, count]) => ({ source, count }));
}

export const ALL_SOURCES = Symbol("all");
export type SourceFilter = typeof ALL_SOURCES | string;

export function filterLibrary(skills: readonly Skill[], filter: SourceFilter, search: string): Skill[] {
  const needle = search.trim().toLowerCase();
  return skills.filter((skill) => {
    if (filter !== ALL_SOURCES && sourceOf(skill) !== filter) return false;
    if (needle === "") return true;
    return [skill.name, skill.harness, skill.description].some((text) => (text ?? "").toLowerCase().includes(needle));
  });
}

export type SourceTone = "violet" | "emerald" | "primary";

/** How a source is labelled: the maker for the two big harnesses, else its own name. */
export function harnessBadgeStyle(source: string | undefined): { label: string; tone: SourceTone } {
  if (source === "Claude") return { label: "Anthropic", tone: "violet" };
  if (source === "ChatGPT") return { label: "OpenAI", tone: "emerald" };
  return { label: source || "pending", tone: "primary" };
}

export const SOURCE_TONE_CLASS: Readonly<Record<SourceTone, string>> = {
  violet: "border-violet-500/40 bg-violet-500/10 text-violet-300",
  emerald: "border-emerald-500/40 bg-emerald-500/10 text-emerald-300",
  primary: "border-primary/40 bg-primary/10 text-primary",
};
