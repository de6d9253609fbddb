// The Live and Channel pages double as the dashboard's live and channel panels.

import type { PanelTable } from "../../core/ui";

export const LIVE_PANELS: PanelTable = {};
