// The Team page's chart and its row texts: roots (reporting to nobody) each followed by their
// direct reports; deeper levels are not listed.

import type { Persona } from "../../core/store/records";
import { formatTimeAgo } from "../../core/ui/time";
import { labelPersonaStatus } from "../../core/ui/status";
import { encodeUrlPart } from "../../core/url-part";

export const BENCH_REASON = "Benched from the Team page";

export interface ChartRow {
  persona: Persona;
  indent: boolean;
}

export function teamChart(personas: readonly Persona[]): ChartRow[] {
  const rows: ChartRow[] = [];
  for (const root of personas) {
    if (root.reportsTo) continue;
    rows.push({ persona: root, indent: false });
    for (const report of personas) {
      if (report.reportsTo === root.roleCode && report !== root) rows.push({ persona: report, indent: true });
    }
  }
  return rows;
}

export function agentsActiveLabel(count: number): string {
  return `${count} agents active`;
}

export function identityLine(persona: Persona): string {
  return [persona.title ?? "", persona.roleCode, persona.harness ?? ""].join(" · ");
}

export interface StatusLine {
  text: string;
  drifting: boolean;
}

export function statusLineOf(persona: Persona): StatusLine {
  if (persona.status === "drifting") return { text: "Drifting — needs attention", drifting: true };
  const task = persona.currentTask;
  if (task?.summary) return { text: task.eta ? `${task.summary} · ${task.eta}` : task.summary, drifting: false };
  return { text: labelPersonaStatus(persona.status) ?? "", drifting: false };
}

export function joinedLine(persona: Persona, nowMs: number): string {
  const ago = persona.joinedAt ? formatTimeAgo(persona.joinedAt, nowMs) : "";
  const joined = ago ? `Joined ${ago}` : "Joined";
  return persona.signingKey ? `${joined} · Key ${persona.signingKey}` : joined;
}

/** The agent's full page: /team/<role code without its brackets, in lower case>. */
export function agentPagePath(roleCode: string): string {
  return `/team/${encodeUrlPart(roleCode.replace(/^\[/, "").replace(/\]$/, "").toLowerCase())}`;
}
