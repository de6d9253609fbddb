// The protocol's team laid over the stored one, remembering the last merge: what comes in
// unchanged (by reference) is not built again, so a cycle costs what changed in it.
// Gives exactly what mergeAcpIntoTeam gives for the same inputs.

import { itemsBuilder, lastCall, rememberingFirstBy, rememberingListReader } from "../memo";
import type { AcpStatus } from "../operating/protocol";
import type { AcpAgent, AcpTask } from "../operating/protocol";
import {
  acpAgentsRaw,
  acpTasksRaw,
  agentCodesById,
  agentFacts,
  agentTime,
  assigneeCode,
  mergedPersona,
  mergedTask,
  personaFromAgent,
  personasByCode,
  taskFromAcp,
  tasksById,
  type AgentFacts,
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
  const derivePersonas = itemsBuilder<Persona>();
  const codesById = lastCall(agentCodesById);
  const deriveTasks = itemsBuilder<Task>();
  const storedPersonas = lastCall(personasByCode);
  const storedTasks = lastCall(tasksById);
  const mergePersonas = itemsBuilder<Persona>();
  const mergeTasks = itemsBuilder<Task>();

  return (acp, personas, tasks, nowMs) => {
    const agents = readAgents(acpAgentsRaw(acp));
    const protocolTasks = readTasks(acpTasksRaw(acp));
    const facts = factsOf(
      agents,
      codesOf(
        agents.length,
        (i) => agents[i],
        (i) => i,
        (i) => roleCodeForAgent(agents[i], i),
      ),
      taskIndex(protocolTasks),
    );
    // A persona is built again when its agent or what it takes from the others changed; the
    // time counts only for an agent without a time of its own.
    const derivedPersonas = derivePersonas(
      agents.length,
      (i) => agents[i],
      (i) => personaInputs(agents[i], i, facts, nowMs),
      (i) => personaFromAgent(agents[i], i, facts, nowMs),
    );
    const codes = codesById(agents);
    const derivedTasks = deriveTasks(
      protocolTasks.length,
      (i) => protocolTasks[i],
      (i) => assigneeCode(protocolTasks[i], codes),
      (i) => taskFromAcp(protocolTasks[i], assigneeCode(protocolTasks[i], codes)),
    );
    let outPersonas = personas;
    if (derivedPersonas.length > 0) {
      const given = storedPersonas(personas);
      const storedOf = (i: number) => given.get(derivedPersonas[i].roleCode);
      outPersonas = mergePersonas(
        derivedPersonas.length,
        (i) => derivedPersonas[i],
        storedOf,
        (i) => mergedPersona(derivedPersonas[i], storedOf(i)),
      );
    }
    let outTasks = tasks;
    if (derivedTasks.length > 0) {
      const given = storedTasks(tasks);
      const storedOf = (i: number) => given.get(derivedTasks[i].id);
      outTasks = mergeTasks(
        derivedTasks.length,
        (i) => derivedTasks[i],
        storedOf,
        (i) => mergedTask(derivedTasks[i], storedOf(i)),
      );
    }
    return { personas: outPersonas, tasks: outTasks };
  };
}

/** Everything personaFromAgent reads besides the agent itself, as one comparable text. */
function personaInputs(agent: AcpAgent, index: number, facts: AgentFacts, nowMs: number): string {
  const task = agent.current_task_id ? facts.taskById.get(agent.current_task_id)?.summary : undefined;
  const time = agentTime(agent) ? "" : String(nowMs);
  return JSON.stringify([facts.codes[index], facts.chiefIndex === index ? "" : (facts.chiefCode ?? ""), task ?? "", time]);
}
