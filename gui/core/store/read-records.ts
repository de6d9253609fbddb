// The one place where the daemon's records enter the store: every reply and every pushed list
// goes through these readers, and the views read only what they give back. A member is kept
// only in its declared type; a list drops null and non-object items.

import { isNumber, isRecord, isText } from "../guards";
import { flag, listOf, number, orElse, readList, record, shape, text, texts, type Reader } from "../read-shape";
import type { AcpAgent, AcpTask } from "../operating/protocol";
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

/**
 * A protocol task, as the task list is derived from it: its dependencies are no part of a
 * task of the list (the operating model reads them where it works out the waits).
 */
export const readAcpTask: Reader<AcpTask> = shape<Omit<AcpTask, "depends_on">>({
  task_id: text,
  assigned_to: text,
  summary: text,
  state: text,
  updated_at: text,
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
