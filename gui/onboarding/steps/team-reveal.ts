// The team-proposal screen's pure side: sections of a job description, the harness colour
// family, the reveal timing and the summary numbers.

import type { PlannedAgent } from "../../core/planning/records";

export const JD_HEADINGS = [
  "Title",
  "Project context",
  "Role summary",
  "Key responsibilities",
  "Skills",
  "Skills/capabilities",
  "Experience profile",
  "CEO-facing communication",
  "Communication expectations",
  "Scope boundaries",
] as const;

/** The text after "<heading>:" up to the nearest following known heading; none when empty. */
export function jdSection(jd: string, heading: string): string | undefined {
  const start = jd.indexOf(`${heading}:`);
  if (start < 0) return undefined;
  const from = start + heading.length + 1;
  let end = jd.length;
  for (const other of JD_HEADINGS) {
    const at = jd.indexOf(`${other}:`, from);
    if (at >= 0 && at < end) end = at;
  }
  const text = jd.slice(from, end).trim();
  return text === "" ? undefined : text;
}

export type HarnessFamily = "claude" | "openai" | "gemini" | "cursor" | undefined;

export function harnessFamily(harness: string): HarnessFamily {
  const lower = harness.toLowerCase();
  if (lower.includes("claude")) return "claude";
  if (lower.includes("chatgpt") || lower.includes("openai")) return "openai";
  if (lower.includes("gemini")) return "gemini";
  if (lower.includes("cursor")) return "cursor";
  return undefined;
}

export const FIRST_AGENT_MS = 900;
export const NEXT_AGENT_MS = 1200;
export const READY_AFTER_LAST_MS = 1400;

/** When each agent appears and when the screen is ready, in ms after it opens. */
export function revealSchedule(count: number): { agentAt: number[]; readyAt: number } {
  const agentAt = Array.from({ length: count }, (_, i) => FIRST_AGENT_MS + i * NEXT_AGENT_MS);
  const last = agentAt.length > 0 ? agentAt[agentAt.length - 1] : 0;
  return { agentAt, readyAt: last + READY_AFTER_LAST_MS };
}

export function teamSummary(team: readonly PlannedAgent[], firstSteps: number) {
  const chief = team.find((a) => a.isCoS);
  const helpers = team.length - (chief ? 1 : 0);
  return {
    chiefName: chief?.name ?? "Mirel",
    helpers: chief ? `${helpers} + ${chief.name}` : String(helpers),
    firstSteps: `${firstSteps} queued`,
    context: team[0] ? jdSection(team[0].jd, "Project context") : undefined,
  };
}
