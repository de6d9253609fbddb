// The shell's route table: every page path, its page, and whether it sits in the layout.
// There is no catch-all: an unknown path renders nothing. The Control Room's index page is
// part of the first load; every other page loads when it is first opened or, at the latest,
// in the background after the first frame (`preloadShellViews`).

import type { ComponentType } from "react";
import { lazyView, preloadViews } from "../core/ui";
import { ControlRoomDashboard } from "../pages/dashboard/control-room-dashboard";
import { CENTER_PANELS } from "./center-panels";

export interface ShellRoute {
  /** Relative path; "" is the index route. */
  path: string;
  Page: ComponentType;
  inLayout: boolean;
}

function ControlRoom() {
  return <ControlRoomDashboard panels={CENTER_PANELS} />;
}

export const SHELL_ROUTES: readonly ShellRoute[] = [
  { path: "", Page: ControlRoom, inLayout: true },
  { path: "today", Page: lazyView(() => import("../pages/today"), "TodayPage"), inLayout: true },
  { path: "live", Page: lazyView(() => import("../pages/live"), "LivePage"), inLayout: true },
  { path: "channel", Page: lazyView(() => import("../pages/live"), "ChannelPage"), inLayout: true },
  { path: "team", Page: lazyView(() => import("../pages/team"), "TeamPage"), inLayout: true },
  { path: "team/:roleCode", Page: lazyView(() => import("../pages/agent"), "AgentPageRoute"), inLayout: true },
  { path: "audit", Page: lazyView(() => import("../governance/audit"), "AuditPage"), inLayout: true },
  { path: "settings", Page: lazyView(() => import("../pages/settings"), "SettingsPage"), inLayout: true },
  { path: "skills", Page: lazyView(() => import("../governance/skills"), "SkillsPage"), inLayout: true },
  { path: "conversations", Page: lazyView(() => import("../governance/threads"), "ThreadsPage"), inLayout: true },
  { path: "constitution", Page: lazyView(() => import("../governance/constitution"), "ConstitutionPage"), inLayout: true },
  { path: "drift", Page: lazyView(() => import("../governance/agent-health"), "AgentHealthPage"), inLayout: true },
  { path: "onboarding", Page: lazyView(() => import("../onboarding/wizard"), "OnboardingWizard"), inLayout: false },
  { path: "onboarding/import", Page: lazyView(() => import("../onboarding/import"), "AgentImportScreen"), inLayout: false },
];

/**
 * Fetches the code of every page and centre panel in the background, the routed pages first:
 * a page opened later (or by address, while the first state loads) then shows at once.
 */
export function preloadShellViews(): Promise<void> {
  return preloadViews([...SHELL_ROUTES.map((route) => route.Page), ...Object.values(CENTER_PANELS)]);
}
