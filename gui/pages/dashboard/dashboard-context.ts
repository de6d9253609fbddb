// What the dashboard computes for its centre panels, handed down once. The views of other
// folders it mounts read the part they need through the panel host (core/ui/panel-host.ts),
// which these values fill.
// The figures of the dashboard's 30-second reads, and what is built from them, come apart
// from the rest: a read that brings new figures draws again only the views that read them.

import { createContext, useContext, type Dispatch, type SetStateAction } from "react";
import type { BlockerCard } from "../../core/operating/types";
import type { Assumption, Decision, LiveMessage, Persona, Skill, Task, TaskReceipt } from "../../core/store/records";
import type { ArtifactKind } from "../../core/tables/feeds";
import type { DriftSweepEntry, ModelUsageReport } from "../../core/tables/types";
import type { PanelFigures, PanelHost } from "../../core/ui/panel-host";

export interface TaskRow {
  task: Task;
  index: number;
  /** The row's key: unique in the list, though task ids may repeat. */
  key: string;
  persona?: Persona;
}

export interface ProgressRow extends TaskRow {
  displayState: string;
}

export interface TaskProgress {
  rows: ProgressRow[];
  done: ProgressRow[];
  active: ProgressRow[];
  blockedRows: ProgressRow[];
  outstanding: ProgressRow[];
  queued: ProgressRow[];
  total: number;
  percent: number;
}

export interface Deliverable {
  name: string;
  by: string;
  code: string;
  time: string;
  kind: ArtifactKind;
  taskId: string;
  path: string;
  receipt?: TaskReceipt;
  source: "live";
}

/** A deliverable's sweep: scanning, then safe or flagged. */
export type SweepMark = "pending" | "safe" | "flagged";

export interface DashboardValues extends PanelHost {
  ownerLabel: string;
  chiefOfStaffName: string;
  dashboardFeed: LiveMessage[];
  taskRows: TaskRow[];
  taskProgress: TaskProgress;
  blockerCardByTask: Map<string, BlockerCard>;
  openDecisions: Decision[];
  pendingAssumptions: Assumption[];
  deliverableList: Deliverable[];
  skillsOfRole: (roleCode: string) => Skill[];
  /** Agent panel sections by "<roleCode>:<section>". */
  agentSections: Record<string, boolean>;
  setAgentSections: Dispatch<SetStateAction<Record<string, boolean>>>;
  /** Artifact path → its text, read once per page load. */
  artifactContentCache: Record<string, string>;
  setArtifactContentCache: Dispatch<SetStateAction<Record<string, string>>>;
  /** The role code the artifact viewer returns to. */
  artifactReturnRole: string | null;
  setArtifactReturnRole: Dispatch<SetStateAction<string | null>>;
  /** The agent panel's behavioural sweep marks by deliverable name. */
  sweepFlags: Record<string, SweepMark>;
  setSweepFlags: Dispatch<SetStateAction<Record<string, SweepMark>>>;
  expandedDeliverable: string | null;
  setExpandedDeliverable: Dispatch<SetStateAction<string | null>>;
  deliverableComment: string;
  setDeliverableComment: Dispatch<SetStateAction<string>>;
}

/** The dashboard's 30-second reads (drift, receipts, model usage) and the trust profiles built from them. */
export interface DashboardPolled extends PanelFigures {
  sweepEntries: DriftSweepEntry[];
  usageReport: ModelUsageReport | null;
}

export const DashboardContext = createContext<DashboardValues | null>(null);
export const DashboardPolledContext = createContext<DashboardPolled | null>(null);

export function useDashboardValues(): DashboardValues {
  const values = useContext(DashboardContext);
  if (!values) throw new Error("useDashboardValues outside the dashboard");
  return values;
}

export function useDashboardPolled(): DashboardPolled {
  const polled = useContext(DashboardPolledContext);
  if (!polled) throw new Error("useDashboardPolled outside the dashboard");
  return polled;
}
