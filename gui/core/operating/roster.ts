// The merged roster and the lookups the feed, the cards and the tiles share.

import { firstByKey } from "../store/first-by-key";
import type { Persona, Task } from "../store/records";
import { bracketedCodeIn, findChiefOfStaff, titleNamesChiefOfStaff } from "../store/role-codes";
import type { AcpAgent, AcpStatus, AcpTask, AgentWait, RosterEntry } from "../api/protocol";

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

/** The merged roster: the agents' entries, then the status's own roster replacing by agent id. */
function rosterOver(agents: readonly AcpAgent[], roster: readonly RosterEntry[]): RosterEntry[] {
  const out: RosterEntry[] = [];
  const position = new Map<string, number>();
  const put = (entry: RosterEntry) => {
    const id = entry.agent_id;
    const at = id === undefined ? undefined : position.get(id);
    if (at !== undefined) {
      out[at] = entry;
      return;
    }
    if (id !== undefined) position.set(id, out.length);
    out.push(entry);
  };
  for (const agent of agents) put(rosterFromAgent(agent));
  for (const entry of roster) put(entry);
  return out;
}

export interface DependencyWait {
  ownerName?: string;
  taskSummary?: string;
}

/** Everything the model's parts look up, built once per model. Empty keys find nothing. */
export interface OperatingContext {
  roster: RosterEntry[];
  rosterById: ReadonlyMap<string, RosterEntry>;
  personaByName: ReadonlyMap<string, Persona>;
  personaByCode: ReadonlyMap<string, Persona>;
  storeTaskById: ReadonlyMap<string, Task>;
  protocolTaskById: ReadonlyMap<string, AcpTask>;
  protocolAgentById: ReadonlyMap<string, AcpAgent>;
  waitsByTask: ReadonlyMap<string, DependencyWait>;
  agentWaits: AgentWait[];
  chiefPersona?: Persona;
  rosterChief?: RosterEntry;
  coordinatorName: string;
  planCoordinator?: string;
}

/** The first of a task's dependencies that is a known protocol task. */
function dependencyOf(task: AcpTask, protocolTaskById: ReadonlyMap<string, AcpTask>): AcpTask | undefined {
  if (!task.task_id) return undefined;
  for (const id of task.depends_on ?? []) {
    const dependency = protocolTaskById.get(id);
    if (dependency) return dependency;
  }
  return undefined;
}

type WaitContext = Pick<OperatingContext, "protocolTaskById" | "protocolAgentById" | "rosterById" | "personaByCode">;

/**
 * What each task id waits on: of the protocol tasks of that id, the last one whose first
 * known dependency has an owner gives the dependency's owner by name and its summary.
 */
function dependencyWaits(tasks: readonly AcpTask[], ctx: WaitContext): Map<string, DependencyWait> {
  const waits = new Map<string, DependencyWait>();
  for (const task of tasks) {
    const dependency = dependencyOf(task, ctx.protocolTaskById);
    const owner = dependency?.assigned_to;
    if (!task.task_id || !owner) continue;
    waits.set(task.task_id, {
      ownerName: nameOfAgent(ctx, owner) || ctx.protocolAgentById.get(owner)?.name || undefined,
      taskSummary: dependency.summary || undefined,
    });
  }
  return waits;
}

/** The lookups of one model, from the status as read and the store's team. */
export function buildContext(acp: AcpStatus | undefined, personas: Persona[], tasks: Task[]): OperatingContext {
  const q = acp?.quorvant;
  const protocolAgents = q?.agents ?? [];
  const protocolTasks = q?.tasks ?? [];
  const roster = rosterOver(protocolAgents, acp?.roster ?? []);
  const chiefPersona = findChiefOfStaff(personas);
  const planCoordinator = q?.current_plan?.coordinator || undefined;
  const lookups = {
    roster,
    rosterById: firstByKey(roster, (r) => r.agent_id),
    personaByName: firstByKey(personas, (p) => p.name),
    personaByCode: firstByKey(personas, (p) => p.roleCode),
    storeTaskById: firstByKey(tasks, (t) => t.id),
    protocolTaskById: firstByKey(protocolTasks, (t) => t.task_id),
    protocolAgentById: firstByKey(protocolAgents, (a) => a.agent_id),
  };
  return {
    ...lookups,
    waitsByTask: dependencyWaits(protocolTasks, lookups),
    agentWaits: q?.dependencies?.agent_waits ?? [],
    chiefPersona,
    rosterChief: roster.find((r) => r.is_chief_of_staff || titleNamesChiefOfStaff(r.title)),
    coordinatorName: planCoordinator || chiefPersona?.name || "Mirel",
    planCoordinator,
  };
}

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
export type FeedContext = Pick<OperatingContext, "rosterById" | "personaByCode" | "storeTaskById" | "waitsByTask" | "coordinatorName">;

/** An agent's name by its id, from the roster or else the personas. */
export function nameOfAgent(ctx: Pick<FeedContext, "rosterById" | "personaByCode">, agentId: string | undefined): string | undefined {
  if (!agentId) return undefined;
  return ctx.rosterById.get(agentId)?.name || ctx.personaByCode.get(agentId)?.name || undefined;
}
