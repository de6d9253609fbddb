// The agent page's fixed texts and the small lines built from a persona's records.

import type { JdVersion, MemoryEntry, Persona } from "../../core/store/records";
import { formatClockTime } from "../../core/ui/time";

export type AgentTabId = "overview" | "jd" | "skills" | "memory" | "health" | "audit";

/** The tabs, in order; the page starts on the first. */
export const AGENT_PAGE_TABS: readonly { id: AgentTabId; label: string }[] = [
  { id: "overview", label: "Overview" },
  { id: "jd", label: "Job description" },
  { id: "skills", label: "Skills" },
  { id: "memory", label: "Memory" },
  { id: "health", label: "Health & drift" },
  { id: "audit", label: "Audit" },
];

/** A month and day in the user's locale ("Feb 1"), or "" for a missing or unreadable time. */
export function shortMonthDay(time: string | undefined, locale?: string): string {
  const ms = Date.parse(time ?? "");
  if (Number.isNaN(ms)) return "";
  return new Date(ms).toLocaleDateString(locale, { month: "short", day: "numeric" });
}

const shown = (text: unknown): text is string => typeof text === "string" && text.trim() !== "";

/** What the page calls the agent: its name, else its role's title, else its role code. */
export function agentNameOf(persona: Pick<Persona, "roleCode" | "title"> & { name?: unknown }): string {
  if (shown(persona.name)) return persona.name;
  return shown(persona.title) ? persona.title : persona.roleCode;
}

export function agentFrameTexts(persona: Persona, locale?: string) {
  return {
    eyebrow: `// team / ${persona.roleCode}`,
    // Without a name the role stands for it once ("CTO", not "CTO · CTO").
    title: shown(persona.name) ? `${persona.name} · ${persona.title ?? ""}` : agentNameOf(persona),
    subtitle: `${persona.harness ?? ""} · joined ${shortMonthDay(persona.joinedAt, locale)} · signing key ${persona.signingKey || "—"}`,
  };
}

export function activeJdLabel(jd: JdVersion | undefined, fallbackHash?: string): string {
  return `v${jd?.version ?? "?"} · ${jd?.hash ?? fallbackHash ?? "—"}`;
}

export function memoryCellLines(memory: readonly MemoryEntry[]): { count: string; last?: string } {
  const first = memory[0];
  return {
    count: `${memory.length} entries`,
    last: first?.writtenAt && formatClockTime(first.writtenAt) ? `last ${formatClockTime(first.writtenAt)}` : undefined,
  };
}

export function canInvokeLine(name: string, count: number): string {
  return `${name} can invoke ${count} skill${count === 1 ? "" : "s"}. Every invocation is signed in the audit log and verified by ZELK.`;
}

/** "<clock> · JD v<n> · <tail>", the JD part only when the entry names a version. */
export function auditMetaLine(at: string | undefined, jdVersion: number | undefined, tail: string): string {
  const parts = [at ? formatClockTime(at) : "", jdVersion !== undefined && jdVersion !== null ? `JD v${jdVersion}` : "", tail];
  return parts.filter(Boolean).join(" · ");
}

export function localDate(time: string | undefined): string {
  const ms = Date.parse(time ?? "");
  return Number.isNaN(ms) ? "" : new Date(ms).toLocaleDateString();
}
