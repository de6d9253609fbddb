// The protocol's team laid over the stored one, remembering the last merge: what comes in
// unchanged (by reference) is not built again, so a cycle costs what changed in it. Each
// item is derived and laid over its stored one in one step: only the merged item is kept.
// Gives exactly what mergeAcpIntoTeam gives for the same inputs.

import { itemsBuilder, lastCall, rememberingListReader, rememberingPlaces, rememberingPositions, type Lookup, type Places } from "../memo";
import type { AcpStatus } from "../operating/protocol";
import type { AcpAgent, AcpTask } from "../operating/protocol";
import { protocolTaskIndex, type ProtocolTasks } from "../operating/roster";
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

/** A derived task's key: its stored task is the last one of that id. */
const taskKey = (task: AcpTask) => task.task_id ?? "";

/** The protocol tasks read, looked up by id, and whether no task key stands twice. */
interface TaskIndex {
  byId: Lookup<AcpTask>;
  unique: () => boolean;
}

/**
 * The read protocol tasks' index, counted at the first look-up. When none of the status's
 * tasks was left out of the read ones, they stand at the same places, and the index is the
 * status's own (`shared`, counted once for the operating model too); else the read tasks
 * are counted here.
 */
function readTaskIndex(shared: (raw: unknown) => ProtocolTasks) {
  const placesOf = rememberingPlaces(taskKey);
  return lastCall((raw: unknown, tasks: AcpTask[]): TaskIndex => {
    const status = shared(raw);
    if (status.tasks.length === tasks.length) {
      // An id the status gives as no text was read as none: its task's key is the empty one.
      const unique = () => {
        const { first, blanks, textIds } = status.placed();
        return textIds && blanks <= 1 && first.size + blanks === tasks.length;
      };
      const byId: Lookup<AcpTask> = {
        get: (id) => {
          const at = id === "" ? undefined : status.placed().first.get(id);
          return at === undefined ? undefined : tasks[at];
        },
      };
      return { byId, unique };
    }
    let places: Places | undefined;
    const placed = () => (places ??= placesOf(tasks));
    const byId: Lookup<AcpTask> = {
      get: (id) => {
        const at = id === "" ? undefined : placed().first.get(id);
        return at === undefined ? undefined : tasks[at];
      },
    };
    return { byId, unique: () => placed().unique };
  });
}

/** Whether each stored task has the key of the protocol task at its place (as when derived from them). */
function keysLineUp(stored: readonly Task[], tasks: readonly AcpTask[]): boolean {
  if (stored.length !== tasks.length) return false;
  for (let i = 0; i < tasks.length; i++) if (stored[i].id !== taskKey(tasks[i])) return false;
  return true;
}

/**
 * Each protocol task's stored task (the last stored one of its key). When the stored tasks
 * hold the protocol tasks' keys at their places and no key stands twice, it is the stored
 * task at the same place, and the stored tasks are not indexed.
 */
function storedTasksOf(
  stored: Task[],
  tasks: AcpTask[],
  unique: () => boolean,
  byId: (stored: Task[]) => ReadonlyMap<string, Task>,
): (i: number) => Task | undefined {
  if (keysLineUp(stored, tasks) && unique()) return (i) => stored[i];
  const given = byId(stored);
  return (i) => given.get(taskKey(tasks[i]));
}

/** Given the operating model's index of the status's tasks, the merge counts their places there. */
export function createTeamMerger(statusTasks: (raw: unknown) => ProtocolTasks = protocolTaskIndex()): TeamMerger {
  const readAgents = rememberingListReader(readAcpAgent);
  const readTasks = rememberingListReader(readAcpTask);
  const codesOf = itemsBuilder<string>();
  const taskIndex = readTaskIndex(statusTasks);
  const factsOf = lastCall(agentFacts);
  const storedPersonas = lastCall(personasByCode);
  const storedTasks = lastCall(storedTasksOf);
  const storedTasksById = lastCall(tasksById);
  const personasOf = itemsBuilder<Persona>();
  const agentPositions = rememberingPositions((agent: AcpAgent) => agent.agent_id);
  const tasksOf = itemsBuilder<Task>();

  return (acp, personas, tasks, nowMs) => {
    const agents = readAgents(acpAgentsRaw(acp));
    const rawTasks = acpTasksRaw(acp);
    const protocolTasks = readTasks(rawTasks);
    const index = taskIndex(rawTasks, protocolTasks);
    // A code may follow from its agent's position: codes are matched by position.
    const codes = codesOf(agents.length, [(i) => agents[i]], (i) => roleCodeForAgent(agents[i], i));
    const facts = factsOf(agents, codes, index.byId);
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
      const storedOf = storedTasks(tasks, protocolTasks, index.unique, storedTasksById);
      outTasks = tasksOf(
        protocolTasks.length,
        [(i) => protocolTasks[i], (i) => codeOf(protocolTasks[i]), storedOf],
        (i) => taskFromAcp(protocolTasks[i], codeOf(protocolTasks[i]), storedOf(i)),
        (i) => protocolTasks[i].task_id,
      );
    }
    return { personas: outPersonas, tasks: outTasks };
  };
}
