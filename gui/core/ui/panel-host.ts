// What the dashboard hands the views it mounts as centre panels: opening another panel, the
// open state of their folding sections, and the figures of its 30-second reads. A view from
// another folder reads them here and needs nothing of the dashboard itself.

import { createContext, useContext } from "react";
import type { CenterPanel } from "../store/records";
import type { AgentTrustProfile } from "../tables/trust-profiles";
import type { DriftRecords, DriftSweepEntry } from "../tables/types";

export interface PanelHost {
  /** Shows a centre panel (the store's `setCenterPanel`). */
  openPanel: (panel: CenterPanel) => void;
  isSectionOpen: (key: string, fallback: boolean) => boolean;
  toggleSectionOpen: (key: string, fallback: boolean) => void;
}

/** The dashboard's 30-second reads (drift, receipts) and the trust profiles built from them. */
export interface PanelFigures {
  agentIdByRoleCode: Record<string, string>;
  sweepByAgentId: Map<string, DriftSweepEntry>;
  driftRecordsByAgent: Record<string, DriftRecords>;
  trustProfiles: AgentTrustProfile[];
  trustProfileByRoleCode: Map<string, AgentTrustProfile>;
}

export const PanelHostContext = createContext<PanelHost | null>(null);
export const PanelFiguresContext = createContext<PanelFigures | null>(null);

export function usePanelHost(): PanelHost {
  const host = useContext(PanelHostContext);
  if (!host) throw new Error("usePanelHost outside the dashboard");
  return host;
}

export function usePanelFigures(): PanelFigures {
  const figures = useContext(PanelFiguresContext);
  if (!figures) throw new Error("usePanelFigures outside the dashboard");
  return figures;
}
