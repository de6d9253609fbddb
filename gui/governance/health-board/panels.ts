// The team health board, the dashboard's drift panel.

import { lazyView, type PanelTable } from "../../core/ui";

export const HEALTH_BOARD_PANELS: PanelTable = {
  drift: lazyView(() => import("./health-board"), "HealthBoard"),
};
