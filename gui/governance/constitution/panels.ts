// The constitution page doubles as the dashboard's constitution panel.

import { lazyView, type PanelTable } from "../../core/ui";

export const CONSTITUTION_PANELS: PanelTable = {
  constitution: lazyView(() => import("./constitution-page"), "ConstitutionPage"),
};
