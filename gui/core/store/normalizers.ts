// Pure functions that turn daemon replies into the store's records.

import type { AcpAgent, AcpStatus, AcpTask } from "../api/protocol";
import { isoAt } from "./defaults";
import type { ControlRoomSettings, Persona, PersonaStatus, Project, SessionMeta, Task, TaskState, TodayBrief, Topology } from "./records";
import { firstByKey } from "./first-by-key";
import { isChiefOfStaff, roleCodeForAgent, stripRoleCodeSuffix, titleNamesChiefOfStaff } from "./role-codes";
import type { ControlRoomState } from "./state";

const HARNESS_RULES: readonly [(text: string) => boolean, string][] = [
  [(t) => t.includes("claude"), "Claude"],
  [(t) => t.includes("chatgpt") || t.includes("openai") || t.startsWith("gpt"), "ChatGPT"],
  [(t) => t.includes("gemini") || t === "google", "Gemini"],
  [(t) => t.includes("deepseek"), "DeepSeek"],
  [(t) => t.includes("grok") || t === "xai", "Grok"],
  // "ollama" holds "llama": tested first, or the Ollama rule could never match.
  [(t) => t.includes("ollama"), "Ollama"],
  [(t) => t.includes("llama") || t === "meta", "Llama"],
  [(t) => t.includes("cursor"), "Cursor"],
  [(t) => t.includes("codex"), "Codex"],
  [(t) => t.includes("n8n"), "n8n"],
];

export function harnessFromFramework(framework: string | undefined | null): string {
  const text = (framework ?? "").toLowerCase();
  return HARNESS_RULES.find(([test]) => test(text))?.[1] ?? "Claude";
}

const SAME_STATUS = new Set(["working", "waiting_on_agent", "blocked", "handoff_ready", "quarantined"]);

export function personaStatusFromAcp(agent: AcpAgent): PersonaStatus {
  const state = agent.operating_state ?? "";
  if (SAME_STATUS.has(state)) return state as PersonaStatus;
  if (state === "waiting_on_ceo") return "waiting_on_owner";
  if (state === "active") return agent.current_task_id ? "working" : "available";
  if (state === "bench" || state === "retired") return "standby";
  return "available";
}

export function taskStateFromAcp(task: AcpTask): TaskState {
  switch (task.state) {
    case "claimed":
    case "in_progress":
      return "in_flight";
    case "done":
      return "shipped";
    case "failed":
    case "abandoned":
      return "abandoned";
    case "blocked":
    case "queued":
      return task.state;
    default:
      return "queued";
  }
}

/** The protocol's agents and tasks, of the status as read (readAcpStatus). */
const agentsOf = (acp: AcpStatus | null | undefined) => acp?.quorvant?.agents ?? [];
const protocolTasksOf = (acp: AcpStatus | null | undefined) => acp?.quorvant?.tasks ?? [];

export function personasFromAcp(acp: AcpStatus | null | undefined, nowMs: number = Date.now()): Persona[] {
  return personasFromAgents(agentsOf(acp), protocolTasksOf(acp), nowMs);
}

/** What a persona built from one agent needs to know of the others and of the tasks. */
interface AgentFacts {
  codes: readonly string[];
  taskById: ReadonlyMap<string, AcpTask>;
  chiefCode: string | undefined;
  chiefIndex: number;
}

const firstTaskById = (tasks: readonly AcpTask[]) => firstByKey(tasks, (task) => task.task_id);

const agentCodes = (agents: readonly AcpAgent[]) => agents.map((agent, index) => roleCodeForAgent(agent, index));

function agentFacts(agents: readonly AcpAgent[], codes: readonly string[], taskById: ReadonlyMap<string, AcpTask>): AgentFacts {
  const chiefIndex = agents.findIndex((agent, i) => codes[i] === "[COS]" || titleNamesChiefOfStaff(agent.title));
  return { codes, taskById, chiefIndex, chiefCode: chiefIndex >= 0 ? codes[chiefIndex] : undefined };
}

/** An agent's own time, when it has one. */
const agentTime = (agent: AcpAgent) => agent.last_wake_at || agent.last_heartbeat_at || agent.updated_at;

/** The agent's persona; without a time of its own it joined when `known` did, else now. */
function personaFromAgent(agent: AcpAgent, index: number, facts: AgentFacts, nowMs: number, known?: Persona): Persona {
  const name = agent.name ?? "";
  const persona: Persona = {
    roleCode: facts.codes[index],
    name,
    title: stripRoleCodeSuffix(agent.title),
    initial: name.charAt(0).toUpperCase(),
    harness: harnessFromFramework(agent.framework),
    namedByZelk: false,
    joinedAt: agentTime(agent) || known?.joinedAt || isoAt(nowMs),
    activeJdHash: "0x0",
    health: 100,
    healthSparkline: [100, 100, 100, 100, 100],
    status: personaStatusFromAcp(agent),
  };
  if (agent.current_task_id) {
    const protocolTask = facts.taskById.get(agent.current_task_id);
    persona.currentTask = {
      taskId: agent.current_task_id,
      summary: agent.current_task_summary || protocolTask?.summary || agent.current_task_id,
    };
  }
  if (facts.chiefIndex >= 0 && facts.chiefIndex !== index) persona.reportsTo = facts.chiefCode;
  return persona;
}

function personasFromAgents(agents: readonly AcpAgent[], tasks: readonly AcpTask[], nowMs: number): Persona[] {
  const facts = agentFacts(agents, agentCodes(agents), firstTaskById(tasks));
  return agents.map((agent, index) => personaFromAgent(agent, index, facts, nowMs));
}

/** Each agent id's role code (the first agent of an id wins); `codes` are the agents' codes, when known. */
function agentCodesById(agents: readonly AcpAgent[], codes?: readonly string[]): Map<string, string> {
  const codeById = new Map<string, string>();
  agents.forEach((agent, index) => {
    if (agent.agent_id && !codeById.has(agent.agent_id))
      codeById.set(agent.agent_id, codes ? codes[index] : roleCodeForAgent(agent, index));
  });
  return codeById;
}

/** The role code a protocol task is assigned to, when its agent is known. */
function assigneeCode(task: AcpTask, codeById: ReadonlyMap<string, string>): string | undefined {
  return task.assigned_to ? codeById.get(task.assigned_to) : undefined;
}

// A record copied with some members set is built with Object.assign, not a spread followed
// by members: the engine the page's benchmarks run in (V8) gives every copy made by such a
// spread a hidden class of its own, which makes a copy of thousands of records several
// times slower and every later read of them slower too.
const withMembers = <T extends object>(record: T, members: Partial<T>): T => Object.assign({}, record, members);

/**
 * A protocol task as a task of the list; given the stored task of its id, laid over it (the
 * stored task's other members kept, and where they stand).
 */
export function taskFromAcp(task: AcpTask, code: string | undefined, stored?: Task): Task {
  const out = (stored ? withMembers(stored, {}) : {}) as Task;
  out.id = task.task_id ?? "";
  out.assignedTo = code || "[??]";
  out.summary = task.summary;
  out.state = taskStateFromAcp(task);
  if (task.updated_at) out.startedAt = task.updated_at;
  if (task.state === "done" && task.updated_at) out.shippedAt = task.updated_at;
  return out;
}

export function tasksFromAcp(acp: AcpStatus | null | undefined): Task[] {
  const codeById = agentCodesById(agentsOf(acp));
  return protocolTasksOf(acp).map((task) => taskFromAcp(task, assigneeCode(task, codeById)));
}

/** Members of a stored persona that a protocol-derived one never replaces. */
const KEPT_PERSONA_MEMBERS = ["health", "healthSparkline"] as const;

// The trust layer's verdicts on a persona. The protocol's operating states have no word for
// them, so a protocol state laid over a drifting persona would hide the drift from every view.
const TRUST_STATUSES: ReadonlySet<string> = new Set(["drifting", "derelict"]);

/** A protocol-derived persona laid over the stored one of its role code (if any). */
function mergedPersona(derived: Persona, stored: Persona | undefined): Persona {
  if (!stored) return derived;
  const merged = withMembers(stored, derived);
  for (const key of KEPT_PERSONA_MEMBERS) {
    if (stored[key] !== undefined) (merged as unknown as Record<string, unknown>)[key] = stored[key];
  }
  if (stored.status && TRUST_STATUSES.has(stored.status)) merged.status = stored.status;
  return merged;
}

/** The stored personas by role code and tasks by id (a later one of a key wins). */
const personasByCode = (personas: readonly Persona[]) => lastByKey(personas, (p) => p.roleCode);
const tasksById = (tasks: readonly Task[]) => lastByKey(tasks, (t) => t.id);

function lastByKey<T, K>(items: readonly T[], key: (item: T) => K): Map<K, T> {
  const out = new Map<K, T>();
  for (const item of items) out.set(key(item), item);
  return out;
}

/**
 * The protocol's team (of the status as read) laid over the stored one: each agent's persona
 * and each protocol task over the stored one of its key. An agent without a time of its own
 * keeps the time its persona was first seen, of `seen` (the team as it stood before).
 */
export function mergeAcpIntoTeam(
  acp: AcpStatus | null | undefined,
  personas: Persona[],
  tasks: Task[],
  nowMs: number = Date.now(),
  seen: readonly Persona[] = [],
): { personas: Persona[]; tasks: Task[] } {
  const agents = agentsOf(acp);
  const protocolTasks = protocolTasksOf(acp);
  const codes = agentCodes(agents);
  let outPersonas = personas;
  if (agents.length > 0) {
    const facts = agentFacts(agents, codes, firstTaskById(protocolTasks));
    const given = personasByCode(personas);
    const known = personasByCode(seen);
    outPersonas = agents.map((agent, i) =>
      mergedPersona(personaFromAgent(agent, i, facts, nowMs, known.get(codes[i])), given.get(codes[i])),
    );
  }
  let outTasks = tasks;
  if (protocolTasks.length > 0) {
    const codeById = agentCodesById(agents, codes);
    const given = tasksById(tasks);
    outTasks = protocolTasks.map((task) => taskFromAcp(task, assigneeCode(task, codeById), given.get(task.task_id ?? "")));
  }
  return { personas: outPersonas, tasks: outTasks };
}

const HEALTH_OVERRIDE_STATUSES = new Set(["quarantined", "drifting", "derelict"]);

/** The name the Chief of Staff goes by: the [COS] persona's, else "Mirel". */
export function chiefOfStaffNameOf(personas: readonly Pick<Persona, "roleCode" | "name">[]): string {
  return personas.find((p) => p.roleCode === "[COS]")?.name || "Mirel";
}

/**
 * The team as shown: a healthy persona the trust layer had set aside is working (or available)
 * again, and everyone but the Chief of Staff (the first persona that is one) reports to
 * someone, the Chief of Staff when to nobody else. One pass, one copy at most per persona.
 */
export function normalizePersonas(personas: Persona[]): Persona[] {
  const chiefAt = personas.findIndex(isChiefOfStaff);
  const chiefCode = chiefAt >= 0 ? personas[chiefAt].roleCode : undefined;
  let chief: Persona | undefined;
  return personas.map((p, i) => {
    const heals = typeof p.health === "number" && p.health >= 85 && HEALTH_OVERRIDE_STATUSES.has(String(p.status));
    const status = heals ? ((p.currentTask ? "working" : "available") as PersonaStatus) : p.status;
    // The chief's place, and any other place holding the chief itself, unhealed.
    if (i === chiefAt || (chief !== undefined && p === chief && !heals)) {
      const healed = heals ? withMembers(p, { status }) : p;
      if (i === chiefAt) chief = healed;
      if (healed.reportsTo === undefined) return healed;
      const { reportsTo: _dropped, ...rest } = healed;
      return rest;
    }
    if (chiefAt < 0 || p.reportsTo) return heals ? withMembers(p, { status }) : p;
    return withMembers(p, heals ? { status, reportsTo: chiefCode } : { reportsTo: chiefCode });
  });
}

/** The daemon keeps fractions (0-1); the page shows whole percentages. */
function percent(fraction: number): number {
  return Math.round(Number((fraction * 100).toFixed(6)));
}

export function settingsFromHealthConfig(config: unknown, settings: ControlRoomSettings): ControlRoomSettings {
  if (!config || typeof config !== "object") return settings;
  const c = config as { alert_threshold?: unknown; swap_threshold?: unknown; auto_swap?: unknown };
  const next = { ...settings };
  if (typeof c.alert_threshold === "number" && Number.isFinite(c.alert_threshold)) next.alertThreshold = percent(c.alert_threshold);
  if (typeof c.swap_threshold === "number" && Number.isFinite(c.swap_threshold)) next.swapThreshold = percent(c.swap_threshold);
  if (typeof c.auto_swap === "boolean") next.pauseAutoSwap = !c.auto_swap;
  return next;
}

export function normalizeTopology(text: unknown): Topology {
  return text === "mesh" || text === "captain" || text === "department" ? text : "chief_of_staff";
}

function nonEmptyText(value: unknown): string | undefined {
  return typeof value === "string" && value !== "" ? value : undefined;
}

export function projectFromSessionMeta(meta: SessionMeta | null | undefined, teamSize: number, nowMs: number = Date.now()): Project {
  const m = meta ?? {};
  const description = nonEmptyText(m.projectDescription) ?? "";
  return {
    id: "current",
    name: nonEmptyText(m.projectName) ?? (description ? description.slice(0, 40) : "New project"),
    description,
    createdAt: nonEmptyText(m.createdAt) ?? isoAt(nowMs),
    teamSize,
    topology: normalizeTopology(m.leadership),
  };
}

/** What the today brief counts from the team's lists. */
function todayCounts(personas: readonly Persona[], tasks: readonly Task[], decisions: readonly unknown[]) {
  const nameByCode = lastByKey(personas, (p) => p.roleCode);
  const runningNow: TodayBrief["runningNow"] = [];
  let shipped = 0;
  for (const t of tasks) {
    if (t.state === "shipped") shipped++;
    else if (t.state === "in_flight")
      runningNow.push({
        taskId: t.id,
        summary: t.summary,
        eta: t.eta ?? "",
        byName: (t.assignedTo && nameByCode.get(t.assignedTo)?.name) || "",
      });
  }
  let drifting = 0;
  for (const p of personas) if (p.status === "drifting") drifting++;
  return { runningNow, counts: { shipped, inFlight: runningNow.length, needsYou: decisions.length, drifting } };
}

export function recountToday(state: ControlRoomState): ControlRoomState {
  return {
    ...state,
    today: { ...state.today, decisions: state.decisions, ...todayCounts(state.personas, state.tasks, state.decisions) },
  };
}
