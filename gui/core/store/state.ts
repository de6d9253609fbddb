// The one state object of the Control Room and its starting value.

import { emptyOperatingModel, type OperatingModel } from "../operating/types";
import { defaultProject, defaultSettings, defaultTodayBrief, defaultUlvekBand } from "./defaults";
import { readOwnerAvatar } from "./owner-avatar";
import type {
  Assumption,
  AuditEntry,
  AvatarStyle,
  BenchEntry,
  CenterPanel,
  ChannelMessage,
  ControlRoomSettings,
  Decision,
  JdVersion,
  LiveAgentStatus,
  LiveMessage,
  MemoryEntry,
  Persona,
  Project,
  SessionMeta,
  Skill,
  SkillAssignment,
  Task,
  TodayBrief,
  UlvekBand,
} from "./records";

export interface ControlRoomState {
  ownerName: string;
  ownerTitle: string;
  ownerAvatarSeed: string;
  ownerAvatarStyle: AvatarStyle;
  project: Project;
  projects: Project[];
  sessionMeta: SessionMeta;
  personas: Persona[];
  bench: BenchEntry[];
  assumptions: Assumption[];
  jdHistory: Record<string, JdVersion[]>;
  skills: Skill[];
  skillAssignments: SkillAssignment[];
  memory: MemoryEntry[];
  tasks: Task[];
  decisions: Decision[];
  /** Newest first. */
  channel: ChannelMessage[];
  audit: AuditEntry[];
  ulvek: UlvekBand;
  today: TodayBrief;
  /** Oldest first. */
  liveMessages: LiveMessage[];
  liveAgentStatuses: LiveAgentStatus[];
  operating: OperatingModel;
  settings: ControlRoomSettings;
  nowMs: number;
  centerPanel: CenterPanel;
}

export function createInitialState(nowMs: number = Date.now()): ControlRoomState {
  const avatar = readOwnerAvatar();
  return {
    ownerName: "You",
    ownerTitle: "CEO",
    ownerAvatarSeed: avatar.seed,
    ownerAvatarStyle: avatar.style,
    project: defaultProject(nowMs),
    projects: [],
    sessionMeta: {},
    personas: [],
    bench: [],
    assumptions: [],
    jdHistory: {},
    skills: [],
    skillAssignments: [],
    memory: [],
    tasks: [],
    decisions: [],
    channel: [],
    audit: [],
    ulvek: defaultUlvekBand(),
    today: defaultTodayBrief(nowMs),
    liveMessages: [],
    liveAgentStatuses: [],
    operating: emptyOperatingModel(),
    settings: defaultSettings(),
    nowMs,
    centerPanel: { kind: "home" },
  };
}
