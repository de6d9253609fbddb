// Every centre panel of the dashboard by kind, joined from the folders that provide them.

import type { PanelTable } from "../core/ui";
import { AUDIT_PANELS } from "../governance/audit/panels";
import { CONSTITUTION_PANELS } from "../governance/constitution/panels";
import { HEALTH_BOARD_PANELS } from "../governance/health-board/panels";
import { SKILLS_PANELS } from "../governance/skills/panels";
import { THREADS_PANELS } from "../governance/threads/panels";
import { TRUST_CENTRE_PANELS } from "../governance/trust-centre/panels";
import { BENCH_PANELS } from "../pages/bench/panels";
import { DASHBOARD_PANELS } from "../pages/dashboard/panels";
import { LIVE_PANELS } from "../pages/live/panels";
import { NEW_PROJECT_PANELS } from "../pages/new-project/panels";
import { SETTINGS_PANELS } from "../pages/settings/panels";
import { TEAM_PANELS } from "../pages/team/panels";
import { TODAY_PANELS } from "../pages/today/panels";

export const CENTER_PANELS: PanelTable = {
  ...DASHBOARD_PANELS,
  ...TODAY_PANELS,
  ...LIVE_PANELS,
  ...TEAM_PANELS,
  ...SETTINGS_PANELS,
  ...NEW_PROJECT_PANELS,
  ...BENCH_PANELS,
  ...TRUST_CENTRE_PANELS,
  ...HEALTH_BOARD_PANELS,
  ...CONSTITUTION_PANELS,
  ...AUDIT_PANELS,
  ...THREADS_PANELS,
  ...SKILLS_PANELS,
};
