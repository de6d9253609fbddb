// The Settings page doubles as the dashboard's settings panel.

import type { PanelTable } from "../../core/ui";

export const SETTINGS_PANELS: PanelTable = {};
