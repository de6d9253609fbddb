// The trust layer's display panels, shared by the agent panel and the trust centre.

export { SignedActionsPanel, SIGNED_LOG_LIMIT, type ScopeViolation, type SignedActionsPanelProps } from "./signed-actions-panel";
export { SwapEvidencePanel, type SwapEvidencePanelProps } from "./swap-evidence-panel";
export { DriftCausesPanel, type DriftCausesPanelProps } from "./drift-causes-panel";
export { ObservationLogPanel, type ObservationLogPanelProps } from "./observation-log-panel";
export { DriftDetectedPanel, type DriftDetectedPanelProps, type TrustFigures } from "./drift-detected-panel";
export { CATEGORY_LEGEND, ULVEK_CATEGORY_COLORS, type CategoryColors, type ObservationCategory, type ObservationInput } from "./display";
export { AuditEntryLine } from "./audit-entry-line";
