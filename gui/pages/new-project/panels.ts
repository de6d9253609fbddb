// The New Project form, a dashboard panel.

import { lazyView, type PanelTable } from "../../core/ui";

export const NEW_PROJECT_PANELS: PanelTable = {
  "new-project": lazyView(() => import("./new-project-form"), "NewProjectForm"),
};
