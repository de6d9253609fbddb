// The constitution page doubles as the dashboard's constitution panel.

import type { PanelTable } from "../../core/ui";

export const CONSTITUTION_PANELS: PanelTable = {};
