// The dashboard's own centre panels, each loaded when first opened; home is drawn by the
// dashboard itself.

import { lazyView, type PanelTable } from "../../../core/ui";

export const DASHBOARD_PANELS: PanelTable = {
  progress: lazyView(() => import("./progress-panel"), "ProgressPanel"),
  agent: lazyView(() => import("./agent-panel"), "AgentPanel"),
  artifact: lazyView(() => import("./artifact-panel"), "ArtifactPanel"),
  "inbox-item": lazyView(() => import("./inbox-item-panel"), "InboxItemPanel"),
  memory: lazyView(() => import("./memory-panel"), "MemoryPanel"),
  orgchart: lazyView(() => import("./orgchart-panel"), "OrgChartPanel"),
  vault: lazyView(() => import("./vault-panel"), "VaultPanel"),
  help: lazyView(() => import("./help-panel"), "HelpPanel"),
  tokens: lazyView(() => import("./tokens-panel"), "TokensPanel"),
  integrations: lazyView(() => import("./integrations-panel"), "IntegrationsPanel"),
  remote: lazyView(() => import("./remote-panel"), "RemotePanel"),
};
