// The agent threads page doubles as the dashboard's threads panel.

import { lazyView, type PanelTable } from "../../core/ui";

export const THREADS_PANELS: PanelTable = {
  threads: lazyView(() => import("./threads-page"), "ThreadsPage"),
};
