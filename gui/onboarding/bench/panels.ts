// The bench page, a dashboard panel.

import type { PanelTable } from "../../core/ui";

export const BENCH_PANELS: PanelTable = {};
