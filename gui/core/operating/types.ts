import type { AcpEvent, AcpStatus, LivenessEntry, RosterEntry } from "../api/protocol";
import type {
  Assumption,
  BenchEntry,
  Decision,
  JdVersion,
  LiveMessage,
  MemoryEntry,
  Persona,
  Project,
  SessionMeta,
  Skill,
  SkillAssignment,
  Task,
  UlvekBand,
} from "../store/records";

export interface OperatingInput {
  acpStatus?: AcpStatus | null;
  project: Project;
  personas: Persona[];
  tasks: Task[];
  bench: BenchEntry[];
  assumptions: Assumption[];
  decisions: Decision[];
  memory: MemoryEntry[];
  ulvek: UlvekBand;
  sessionMeta: SessionMeta;
  skills: Skill[];
  skillAssignments: SkillAssignment[];
  jdHistory: Record<string, JdVersion[]>;
}

export interface BlockerCard {
  id: string;
  taskId?: string;
  taskSummary?: string;
  title: string;
  detail: string;
  routeLine: string;
  nextAction: string;
  blockedName: string;
  blockedAgentId?: string;
  blockedRoleCode?: string;
  ownerName: string;
  ownerAgentId?: string;
  ownerRoleCode?: string;
  coordinatorName?: string;
  coordinatorAgentId?: string;
  coordinatorRoleCode?: string;
  at?: string;
}

export type LaneTone = "critical" | "warning" | "primary" | "muted";

export interface OperatingLane {
  id: string;
  label: string;
  value: string;
  detail: string;
  evidence: string;
  tone: LaneTone;
}

export interface ContinuityEntry {
  id: string;
  label: string;
  value: string;
  detail: string;
}

export interface ContextNarrative {
  title: string;
  subtitle: string;
  domainLabel: string;
  mirelMomentum: string;
  strategicNote: string;
  continuity: ContinuityEntry[];
}

export interface OperatingModel {
  protocol: "ACP";
  updatedAt?: string;
  roster: RosterEntry[];
  liveness: LivenessEntry[];
  events: AcpEvent[];
  operatingCommunication: LiveMessage[];
  blockerCards: BlockerCard[];
  proofSignals: OperatingLane[];
  operatingLanes: OperatingLane[];
  contextNarrative: ContextNarrative;
  feed: LiveMessage[];
}

export function emptyOperatingModel(): OperatingModel {
  // The feed is the communication list under a second name: one list.
  const feed: LiveMessage[] = [];
  return {
    protocol: "ACP",
    roster: [],
    liveness: [],
    events: [],
    operatingCommunication: feed,
    blockerCards: [],
    proofSignals: [],
    operatingLanes: [],
    contextNarrative: {
      title: "Current project",
      subtitle: "Waiting for onboarding and project state.",
      domainLabel: "current project",
      mirelMomentum: "Chief of Staff role has not been seeded yet.",
      strategicNote: "Project context appears after onboarding.",
      continuity: [],
    },
    feed,
  };
}
