// The trust layer's display panels, shared by the agent panel and the trust centre.

export { SignedActionsPanel, SIGNED_LOG_LIMIT, type ScopeViolation, type SignedActionsPanelProps } from "../../governance/trust-centre/signed-actions-panel";
export { SwapEvidencePanel, type SwapEvidencePanelProps } from "../../governance/trust-centre/swap-evidence-panel";
export { DriftCausesPanel, type DriftCausesPanelProps } from "../../governance/trust-centre/drift-causes-panel";
export { ObservationLogPanel, type ObservationLogPanelProps } from "../../governance/trust-centre/observation-log-panel";
export { DriftDetectedPanel, type DriftDetectedPanelProps, type TrustFigures } from "../../pages/dashboard/panels/agent/drift-detected-panel";
export { CATEGORY_LEGEND, ULVEK_CATEGORY_COLORS, type CategoryColors, type ObservationCategory, type ObservationInput } from "./display";
export { AuditEntryLine } from "../../governance/trust-centre/audit-entry-line";
