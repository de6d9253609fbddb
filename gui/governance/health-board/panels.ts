// The team health board, the dashboard's drift panel.

import type { PanelTable } from "../../core/ui";

export const HEALTH_BOARD_PANELS: PanelTable = {};
