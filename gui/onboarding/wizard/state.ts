// The wizard's state: what the owner typed and chose, the kept plan and preview with the
// signatures they were made for, and the launch's outcome.

import type { SetupPlan } from "../../core/planning/records";

export type AvatarStyle = "pixel-art" | "toon-head";

export interface Connections {
  /** Catalogue ids, in the order they were selected. */
  frameworks: string[];
  /** Credential name to trimmed key. */
  credentials: Record<string, string>;
  connectedCount: number;
}

/** What the `wizard/preview` reply is read for. */
export interface PreviewRole {
  name: string;
  title: string;
  role: string;
  harness: string;
}

export interface PreviewLine {
  name: string;
  role: string;
  harness: string;
  text: string;
}

export interface PreviewReply {
  roles: PreviewRole[];
  liveLines: PreviewLine[];
  teaserTitle?: string;
  teaserCopy?: string;
  action?: string;
}

export interface WizardState {
  stepIndex: number;
  intent?: string;
  intentDetail: string;
  projectName: string;
  userName: string;
  userTitle: string;
  operatingStyle?: string;
  avatarSeed: string;
  avatarStyle: AvatarStyle;
  connections: Connections;
  plan?: SetupPlan;
  planSignature?: string;
  planning: boolean;
  planningError?: string;
  preview?: PreviewReply;
  previewSignature?: string;
  launchError?: string;
  launching: boolean;
  /** Set while "Draft saved" shows. */
  savedAt?: string;
  teaserWidth?: number;
  /** Counts the resets that dropped the connections, so the connections step clears too. */
  resets: number;
}

export const DEFAULT_AVATAR_SEED = "CEO-amina";

export function emptyConnections(): Connections {
  return { frameworks: [], credentials: {}, connectedCount: 0 };
}

export function initialWizardState(): WizardState {
  return {
    stepIndex: 0,
    intentDetail: "",
    projectName: "",
    userName: "",
    userTitle: "",
    avatarSeed: DEFAULT_AVATAR_SEED,
    avatarStyle: "pixel-art",
    connections: emptyConnections(),
    planning: false,
    launching: false,
    resets: 0,
  };
}
