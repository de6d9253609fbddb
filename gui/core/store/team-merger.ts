// The protocol's team laid over the stored one, remembering the last merge: what comes in
// unchanged (by reference) is not built again, so a cycle costs what changed in it.
// Gives exactly what mergeAcpIntoTeam gives for the same inputs.

import { itemsBuilder, lastCall, rememberingFirstBy, rememberingListReader, rememberingPositions } from "../memo";
import type { AcpStatus } from "../operating/protocol";
import type { AcpAgent, AcpTask } from "../operating/protocol";
import {
  acpAgentsRaw,
  acpTasksRaw,
  agentFacts,
  agentTime,
  mergedPersona,
  mergedTask,
  personaFromAgent,
  personasByCode,
  taskFromAcp,
  tasksById,
} from "./normalizers";
import { readAcpAgent, readAcpTask } from "./read-records";
import type { Persona, Task } from "./records";
import { roleCodeForAgent } from "./role-codes";

export type TeamMerger = (
  acp: AcpStatus | null | undefined,
  personas: Persona[],
  tasks: Task[],
  nowMs: number,
) => { personas: Persona[]; tasks: Task[] };

/** Derived items laid over the stored ones of their key, item by item; the same inputs give the same list. */
function overlay<T>(byKey: (stored: T[]) => ReadonlyMap<string, T>, keyOf: (item: T) => string, merged: (derived: T, stored?: T) => T) {
  const storedBy = lastCall(byKey);
  const items = itemsBuilder<T>();
  return lastCall((derived: T[], stored: T[]): T[] => {
    if (derived.length === 0) return stored;
    const given = storedBy(stored);
    const storedOf = (i: number) => given.get(keyOf(derived[i]));
    return items(
      derived.length,
      [(i) => derived[i], storedOf],
      (i) => merged(derived[i], storedOf(i)),
      (i) => keyOf(derived[i]),
    );
  });
}

export function createTeamMerger(): TeamMerger {
  const readAgents = rememberingListReader(readAcpAgent);
  const readTasks = rememberingListReader(readAcpTask);
  const codesOf = itemsBuilder<string>();
  const taskIndex = rememberingFirstBy((task: AcpTask) => task.task_id);
  const factsOf = lastCall(agentFacts);
  const derivePersonas = itemsBuilder<Persona>();
  const agentPositions = rememberingPositions((agent: AcpAgent) => agent.agent_id);
  const deriveTasks = itemsBuilder<Task>();
  const overlayPersonas = overlay(personasByCode, (p: Persona) => p.roleCode, mergedPersona);
  const overlayTasks = overlay(tasksById, (t: Task) => t.id, mergedTask);

  return (acp, personas, tasks, nowMs) => {
    const agents = readAgents(acpAgentsRaw(acp));
    const protocolTasks = readTasks(acpTasksRaw(acp));
    // A code may follow from its agent's position: codes are matched by position.
    const codes = codesOf(agents.length, [(i) => agents[i]], (i) => roleCodeForAgent(agents[i], i));
    const facts = factsOf(agents, codes, taskIndex(protocolTasks));
    // A persona is built again when its agent, its code or what it takes from the others
    // changed, wherever its agent moved; the time counts only for an agent without a time of
    // its own.
    const derivedPersonas = derivePersonas(
      agents.length,
      [
        (i) => agents[i],
        (i) => codes[i],
        (i) => (facts.chiefIndex >= 0 && facts.chiefIndex !== i ? facts.chiefCode : undefined),
        (i) => (agents[i].current_task_id ? facts.taskById.get(agents[i].current_task_id)?.summary : undefined),
        (i) => (agentTime(agents[i]) ? undefined : nowMs),
      ],
      (i) => personaFromAgent(agents[i], i, facts, nowMs),
      (i) => agents[i].agent_id,
    );
    // A task's assignee is the role code of the first agent of its id.
    const positions = agentPositions(agents);
    const codeOf = (task: AcpTask) => {
      const at = task.assigned_to ? positions.get(task.assigned_to) : undefined;
      return at === undefined ? undefined : codes[at];
    };
    const derivedTasks = deriveTasks(
      protocolTasks.length,
      [(i) => protocolTasks[i], (i) => codeOf(protocolTasks[i])],
      (i) => taskFromAcp(protocolTasks[i], codeOf(protocolTasks[i])),
      (i) => protocolTasks[i].task_id,
    );
    return { personas: overlayPersonas(derivedPersonas, personas), tasks: overlayTasks(derivedTasks, tasks) };
  };
}
