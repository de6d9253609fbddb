// The one state object of the Control Room and its starting value.

import { emptyOperatingModel, type OperatingInput, type OperatingModel } from "../operating/types";
import { defaultProject, defaultSettings, defaultTodayBrief, defaultUlvekBand } from "./defaults";
import { readOwnerAvatar } from "./owner-avatar";
import type {
  AuditEntry,
  AvatarStyle,
  CenterPanel,
  ChannelMessage,
  ControlRoomSettings,
  LiveAgentStatus,
  LiveMessage,
  Project,
  TodayBrief,
} from "./records";

/** The state holds everything the operating model is built from (its protocol status aside, read afresh each time). */
export interface ControlRoomState extends Omit<OperatingInput, "acpStatus"> {
  ownerName: string;
  ownerTitle: string;
  ownerAvatarSeed: string;
  ownerAvatarStyle: AvatarStyle;
  projects: Project[];
  /** Newest first. */
  channel: ChannelMessage[];
  audit: AuditEntry[];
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
