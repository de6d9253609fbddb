// The protocol's team laid over the stored one, remembering the last merge: what comes in
// unchanged (by reference) is not built again, so a cycle costs what changed in it. Each
// item is derived and laid over its stored one in one step: only the merged item is kept.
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

export function createTeamMerger(): TeamMerger {
  const readAgents = rememberingListReader(readAcpAgent);
  const readTasks = rememberingListReader(readAcpTask);
  const codesOf = itemsBuilder<string>();
  const taskIndex = rememberingFirstBy((task: AcpTask) => task.task_id);
  const factsOf = lastCall(agentFacts);
  const storedPersonas = lastCall(personasByCode);
  const storedTasks = lastCall(tasksById);
  const personasOf = itemsBuilder<Persona>();
  const agentPositions = rememberingPositions((agent: AcpAgent) => agent.agent_id);
  const tasksOf = itemsBuilder<Task>();

  return (acp, personas, tasks, nowMs) => {
    const agents = readAgents(acpAgentsRaw(acp));
    const protocolTasks = readTasks(acpTasksRaw(acp));
    // A code may follow from its agent's position: codes are matched by position.
    const codes = codesOf(agents.length, [(i) => agents[i]], (i) => roleCodeForAgent(agents[i], i));
    const facts = factsOf(agents, codes, taskIndex(protocolTasks));
    // A persona (its agent's laid over the stored one of its code) is built again when its
    // agent, its code, what it takes from the others or its stored persona changed, wherever
    // its agent moved; the time counts only for an agent without a time of its own.
    let outPersonas = personas;
    if (agents.length > 0) {
      const given = storedPersonas(personas);
      outPersonas = personasOf(
        agents.length,
        [
          (i) => agents[i],
          (i) => codes[i],
          (i) => (facts.chiefIndex >= 0 && facts.chiefIndex !== i ? facts.chiefCode : undefined),
          (i) => (agents[i].current_task_id ? facts.taskById.get(agents[i].current_task_id)?.summary : undefined),
          (i) => (agentTime(agents[i]) ? undefined : nowMs),
          (i) => given.get(codes[i]),
        ],
        (i) => mergedPersona(personaFromAgent(agents[i], i, facts, nowMs), given.get(codes[i])),
        (i) => agents[i].agent_id,
      );
    }
    // A task's assignee is the role code of the first agent of its id.
    let outTasks = tasks;
    if (protocolTasks.length > 0) {
      const positions = agentPositions(agents);
      const codeOf = (task: AcpTask) => {
        const at = task.assigned_to ? positions.get(task.assigned_to) : undefined;
        return at === undefined ? undefined : codes[at];
      };
      const given = storedTasks(tasks);
      outTasks = tasksOf(
        protocolTasks.length,
        [(i) => protocolTasks[i], (i) => codeOf(protocolTasks[i]), (i) => given.get(protocolTasks[i].task_id ?? "")],
        (i) => taskFromAcp(protocolTasks[i], codeOf(protocolTasks[i]), given.get(protocolTasks[i].task_id ?? "")),
        (i) => protocolTasks[i].task_id,
      );
    }
    return { personas: outPersonas, tasks: outTasks };
  };
}
