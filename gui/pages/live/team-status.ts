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

function personaOf(status: LiveAgentStatus, personas: readonly Persona[]): Persona | undefined {
  return personas.find(
    (p) =>
      (status.agentId !== undefined && p.roleCode === status.agentId) ||
      (status.name !== undefined && p.name === status.name) ||
      (status.role !== undefined && p.title === status.role),
  );
}

export function buildTeamStatusRows(statuses: readonly LiveAgentStatus[], personas: readonly Persona[]): TeamStatusRow[] {
  if (statuses.length > 0) {
    const keys = rowKeys(statuses, "agentId");
    return statuses.map((status, index) => {
      const persona = personaOf(status, personas);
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
