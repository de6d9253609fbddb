// The records the views read. They mirror the daemon's replies (camelCase as the daemon
// sends them); every member may be missing unless a normaliser always sets it.

export type PersonaStatus =
  | "working"
  | "waiting"
  | "starting"
  | "available"
  | "idle"
  | "standby"
  | "waiting_on_agent"
  | "waiting_on_owner"
  | "waiting_on_provider"
  | "waiting_on_tool"
  | "waiting_on_budget"
  | "blocked"
  | "reviewing"
  | "handoff_ready"
  | "drifting"
  | "quarantined"
  | "derelict";

export interface CurrentTask {
  taskId?: string;
  summary?: string;
  eta?: string;
}

export interface Persona {
  roleCode: string;
  name: string;
  title?: string;
  initial?: string;
  harness?: string;
  namedByZelk?: boolean;
  joinedAt?: string;
  activeJdHash?: string;
  health?: number;
  healthSparkline?: number[];
  status?: PersonaStatus | (string & {});
  currentTask?: CurrentTask;
  reportsTo?: string;
  signingKey?: string;
}

export type TaskState = "queued" | "in_flight" | "shipped" | "blocked" | "abandoned";

export interface TaskReceipt {
  status?: string;
  checks?: unknown[];
  healthPenalty?: number;
  issuedAt?: string;
}

export interface Task {
  id: string;
  assignedTo?: string;
  summary?: string;
  state?: TaskState | (string & {});
  eta?: string;
  startedAt?: string;
  shippedAt?: string;
  receipt?: TaskReceipt;
  inflightPath?: string;
}

export interface DecisionAction {
  id: string;
  label?: string;
  verb?: string;
}

export interface Decision {
  id: string;
  from?: string;
  proposal?: string;
  context?: string;
  actions?: DecisionAction[];
  filedAt?: string;
  driftRelated?: boolean;
}

export interface ChannelMessage {
  id: string;
  kind?: string;
  fromRoleCode?: string;
  fromName?: string;
  text?: string;
  at?: string;
  decisionId?: string;
  severity?: number;
  filePath?: string;
}

export interface LiveMessage {
  id: string;
  type?: string;
  fromName?: string;
  fromRole?: string;
  fromFramework?: string;
  content?: string;
  at?: string;
  agentId?: string;
  conversationId?: string;
  severity?: number;
  /** The agent a peer report is about. */
  toName?: string;
}

export interface LiveAgentStatus {
  agentId?: string;
  name?: string;
  role?: string;
  framework?: string;
  status?: string;
  currentTask?: string;
  idleSince?: string;
}

export interface TodayBrief {
  unattendedFor: string;
  counts: { shipped: number; inFlight: number; needsYou: number; drifting: number };
  lastAction: { at: string; byRoleCode: string; byName: string; byTitle: string };
  decisions: Decision[];
  shippedToday: { taskId: string; summary?: string; byName?: string; at?: string; receiptStatus?: string }[];
  runningNow: { taskId: string; summary?: string; eta?: string; byName?: string }[];
}

export interface AutoSwapEntry {
  roleCode?: string;
  at?: string;
  healthAtSwap?: number;
  previousHarness?: string;
  newHarness?: string;
  reason?: string;
}

export interface UlvekCapability {
  id: string;
  label?: string;
  detail?: string;
  active?: boolean;
  count?: number;
}

/** A trust profile as the band sends it (the dashboard derives its own when there is none). */
export interface TrustProfileRecord {
  roleCode: string;
  agentId?: string;
  totalObservations?: number | null;
  behavioralBaseline?: number | null;
  scopeAdherence?: number | null;
  contextWindowPct?: number | null;
  signedActions?: number;
  hashVerifications?: number;
  peerReportsReceived?: number;
  peerReportsFiled?: number;
  activeAlerts?: number;
  status?: string;
  signals?: Record<string, unknown>[];
}

export interface UlvekBand {
  observedPersonas: number;
  signedActionsToday: number;
  autoSwapLog: AutoSwapEntry[];
  contentBlind: boolean;
  online: boolean;
  /** Trust profiles, read by the dashboard and the trust centre. */
  profiles?: TrustProfileRecord[];
  capabilities?: UlvekCapability[];
}

export interface AuditEntry {
  id: string;
  at?: string;
  kind?: string;
  sentence?: string;
  byRoleCode?: string;
  jdVersion?: number;
  jdHash?: string;
  signature?: string;
}

export type MemoryKind = "canon" | "journal" | "handoff" | "shared";

export interface MemoryEntry {
  id: string;
  roleCode?: string;
  kind: MemoryKind;
  title: string;
  excerpt?: string;
  writtenAt?: string;
  inherited: boolean;
  signature: string;
}

export interface JdVersion {
  roleCode?: string;
  version?: number;
  hash?: string;
  body?: string;
  authoredAt?: string;
  changeNote?: string;
  isActive?: boolean;
}

export interface Skill {
  id: string;
  name?: string;
  harness?: string;
  description?: string;
  discoveredAt?: string;
}

export interface SkillAssignment {
  skillId: string;
  roleCode: string;
  assignedAt?: string;
  signature?: string;
}

export type BenchSourceType = "zelk_suggested" | "future_phase" | "previously_active" | "needs_review" | "quarantined" | "imported_work";

export interface BenchEntry {
  id: string;
  name?: string;
  roleCode?: string;
  harness?: string;
  title?: string;
  /** 0 to 100. */
  health?: number;
  healthSparkline?: number[];
  signature?: string;
  sourceType?: BenchSourceType | (string & {});
  sourceLabel?: string;
  reason?: string;
  suggestedSkills?: string[];
  importedAt?: string;
  visible?: boolean;
}

export interface Assumption {
  id: string;
  content?: string;
  reason?: string;
  madeBy?: string;
  status?: string;
  createdAt?: string;
}

export type Topology = "chief_of_staff" | "mesh" | "captain" | "department";

export interface Project {
  id: string;
  name: string;
  description: string;
  createdAt: string;
  teamSize: number;
  topology: Topology;
}

export interface SessionListEntry {
  id?: unknown;
  name?: unknown;
  description?: unknown;
  createdAt?: unknown;
  teamSize?: unknown;
  topology?: unknown;
  sessionPath?: unknown;
}

export interface SessionList {
  projects?: SessionListEntry[];
  currentPath?: string;
}

export interface SessionMeta {
  projectName?: string;
  projectDescription?: string;
  projectType?: string;
  createdAt?: string;
  leadership?: string;
  frameworks?: string[];
  ownerName?: string;
  ownerTitle?: string;
  ownerAvatarSeed?: string;
  ownerAvatarStyle?: AvatarStyle;
}

export type CenterPanelKind =
  | "home"
  | "catchup"
  | "live"
  | "channel"
  | "team"
  | "orgchart"
  | "bench"
  | "remote"
  | "skills"
  | "memory"
  | "vault"
  | "ulvek"
  | "drift"
  | "constitution"
  | "settings"
  | "tokens"
  | "integrations"
  | "help"
  | "threads"
  | "audit"
  | "agent"
  | "artifact"
  | "inbox-item"
  | "new-project"
  | "progress";

export interface CenterPanel {
  kind: CenterPanelKind;
  roleCode?: string;
  name?: string;
  id?: string;
  focus?: string;
  scrollTo?: string;
}

export type AvatarStyle = "pixel-art" | "toon-head";

export interface OwnerAvatar {
  seed: string;
  style: AvatarStyle;
}

export interface ControlRoomSettings {
  swapThreshold: number;
  alertThreshold: number;
  pauseAutoSwap: boolean;
  notifyTelegram: boolean;
  notifyEmail: boolean;
  channelDefaultFilter: string;
  budgetCap: number | null;
}

/** A role as the `roles` route lists it. */
export interface RoleRecord {
  role_slug?: string;
  title?: string;
  display_name?: string;
  current_agent_id?: string;
  [key: string]: unknown;
}
