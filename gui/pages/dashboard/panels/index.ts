// The dashboard's own centre panels, each loaded when first opened; home is drawn by the
// dashboard itself.

import type { PanelTable } from "../../../core/ui";

export const DASHBOARD_PANELS: PanelTable = {};
