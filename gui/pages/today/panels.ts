// The Today page doubles as the dashboard's catch-up panel.

import { lazyView, type PanelTable } from "../../core/ui";

export const TODAY_PANELS: PanelTable = {
  catchup: lazyView(() => import("./today-page"), "TodayPage"),
};
