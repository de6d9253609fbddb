// The Team page doubles as the dashboard's team panel.

import { lazyView, type PanelTable } from "../../core/ui";

export const TEAM_PANELS: PanelTable = {
  team: lazyView(() => import("./team-page"), "TeamPage"),
};
