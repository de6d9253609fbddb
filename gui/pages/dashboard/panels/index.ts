// The dashboard's own centre panels, each loaded when first opened; home is drawn by the
// dashboard itself.

import { lazyView, type PanelTable } from "../../../core/ui";

export const DASHBOARD_PANELS: PanelTable = {
  progress: lazyView(() => import("./progress-panel"), "ProgressPanel"),
  agent: lazyView(() => import("./agent-panel"), "AgentPanel"),
};
