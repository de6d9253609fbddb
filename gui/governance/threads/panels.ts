// The agent threads page doubles as the dashboard's threads panel.

import type { PanelTable } from "../../core/ui";

export const THREADS_PANELS: PanelTable = {};
