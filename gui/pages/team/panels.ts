// The Team page doubles as the dashboard's team panel.

import type { PanelTable } from "../../core/ui";

export const TEAM_PANELS: PanelTable = {};
