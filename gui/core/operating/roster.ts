// The merged roster and the lookups the feed, the cards and the tiles share.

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

export function buildContext(acp: AcpStatus | null | undefined, personas: Persona[], tasks: Task[]): OperatingContext {
  const roster = mergedRoster(acp);
  const protocolTasks = listOf<AcpTask>(acp?.quorvant?.tasks).filter((t) => t && typeof t === "object");
  const protocolAgents = listOf<AcpAgent>(acp?.quorvant?.agents).filter((a) => a && typeof a === "object");
  const ctx: OperatingContext = {
    roster,
    rosterById: firstBy(roster, (r) => r.agent_id),
    personaByName: firstBy(personas, (p) => p.name),
    personaByCode: firstBy(personas, (p) => p.roleCode),
    storeTaskById: firstBy(tasks, (t) => t.id),
    protocolTasks,
    protocolTaskById: firstBy(protocolTasks, (t) => t.task_id),
    protocolAgentById: firstBy(protocolAgents, (a) => a.agent_id),
    waitsByTask: new Map(),
    agentWaits: listOf<AgentWait>(acp?.quorvant?.dependencies?.agent_waits).filter((w) => w && typeof w === "object"),
    chiefPersona: findChiefOfStaff(personas),
    rosterChief: roster.find((r) => r.is_chief_of_staff || titleNamesChiefOfStaff(r.title)),
    coordinatorName: "Mirel",
    planCoordinator: acp?.quorvant?.current_plan?.coordinator || undefined,
  };
  ctx.coordinatorName = ctx.planCoordinator || ctx.chiefPersona?.name || "Mirel";
  for (const task of protocolTasks) {
    if (!task.task_id || !Array.isArray(task.depends_on)) continue;
    const dependency = task.depends_on.map((id) => ctx.protocolTaskById.get(id)).find(Boolean);
    if (!dependency?.assigned_to) continue;
    ctx.waitsByTask.set(task.task_id, {
      ownerName: nameOfAgent(ctx, dependency.assigned_to) || ctx.protocolAgentById.get(dependency.assigned_to)?.name,
      taskSummary: dependency.summary,
    });
  }
  return ctx;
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

export function nameOfAgent(ctx: OperatingContext, agentId: string | undefined): string | undefined {
  if (!agentId) return undefined;
  return ctx.rosterById.get(agentId)?.name || ctx.personaByCode.get(agentId)?.name || undefined;
}
