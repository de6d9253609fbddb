// The Live page's "Team status" column: one row per agent, from the daemon's live statuses
// when it has any, else from the personas.

import type { LiveAgentStatus, Persona } from "../../core/store/records";
import { rowKeys } from "../../core/ui/row-keys";

export interface TeamStatusRow {
  key: string;
  name: string;
  role: string;
  framework: string;
  working: boolean;
  /** Shown while working; without one the row reads "Ready when needed". */
  currentTask?: string;
}

/** The index of the first persona of each value of a member. */
function firstIndexBy(personas: readonly Persona[], member: (persona: Persona) => string | undefined): Map<string | undefined, number> {
  const first = new Map<string | undefined, number>();
  personas.forEach((persona, index) => {
    const value = member(persona);
    if (!first.has(value)) first.set(value, index);
  });
  return first;
}

/** The first persona that is a status's agent by role code, by name or by title, looked up by each. */
function personaFinder(personas: readonly Persona[]): (status: LiveAgentStatus) => Persona | undefined {
  const byCode = firstIndexBy(personas, (p) => p.roleCode);
  const byName = firstIndexBy(personas, (p) => p.name);
  const byTitle = firstIndexBy(personas, (p) => p.title);
  return (status) => {
    let first = Infinity;
    const take = (at: number | undefined) => {
      if (at !== undefined && at < first) first = at;
    };
    if (status.agentId !== undefined) take(byCode.get(status.agentId));
    if (status.name !== undefined) take(byName.get(status.name));
    if (status.role !== undefined) take(byTitle.get(status.role));
    return first === Infinity ? undefined : personas[first];
  };
}

export function buildTeamStatusRows(statuses: readonly LiveAgentStatus[], personas: readonly Persona[]): TeamStatusRow[] {
  if (statuses.length > 0) {
    const keys = rowKeys(statuses, "agentId");
    const personaOf = personaFinder(personas);
    return statuses.map((status, index) => {
      const persona = personaOf(status);
      const currentTask = status.currentTask || persona?.currentTask?.summary || undefined;
      return {
        key: keys[index],
        name: status.name || persona?.name || "",
        role: status.role || persona?.title || "",
        framework: status.framework || persona?.harness || "",
        working: !!currentTask || persona?.status === "working",
        currentTask,
      };
    });
  }
  const keys = rowKeys(personas, "roleCode");
  return personas.map((persona, index) => ({
    key: keys[index],
    name: persona.name,
    role: persona.title ?? "",
    framework: persona.harness ?? "",
    working: persona.status !== "idle",
    currentTask: persona.currentTask?.summary || undefined,
  }));
}

export function teamStatusLine(row: TeamStatusRow): string {
  return row.working && row.currentTask ? row.currentTask : "Ready when needed";
}
