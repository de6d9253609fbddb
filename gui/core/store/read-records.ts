// The one place where the daemon's records enter the store: every reply and every pushed list
// goes through these readers, and the views read only what they give back. A member is kept
// only in its declared type; a list drops null and non-object items.

import { isNumber, isRecord, isText } from "../guards";
import { flag, listOf, number, orElse, readList, record, shape, text, texts, type Reader } from "../read-shape";
import type {
  AcpAgent,
  AcpBlocker,
  AcpDependencies,
  AcpEvent,
  AcpPlan,
  AcpQuorvant,
  AcpStatus,
  AcpTask,
  AgentWait,
  LivenessEntry,
  NameList,
  PublicMessage,
  RosterEntry,
} from "../api/protocol";
import { defaultTodayBrief, defaultUlvekBand } from "./defaults";
import type {
  Assumption,
  AuditEntry,
  AutoSwapEntry,
  BenchEntry,
  ChannelMessage,
  CurrentTask,
  Decision,
  DecisionAction,
  JdVersion,
  LiveAgentStatus,
  LiveMessage,
  Persona,
  RoleRecord,
  SessionMeta,
  Skill,
  SkillAssignment,
  Task,
  TaskReceipt,
  TodayBrief,
  TrustProfileRecord,
  UlvekBand,
  UlvekCapability,
} from "./records";

const id = orElse(text, "");

/** A health reading or a percentage: a number from 0 to 100; anything past that range is no reading. */
const health: Reader<number> = (value) => (isNumber(value) && value >= 0 && value <= 100 ? value : undefined);
const healthReadings = listOf(health);
/** A count: a whole number of at least 0 (and at most the largest exact whole number). */
const wholeCount: Reader<number> = (value) => (Number.isSafeInteger(value) && (value as number) >= 0 ? (value as number) : undefined);
const count = orElse(wholeCount, 0);

const currentTask = shape<CurrentTask>({ taskId: text, summary: text, eta: text });

export const readPersona = shape<Persona>({
  roleCode: id,
  name: orElse(text, ""),
  title: text,
  initial: text,
  harness: text,
  namedByZelk: flag,
  joinedAt: text,
  activeJdHash: text,
  health,
  healthSparkline: healthReadings,
  status: text,
  currentTask,
  reportsTo: text,
  signingKey: text,
});

const receipt = shape<TaskReceipt>({ status: text, checks: listOf(record), healthPenalty: number, issuedAt: text });

export const readTask = shape<Task>({
  id,
  assignedTo: text,
  summary: text,
  state: text,
  eta: text,
  startedAt: text,
  shippedAt: text,
  receipt,
  inflightPath: text,
});

const decisionAction = shape<DecisionAction>({ id, label: text, verb: text });

export const readDecision = shape<Decision>({
  id,
  from: text,
  proposal: text,
  context: text,
  actions: listOf(decisionAction),
  filedAt: text,
  driftRelated: flag,
});

export const readChannelMessage = shape<ChannelMessage>({
  id,
  kind: text,
  fromRoleCode: text,
  fromName: text,
  text,
  at: text,
  decisionId: text,
  severity: number,
  filePath: text,
});

export const readLiveMessage = shape<LiveMessage>({
  id,
  type: text,
  fromName: text,
  fromRole: text,
  fromFramework: text,
  content: text,
  at: text,
  agentId: text,
  conversationId: text,
  severity: number,
  toName: text,
});

const liveAgentStatus = shape<LiveAgentStatus>({
  agentId: text,
  name: text,
  role: text,
  framework: text,
  status: text,
  currentTask: text,
  idleSince: text,
});

const auditEntry = shape<AuditEntry>({
  id,
  at: text,
  kind: text,
  sentence: text,
  byRoleCode: text,
  jdVersion: number,
  jdHash: text,
  signature: text,
});

const skill = shape<Skill>({ id, name: text, harness: text, description: text, discoveredAt: text });

export const readSkillAssignment = shape<SkillAssignment>({
  skillId: id,
  roleCode: orElse(text, ""),
  assignedAt: text,
  signature: text,
});

export const readJdVersion = shape<JdVersion>({
  roleCode: text,
  version: number,
  hash: text,
  body: text,
  authoredAt: text,
  changeNote: text,
  isActive: flag,
});

const benchEntry = shape<BenchEntry>({
  id,
  name: text,
  roleCode: text,
  harness: text,
  title: text,
  health,
  healthSparkline: healthReadings,
  signature: text,
  sourceType: text,
  sourceLabel: text,
  reason: text,
  suggestedSkills: texts,
  importedAt: text,
  visible: flag,
});

export const readAssumption = shape<Assumption>({ id, content: text, reason: text, madeBy: text, status: text, createdAt: text });

export const readPersonas = readList(readPersona);
export const readTasks = readList(readTask);
export { auditEntry as readAuditEntry, benchEntry as readBenchEntry, liveAgentStatus as readLiveAgentStatus, skill as readSkill };
export const readDecisions = readList(readDecision);
export const readChannel = readList(readChannelMessage);
export const readLiveMessages = readList(readLiveMessage);
export const readLiveAgentStatuses = readList(liveAgentStatus);
export const readAudit = readList(auditEntry);
export const readSkills = readList(skill);
export const readSkillAssignments = readList(readSkillAssignment);
export const readJdVersions = readList(readJdVersion);
export const readBench = readList(benchEntry);
export const readAssumptions = readList(readAssumption);

const shippedItem = shape<TodayBrief["shippedToday"][number]>({
  taskId: id,
  summary: text,
  byName: text,
  at: text,
  receiptStatus: text,
});
const runningItem = shape<TodayBrief["runningNow"][number]>({ taskId: id, summary: text, eta: text, byName: text });

/** The day's brief; every member the daemon leaves out or sends in another type takes its default. */
export function readTodayBrief(raw: unknown, nowMs: number): TodayBrief {
  const fallback = defaultTodayBrief(nowMs);
  if (!isRecord(raw)) return fallback;
  const counts = isRecord(raw.counts) ? raw.counts : {};
  const last = isRecord(raw.lastAction) ? raw.lastAction : {};
  return {
    unattendedFor: text(raw.unattendedFor) ?? fallback.unattendedFor,
    counts: {
      shipped: count(counts.shipped),
      inFlight: count(counts.inFlight),
      needsYou: count(counts.needsYou),
      drifting: count(counts.drifting),
    },
    lastAction: {
      at: text(last.at) ?? fallback.lastAction.at,
      byRoleCode: text(last.byRoleCode) ?? fallback.lastAction.byRoleCode,
      byName: text(last.byName) ?? fallback.lastAction.byName,
      byTitle: text(last.byTitle) ?? fallback.lastAction.byTitle,
    },
    decisions: readDecisions(raw.decisions),
    shippedToday: readList(shippedItem)(raw.shippedToday),
    runningNow: readList(runningItem)(raw.runningNow),
  };
}

const autoSwapEntry = shape<AutoSwapEntry>({
  roleCode: text,
  at: text,
  healthAtSwap: health,
  previousHarness: text,
  newHarness: text,
  reason: text,
});

const capability = shape<UlvekCapability>({ id, label: text, detail: text, active: flag, count: wholeCount });

const nullablePercent: Reader<number | null> = (value) => (value === null ? null : health(value));

const trustProfile = shape<TrustProfileRecord>({
  roleCode: id,
  agentId: text,
  totalObservations: (value) => (value === null ? null : wholeCount(value)),
  behavioralBaseline: nullablePercent,
  scopeAdherence: nullablePercent,
  contextWindowPct: nullablePercent,
  signedActions: count,
  hashVerifications: count,
  peerReportsReceived: count,
  peerReportsFiled: count,
  activeAlerts: count,
  status: text,
  signals: listOf(record),
});

/** The trust band; the counts and flags the daemon leaves out take their defaults. */
export function readUlvekBand(raw: unknown): UlvekBand {
  const fallback = defaultUlvekBand();
  if (!isRecord(raw)) return fallback;
  const band: UlvekBand = {
    observedPersonas: wholeCount(raw.observedPersonas) ?? fallback.observedPersonas,
    signedActionsToday: wholeCount(raw.signedActionsToday) ?? fallback.signedActionsToday,
    autoSwapLog: readList(autoSwapEntry)(raw.autoSwapLog),
    contentBlind: flag(raw.contentBlind) ?? fallback.contentBlind,
    online: flag(raw.online) ?? fallback.online,
  };
  const profiles = listOf(trustProfile)(raw.profiles);
  if (profiles) band.profiles = profiles;
  const capabilities = listOf(capability)(raw.capabilities);
  if (capabilities) band.capabilities = capabilities;
  return band;
}

const AVATAR_STYLES: ReadonlySet<unknown> = new Set(["pixel-art", "toon-head"]);

export const readSessionMeta: (raw: unknown) => SessionMeta = orElse(
  shape<SessionMeta>({
    projectName: text,
    projectDescription: text,
    projectType: text,
    createdAt: text,
    leadership: text,
    frameworks: texts,
    ownerName: text,
    ownerTitle: text,
    ownerAvatarSeed: text,
    ownerAvatarStyle: (value) => (AVATAR_STYLES.has(value) ? (value as SessionMeta["ownerAvatarStyle"]) : undefined),
  }),
  {},
);

/** A protocol agent, as the team is derived from it. */
export const readAcpAgent = shape<AcpAgent>({
  agent_id: text,
  name: text,
  title: text,
  role_slug: text,
  framework: text,
  operating_state: text,
  current_task_id: text,
  current_task_summary: text,
  last_wake_at: text,
  last_heartbeat_at: text,
  updated_at: text,
});

export const readAcpTask = shape<AcpTask>({
  task_id: text,
  assigned_to: text,
  summary: text,
  state: text,
  depends_on: texts,
  updated_at: text,
});

const rosterEntry = shape<RosterEntry>({
  agent_id: text,
  role_slug: text,
  name: text,
  title: text,
  framework: text,
  layer: text,
  status: text,
  phase: text,
  visible: flag,
  is_chief_of_staff: flag,
  health: number,
  current_task: text,
  last_heartbeat_at: text,
  last_wake_at: text,
});

const livenessEntry = shape<LivenessEntry>({ agent_id: text, status: text, checked_at: text, last_heartbeat_at: text });

const acpEvent = shape<AcpEvent>({
  event_id: text,
  kind: text,
  actor_id: text,
  actor_name: text,
  actor_role: text,
  actor_framework: text,
  target_id: text,
  task_id: text,
  summary: text,
  severity: text,
  timestamp_utc: text,
});

/** Names come as a list or as one comma-separated text. */
const nameList: Reader<NameList> = (value) => text(value) ?? texts(value);

const publicMessage = shape<PublicMessage>({
  message_id: text,
  from: text,
  from_name: text,
  kind: text,
  content: text,
  to_names: nameList,
  copied_to: nameList,
  copied_to_names: nameList,
  task_id: text,
  priority: text,
  source: text,
  at: text,
  mirel_visible: flag,
});

const blocker = shape<AcpBlocker>({
  blocker_id: text,
  task_id: text,
  from: text,
  from_name: text,
  blocked_by: text,
  blocked_by_name: text,
  copied_to: nameList,
  copied_to_names: nameList,
  mirel_visible: flag,
  at: text,
});

const agentWait = shape<AgentWait>({ task_id: text, agent_id: text, name: text, waiting_on: text });

const quorvant = shape<AcpQuorvant>({
  agents: listOf(readAcpAgent),
  tasks: listOf(readAcpTask),
  recent_public_messages: listOf(publicMessage),
  current_plan: shape<AcpPlan>({ coordinator: text, focus: text, updated_at: text }),
  dependencies: shape<AcpDependencies>({ agent_waits: listOf(agentWait), communication_blockers: listOf(blocker), updated_at: text }),
  blockers: listOf(blocker),
  drift_reports: listOf(record),
  updated_at: text,
});

/**
 * The coordination protocol's status (the `acp/status` reply and an update's `acpStatus`),
 * read once where it enters the store: every part of the operating model and the team
 * merge reads this, never the daemon's value itself.
 */
export const readAcpStatus = shape<AcpStatus>({
  protocol: text,
  roster: listOf(rosterEntry),
  liveness: listOf(livenessEntry),
  recentEvents: listOf(acpEvent),
  quorvant,
});

const ROLE_TEXT_MEMBERS = ["role_slug", "title", "display_name", "current_agent_id"] as const;

/** A role of the `roles` reply: its other members stay as sent; the ones read here are texts or absent. */
export function readRoleRecord(raw: unknown): RoleRecord | undefined {
  if (!isRecord(raw)) return undefined;
  const role: RoleRecord = { ...raw };
  for (const key of ROLE_TEXT_MEMBERS) if (!isText(raw[key])) delete role[key];
  return role;
}

export const readRoleRecords = readList(readRoleRecord);
