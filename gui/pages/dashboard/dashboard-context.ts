// What the dashboard computes for its centre panels and the trust views, handed down once.

import { createContext, useContext, type Dispatch, type SetStateAction } from "react";
import type { BlockerCard } from "../../core/operating/types";
import type { Assumption, CenterPanel, Decision, LiveMessage, Skill } from "../../core/store/records";
import type { DriftRecords, DriftSweepEntry, ModelUsageReport } from "../../core/tables/types";
import type { Deliverable, TaskProgress, TaskRow } from "./computed";
import type { AgentTrustProfile } from "../../core/tables/trust-profiles";

/** A deliverable's sweep: scanning, then safe or flagged. */
export type SweepMark = "pending" | "safe" | "flagged";

export interface DashboardValues {
  /** Shows a centre panel (the store's `setCenterPanel`). */
  openPanel: (panel: CenterPanel) => void;
  ownerLabel: string;
  chiefOfStaffName: string;
  dashboardFeed: LiveMessage[];
  taskRows: TaskRow[];
  taskProgress: TaskProgress;
  blockerCardByTask: Map<string, BlockerCard>;
  openDecisions: Decision[];
  pendingAssumptions: Assumption[];
  agentIdByRoleCode: Record<string, string>;
  sweepEntries: DriftSweepEntry[];
  sweepByAgentId: Map<string, DriftSweepEntry>;
  driftRecordsByAgent: Record<string, DriftRecords>;
  usageReport: ModelUsageReport | null;
  trustProfiles: AgentTrustProfile[];
  trustProfileByRoleCode: Map<string, AgentTrustProfile>;
  deliverableList: Deliverable[];
  skillsOfRole: (roleCode: string) => Skill[];
  isSectionOpen: (key: string, fallback: boolean) => boolean;
  toggleSectionOpen: (key: string, fallback: boolean) => void;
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

export const DashboardContext = createContext<DashboardValues | null>(null);

export function useDashboardValues(): DashboardValues {
  const values = useContext(DashboardContext);
  if (!values) throw new Error("useDashboardValues outside the dashboard");
  return values;
}
