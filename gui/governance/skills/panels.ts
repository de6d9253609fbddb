// The Skills page doubles as the dashboard's skills panel.

import { lazyView, type PanelTable } from "../../core/ui";

export const SKILLS_PANELS: PanelTable = {
  skills: lazyView(() => import("./skills-page"), "SkillsPage"),
};
