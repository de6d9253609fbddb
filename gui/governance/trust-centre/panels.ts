// The trust centre, the dashboard's ulvek panel.

import type { PanelTable } from "../../core/ui";

export const TRUST_CENTRE_PANELS: PanelTable = {};
