// The Audit page doubles as the dashboard's audit panel.

import type { PanelTable } from "../../core/ui";

export const AUDIT_PANELS: PanelTable = {};
