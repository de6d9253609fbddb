// Records the offline planner and the first-work builders produce. The seed records are the
// element records of the onboarding configuration, so a plan can be sent to `onboard`,
// `project/create` or `chat-import/create` unchanged.

export type ExpertiseLevel = "beginner" | "intermediate" | "expert";

export interface Calibration {
  level: ExpertiseLevel;
  /** Integer from 0 to 100. */
  score: number;
}

/** The wizard's intents, plus "developer" for the developer track. */
export type IntentId =
  | "start"
  | "operate"
  | "software"
  | "design"
  | "content"
  | "plan"
  | "learn"
  | "productivity"
  | "evaluate"
  | "research"
  | "explore"
  | "demo"
  | "other"
  | "developer";

export type RoleCategory =
  | "Operations"
  | "Engineering"
  | "Infrastructure"
  | "Product"
  | "Strategy"
  | "Research"
  | "Analysis"
  | "Quality"
  | "Usability"
  | "Design"
  | "Finance"
  | "Data"
  | "Content"
  | "Editorial"
  | "Marketing"
  | "Legal"
  | "Education"
  | "Delivery";

/** A persona accepted for seeding. `initials` is the role code without brackets. */
export interface AcceptedPersona {
  name: string;
  title: string;
  harness: string;
  initials: string;
  role: string;
  jd: string;
  isCoS?: boolean;
}

/** A member of a planned team; `isCoS` is set on the Chief of Staff only. */
export interface PlannedAgent {
  initials: string;
  name: string;
  title: string;
  role: RoleCategory;
  /** The whole job description text. */
  jd: string;
  /** Harness display name, e.g. "Claude". */
  harness: string;
  isCoS?: boolean;
}

export interface SeedTask {
  id?: string;
  /** Role code in brackets, e.g. "[ENG]". */
  assignedTo: string;
  summary: string;
  state: string;
  eta?: string;
  startedAt?: string;
}

export interface SeedLiveMessage {
  id?: string;
  type: string;
  fromName: string;
  fromRole: string;
  fromFramework?: string;
  content: string;
  at?: string;
  agentId?: string;
}

export interface SeedDecisionAction {
  id: string;
  label: string;
  verb: string;
}

export interface SeedDecision {
  id?: string;
  from: string;
  proposal: string;
  context?: string;
  filedAt?: string;
  actions: SeedDecisionAction[];
}

export interface SetupPlan {
  source: string;
  provider: string;
  model: string;
  rationale: string;
  agents: PlannedAgent[];
  firstTasks: SeedTask[];
  liveMessages: SeedLiveMessage[];
  firstDecisions: SeedDecision[];
}

/** The live status of one agent when its first work starts. */
export interface FirstWorkStatus {
  agentId: string;
  name: string;
  role: string;
  framework: string;
  status: string;
  currentTask: string;
}

export interface FirstWork {
  tasks: SeedTask[];
  liveMessages: SeedLiveMessage[];
  liveStatuses: FirstWorkStatus[];
  decisions: SeedDecision[];
}

/** Role code of an agent: its initials in square brackets. */
export function roleCodeOf(agent: { initials: string }): string {
  return `[${agent.initials}]`;
}
