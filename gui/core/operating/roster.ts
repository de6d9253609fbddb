// The merged roster and the lookups the feed, the cards and the tiles share.

import { isText } from "../guards";
import { itemsBuilder, lastCall, rememberingFirstBy, type Lookup } from "../memo";
import { findChiefOfStaff } from "../store/normalizers";
import type { Persona, Task } from "../store/records";
import { bracketedCodeIn, titleNamesChiefOfStaff } from "../store/role-codes";
import { listOf, type AcpAgent, type AcpStatus, type AcpTask, type AgentWait, type RosterEntry } from "./protocol";

const LAYER_STATES = new Set(["bench", "retired", "quarantined"]);

function rosterStatus(state: string | undefined): string {
  if (state === "waiting_on_ceo") return "waiting_on_owner";
  if (state === "active" || state === "working") return "working";
  if (state === "bench" || state === "retired") return "standby";
  return state || "available";
}

export function rosterFromAgent(agent: AcpAgent): RosterEntry {
  const state = agent.operating_state;
  return {
    agent_id: agent.agent_id,
    role_slug: agent.role_slug,
    name: agent.name,
    title: agent.title,
    framework: agent.framework,
    layer: state && LAYER_STATES.has(state) ? state : "active",
    status: rosterStatus(state),
    phase: "phase_1",
    visible: true,
    is_chief_of_staff: titleNamesChiefOfStaff(agent.title),
    health: 100,
    current_task: agent.current_task_id ?? undefined,
    last_heartbeat_at: agent.last_heartbeat_at,
    last_wake_at: agent.last_wake_at,
  };
}

/** Entries from the protocol agents, then the status's own roster replacing by agent id. */
export function mergedRoster(acp: AcpStatus | null | undefined): RosterEntry[] {
  const agents = listOf<AcpAgent>(acp?.quorvant?.agents).filter((agent) => agent && typeof agent === "object");
  return rosterOver(agents.map(rosterFromAgent), acp?.roster).roster;
}

/**
 * The merged roster and its lookup by agent id. An id stands once in the roster (a later
 * entry of an id replaces the earlier one at its place), so the places the merge keeps are
 * the lookup's; empty ids are looked up as none.
 */
interface IndexedRoster {
  roster: RosterEntry[];
  byId: Lookup<RosterEntry>;
}

/** The agents' entries, then the status's own roster replacing by agent id. */
function rosterOver(entries: readonly RosterEntry[], roster: unknown): IndexedRoster {
  const out: RosterEntry[] = [];
  const position = new Map<unknown, number>();
  const put = (entry: RosterEntry) => {
    const id = entry.agent_id;
    if (id !== undefined && position.has(id)) {
      out[position.get(id)!] = entry;
      return;
    }
    if (id !== undefined) position.set(id, out.length);
    out.push(entry);
  };
  for (const entry of entries) put(entry);
  for (const entry of listOf<RosterEntry>(roster)) if (entry && typeof entry === "object") put(entry);
  const byId: Lookup<RosterEntry> = {
    get: (id) => {
      const at = id === "" ? undefined : position.get(id);
      return at === undefined ? undefined : out[at];
    },
  };
  return { roster: out, byId };
}

export interface DependencyWait {
  ownerName?: string;
  taskSummary?: string;
}

/** Everything the model's parts look up, built once per model. */
export interface OperatingContext {
  roster: RosterEntry[];
  rosterById: Lookup<RosterEntry>;
  personaByName: Lookup<Persona>;
  personaByCode: Lookup<Persona>;
  storeTaskById: Lookup<Task>;
  protocolTasks: AcpTask[];
  protocolTaskById: Lookup<AcpTask>;
  protocolAgentById: Lookup<AcpAgent>;
  waitsByTask: Lookup<DependencyWait>;
  agentWaits: AgentWait[];
  chiefPersona?: Persona;
  rosterChief?: RosterEntry;
  coordinatorName: string;
  planCoordinator?: string;
}

export type ContextBuilder = (acp: AcpStatus | null | undefined, personas: Persona[], tasks: Task[]) => OperatingContext;

const isObject = (item: unknown) => !!item && typeof item === "object";

/** The status's list of objects: its items that are objects, the list itself when all are. */
function objectsOf<T>(raw: unknown): T[] {
  const items = listOf<T>(raw);
  return items.every(isObject) ? items : items.filter(isObject);
}

const protocolTasksOf = (raw: unknown) => objectsOf<AcpTask>(raw);
const protocolAgentsOf = (raw: unknown) => objectsOf<AcpAgent>(raw);
const agentWaitsOf = (raw: unknown) => objectsOf<AgentWait>(raw);
const rosterChiefOf = (roster: RosterEntry[]) => roster.find((r) => r.is_chief_of_staff || titleNamesChiefOfStaff(r.title));

/** The merged roster remembering each agent's entry: an agent unchanged (wherever it moved) keeps its entry. */
function rememberingRoster(): (agents: AcpAgent[], roster: unknown) => IndexedRoster {
  const entriesOf = itemsBuilder<RosterEntry>();
  return lastCall((agents: AcpAgent[], roster: unknown) =>
    rosterOver(
      entriesOf(
        agents.length,
        [(i) => agents[i]],
        (i) => rosterFromAgent(agents[i]),
        (i) => agents[i].agent_id,
      ),
      roster,
    ),
  );
}

/** A protocol member that should be text: itself when it is, else none (the daemon may send anything). */
const textOf = (value: unknown): string | undefined => (typeof value === "string" && value !== "" ? value : undefined);

/** The first of a task's dependencies that is a known protocol task. */
function dependencyOf(task: AcpTask, protocolTaskById: Lookup<AcpTask>): AcpTask | undefined {
  if (!task.task_id || !Array.isArray(task.depends_on)) return undefined;
  for (const id of task.depends_on) {
    const dependency = protocolTaskById.get(id);
    if (dependency) return dependency;
  }
  return undefined;
}

/**
 * Where each protocol task id stands: the position of its first task, and for each position
 * the next one of the same id (-1 for none). Empty and missing ids have no place; `blanks`
 * counts the tasks that have none, and `textIds` is whether every id given is a text.
 */
export interface TaskPlaces {
  first: Map<unknown, number>;
  after: Int32Array;
  blanks: number;
  textIds: boolean;
}

function taskPlaces(tasks: readonly AcpTask[]): TaskPlaces {
  const first = new Map<unknown, number>();
  const after = new Int32Array(tasks.length).fill(-1);
  let blanks = 0;
  let textIds = true;
  for (let i = tasks.length - 1; i >= 0; i--) {
    const id = tasks[i].task_id;
    if (id === undefined || id === "") {
      blanks++;
      continue;
    }
    if (typeof id !== "string") textIds = false;
    after[i] = first.get(id) ?? -1;
    first.set(id, i);
  }
  return { first, after, blanks, textIds };
}

/** The places, kept while every task keeps the id of the one at its position last time. */
function rememberingTaskPlaces(): (tasks: readonly AcpTask[]) => TaskPlaces {
  let lastTasks: readonly AcpTask[] | undefined;
  let places: TaskPlaces | undefined;
  const idsKept = (before: readonly AcpTask[], tasks: readonly AcpTask[]) =>
    before.length === tasks.length && tasks.every((task, i) => task === before[i] || task.task_id === before[i].task_id);
  return (tasks) => {
    if (!places || !lastTasks || (tasks !== lastTasks && !idsKept(lastTasks, tasks))) places = taskPlaces(tasks);
    lastTasks = tasks;
    return places;
  };
}

/** The status's protocol tasks (its items that are objects) and their places, counted at the first look-up. */
export interface ProtocolTasks {
  tasks: AcpTask[];
  placed: () => TaskPlaces;
}

/**
 * The protocol tasks of the last status given and their places: the team merge and the
 * operating context given one index look the same tasks up in one count of their places.
 */
export function protocolTaskIndex(): (raw: unknown) => ProtocolTasks {
  const listed = lastCall(protocolTasksOf);
  const placesOf = rememberingTaskPlaces();
  return lastCall((raw: unknown) => {
    const tasks = listed(raw);
    let places: TaskPlaces | undefined;
    return { tasks, placed: () => (places ??= placesOf(tasks)) };
  });
}

type WaitContext = Pick<OperatingContext, "protocolTaskById" | "protocolAgentById" | "rosterById" | "personaByCode">;

/**
 * Whether each store task has the id of the protocol task at its place (a task without an
 * id of text has none to be looked up by), as when the store's tasks were derived from the
 * protocol's: the first store task of an id then stands where the first protocol task does.
 */
function idsLineUp(storeTasks: readonly Task[], tasks: readonly AcpTask[]): boolean {
  if (storeTasks.length !== tasks.length) return false;
  for (let i = 0; i < tasks.length; i++) {
    const id = storeTasks[i].id;
    const protocolId = tasks[i].task_id;
    if (id !== protocolId && !(id === "" && typeof protocolId !== "string")) return false;
  }
  return true;
}

/**
 * The protocol tasks' lookups: the first task of each id, what a task id waits on (of the
 * tasks of that id, the last one whose first known dependency has an owner gives the
 * dependency's owner by name and its summary), and the first store task of each id. They
 * read one index, counted at the first look-up (the store tasks have one of their own when
 * their ids do not line up with the protocol's); a wait is worked out only for the ids asked
 * about (the feed asks of a few events' tasks, not of every task).
 */
function taskLookupsBuilder() {
  const storeTaskById = rememberingFirstBy((t: Task) => t.id);
  const lineUp = lastCall(idsLineUp);
  return ({ tasks, placed }: ProtocolTasks, storeTasks: Task[], ctx: Omit<WaitContext, "protocolTaskById">) => {
    const protocolTaskById: Lookup<AcpTask> = {
      get: (id) => {
        const i = placed().first.get(id);
        return i === undefined ? undefined : tasks[i];
      },
    };
    // Store task ids are texts: any other key (the protocol's own may be numbers) finds none.
    const storeTaskByProtocolId: Lookup<Task> = {
      get: (id) => {
        const i = typeof id !== "string" || id === "" ? undefined : placed().first.get(id);
        return i === undefined ? undefined : storeTasks[i];
      },
    };
    const waitAt = (i: number): DependencyWait | undefined => {
      const dependency = dependencyOf(tasks[i], protocolTaskById);
      const owner = dependency?.assigned_to;
      if (!owner) return undefined;
      return {
        ownerName: nameOfAgent(ctx, owner) || textOf(ctx.protocolAgentById.get(owner)?.name),
        taskSummary: textOf(dependency.summary),
      };
    };
    const waitsByTask: Lookup<DependencyWait> = {
      get: (id) => {
        const { first, after } = placed();
        let wait: DependencyWait | undefined;
        for (let i = first.get(id) ?? -1; i >= 0; i = after[i]) wait = waitAt(i) ?? wait;
        return wait;
      },
    };
    return {
      protocolTaskById,
      waitsByTask,
      storeTaskById: lineUp(storeTasks, tasks) ? storeTaskByProtocolId : storeTaskById(storeTasks),
    };
  };
}

/**
 * A context builder remembering its last lookups: a lookup whose inputs are the same
 * references as last time is kept, so a cycle rebuilds only what changed. Given an index of
 * the protocol tasks, it counts their places there (once for whoever else looks them up).
 */
export function createContextBuilder(taskIndex: (raw: unknown) => ProtocolTasks = protocolTaskIndex()): ContextBuilder {
  const pieces = {
    roster: rememberingRoster(),
    protocolTasks: taskIndex,
    protocolAgents: lastCall(protocolAgentsOf),
    agentWaits: lastCall(agentWaitsOf),
    personaByName: rememberingFirstBy((p: Persona) => p.name),
    personaByCode: rememberingFirstBy((p: Persona) => p.roleCode),
    protocolAgentById: rememberingFirstBy((a: AcpAgent) => a.agent_id),
    chiefPersona: lastCall(findChiefOfStaff<Persona>),
    rosterChief: lastCall(rosterChiefOf),
    taskLookups: taskLookupsBuilder(),
  };
  return (acp, personas, tasks) => {
    const q = acp?.quorvant;
    const protocolAgents = pieces.protocolAgents(q?.agents);
    const { roster, byId: rosterById } = pieces.roster(protocolAgents, acp?.roster);
    const listed = pieces.protocolTasks(q?.tasks);
    const protocolTasks = listed.tasks;
    const chiefPersona = pieces.chiefPersona(personas);
    const planCoordinator = (isText(q?.current_plan?.coordinator) && q.current_plan.coordinator) || undefined;
    const lookups = {
      roster,
      rosterById,
      personaByName: pieces.personaByName(personas),
      personaByCode: pieces.personaByCode(personas),
      protocolTasks,
      protocolAgentById: pieces.protocolAgentById(protocolAgents),
    };
    return {
      ...lookups,
      ...pieces.taskLookups(listed, tasks, lookups),
      agentWaits: pieces.agentWaits(q?.dependencies?.agent_waits),
      chiefPersona,
      rosterChief: pieces.rosterChief(roster),
      coordinatorName: planCoordinator || chiefPersona?.name || "Mirel",
      planCoordinator,
    };
  };
}

export const buildContext: ContextBuilder = (acp, personas, tasks) => createContextBuilder()(acp, personas, tasks);

export function roleCodeOfAgent(ctx: OperatingContext, agentId: string | undefined): string | undefined {
  if (!agentId) return undefined;
  const entry = ctx.rosterById.get(agentId);
  const byName = entry?.name ? ctx.personaByName.get(entry.name) : undefined;
  if (byName) return byName.roleCode;
  const fromTitle = bracketedCodeIn(entry?.title);
  if (fromTitle) return fromTitle;
  return ctx.personaByCode.get(agentId)?.roleCode;
}

/** What the feed reads of the context: who is who and what each works on, never check-in times. */
export interface FeedContext extends Pick<OperatingContext, "personaByCode" | "storeTaskById" | "waitsByTask" | "coordinatorName"> {
  rosterById: Lookup<Pick<RosterEntry, "agent_id" | "name" | "title" | "framework" | "current_task">>;
}

/** An agent's name by its id, from the roster or else the personas; a name that is no text is none. */
export function nameOfAgent(ctx: Pick<FeedContext, "rosterById" | "personaByCode">, agentId: string | undefined): string | undefined {
  if (!agentId) return undefined;
  return textOf(ctx.rosterById.get(agentId)?.name) || textOf(ctx.personaByCode.get(agentId)?.name);
}
