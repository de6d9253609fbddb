// The New Project form, a dashboard panel.

import type { PanelTable } from "../../core/ui";

export const NEW_PROJECT_PANELS: PanelTable = {};
