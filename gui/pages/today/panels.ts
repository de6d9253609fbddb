// The Today page doubles as the dashboard's catch-up panel.

import type { PanelTable } from "../../core/ui";

export const TODAY_PANELS: PanelTable = {};
