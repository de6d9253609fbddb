// The Skills page doubles as the dashboard's skills panel.

import type { PanelTable } from "../../core/ui";

export const SKILLS_PANELS: PanelTable = {};
