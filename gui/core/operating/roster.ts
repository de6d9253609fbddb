// The merged roster and the lookups the feed, the cards and the tiles share.

import { lastCall } from "../memo";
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
  const out: RosterEntry[] = [];
  const position = new Map<string, number>();
  const put = (entry: RosterEntry) => {
    const id = entry.agent_id;
    if (id !== undefined && position.has(id)) {
      out[position.get(id)!] = entry;
      return;
    }
    if (id !== undefined) position.set(id, out.length);
    out.push(entry);
  };
  for (const agent of listOf<AcpAgent>(acp?.quorvant?.agents)) if (agent && typeof agent === "object") put(rosterFromAgent(agent));
  for (const entry of listOf<RosterEntry>(acp?.roster)) if (entry && typeof entry === "object") put(entry);
  return out;
}

export interface DependencyWait {
  ownerName?: string;
  taskSummary?: string;
}

/** Everything the model's parts look up, built once per model. */
export interface OperatingContext {
  roster: RosterEntry[];
  rosterById: Map<string, RosterEntry>;
  personaByName: Map<string, Persona>;
  personaByCode: Map<string, Persona>;
  storeTaskById: Map<string, Task>;
  protocolTasks: AcpTask[];
  protocolTaskById: Map<string, AcpTask>;
  protocolAgentById: Map<string, AcpAgent>;
  waitsByTask: Map<string, DependencyWait>;
  agentWaits: AgentWait[];
  chiefPersona?: Persona;
  rosterChief?: RosterEntry;
  coordinatorName: string;
  planCoordinator?: string;
}

function firstBy<T>(items: readonly T[], key: (item: T) => string | undefined): Map<string, T> {
  const map = new Map<string, T>();
  for (const item of items) {
    const k = key(item);
    if (k !== undefined && k !== "" && !map.has(k)) map.set(k, item);
  }
  return map;
}

export type ContextBuilder = (acp: AcpStatus | null | undefined, personas: Persona[], tasks: Task[]) => OperatingContext;

const protocolTasksOf = (raw: unknown) => listOf<AcpTask>(raw).filter((t) => t && typeof t === "object");
const protocolAgentsOf = (raw: unknown) => listOf<AcpAgent>(raw).filter((a) => a && typeof a === "object");
const agentWaitsOf = (raw: unknown) => listOf<AgentWait>(raw).filter((w) => w && typeof w === "object");
const rosterIds = (roster: RosterEntry[]) => firstBy(roster, (r) => r.agent_id);
const personaNames = (personas: Persona[]) => firstBy(personas, (p) => p.name);
const personaCodes = (personas: Persona[]) => firstBy(personas, (p) => p.roleCode);
const taskIds = (tasks: Task[]) => firstBy(tasks, (t) => t.id);
const protocolTaskIds = (tasks: AcpTask[]) => firstBy(tasks, (t) => t.task_id);
const protocolAgentIds = (agents: AcpAgent[]) => firstBy(agents, (a) => a.agent_id);
const rosterChiefOf = (roster: RosterEntry[]) => roster.find((r) => r.is_chief_of_staff || titleNamesChiefOfStaff(r.title));
const rosterOf = (agents: unknown, roster: unknown) => mergedRoster({ quorvant: { agents }, roster } as AcpStatus);

/** What a task waits on: the first of its dependencies that is assigned, by its owner's name. */
function waitsOf(
  protocolTasks: AcpTask[],
  protocolTaskById: Map<string, AcpTask>,
  protocolAgentById: Map<string, AcpAgent>,
  rosterById: Map<string, RosterEntry>,
  personaByCode: Map<string, Persona>,
): Map<string, DependencyWait> {
  const names = { rosterById, personaByCode } as OperatingContext;
  const waits = new Map<string, DependencyWait>();
  for (const task of protocolTasks) {
    if (!task.task_id || !Array.isArray(task.depends_on)) continue;
    const dependency = task.depends_on.map((id) => protocolTaskById.get(id)).find(Boolean);
    if (!dependency?.assigned_to) continue;
    waits.set(task.task_id, {
      ownerName: nameOfAgent(names, dependency.assigned_to) || protocolAgentById.get(dependency.assigned_to)?.name,
      taskSummary: dependency.summary,
    });
  }
  return waits;
}

/**
 * A context builder remembering its last lookups: a lookup whose inputs are the same
 * references as last time is kept, so a cycle rebuilds only what changed.
 */
export function createContextBuilder(): ContextBuilder {
  const pieces = {
    roster: lastCall(rosterOf),
    protocolTasks: lastCall(protocolTasksOf),
    protocolAgents: lastCall(protocolAgentsOf),
    agentWaits: lastCall(agentWaitsOf),
    rosterById: lastCall(rosterIds),
    personaByName: lastCall(personaNames),
    personaByCode: lastCall(personaCodes),
    storeTaskById: lastCall(taskIds),
    protocolTaskById: lastCall(protocolTaskIds),
    protocolAgentById: lastCall(protocolAgentIds),
    chiefPersona: lastCall(findChiefOfStaff<Persona>),
    rosterChief: lastCall(rosterChiefOf),
    waitsByTask: lastCall(waitsOf),
  };
  return (acp, personas, tasks) => {
    const q = acp?.quorvant;
    const roster = pieces.roster(q?.agents, acp?.roster);
    const protocolTasks = pieces.protocolTasks(q?.tasks);
    const protocolTaskById = pieces.protocolTaskById(protocolTasks);
    const protocolAgentById = pieces.protocolAgentById(pieces.protocolAgents(q?.agents));
    const rosterById = pieces.rosterById(roster);
    const personaByCode = pieces.personaByCode(personas);
    const chiefPersona = pieces.chiefPersona(personas);
    const planCoordinator = q?.current_plan?.coordinator || undefined;
    return {
      roster,
      rosterById,
      personaByName: pieces.personaByName(personas),
      personaByCode,
      storeTaskById: pieces.storeTaskById(tasks),
      protocolTasks,
      protocolTaskById,
      protocolAgentById,
      waitsByTask: pieces.waitsByTask(protocolTasks, protocolTaskById, protocolAgentById, rosterById, personaByCode),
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

export function nameOfAgent(ctx: OperatingContext, agentId: string | undefined): string | undefined {
  if (!agentId) return undefined;
  return ctx.rosterById.get(agentId)?.name || ctx.personaByCode.get(agentId)?.name || undefined;
}
