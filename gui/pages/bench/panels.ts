// The bench page, a dashboard panel.

import { lazyView, type PanelTable } from "../../core/ui";

export const BENCH_PANELS: PanelTable = {
  bench: lazyView(() => import("./bench-page"), "BenchPage"),
};
