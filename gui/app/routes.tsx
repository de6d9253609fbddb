// The shell's route table: every page path, its page, and whether it sits in the layout.
// There is no catch-all: an unknown path renders nothing.

import type { ComponentType } from "react";
import { ControlRoomDashboard } from "../pages/dashboard/control-room-dashboard";
import {
  AgentHealthPage, AgentImportScreen, AgentPageRoute, AuditPage, ChannelPage, ConstitutionPage, LivePage,
  SettingsPage, SkillsPage, TeamPage, ThreadsPage, TodayPage,
} from "../pages/placeholders/placeholder-pages";
import { OnboardingWizard } from "../onboarding/wizard";

export interface ShellRoute {
  /** Relative path; "" is the index route. */
  path: string;
  Page: ComponentType;
  inLayout: boolean;
}

export const SHELL_ROUTES: readonly ShellRoute[] = [
  { path: "", Page: ControlRoomDashboard, inLayout: true },
  { path: "today", Page: TodayPage, inLayout: true },
  { path: "live", Page: LivePage, inLayout: true },
  { path: "channel", Page: ChannelPage, inLayout: true },
  { path: "team", Page: TeamPage, inLayout: true },
  { path: "team/:roleCode", Page: AgentPageRoute, inLayout: true },
  { path: "audit", Page: AuditPage, inLayout: true },
  { path: "settings", Page: SettingsPage, inLayout: true },
  { path: "skills", Page: SkillsPage, inLayout: true },
  { path: "conversations", Page: ThreadsPage, inLayout: true },
  { path: "constitution", Page: ConstitutionPage, inLayout: true },
  { path: "drift", Page: AgentHealthPage, inLayout: true },
  { path: "onboarding", Page: OnboardingWizard, inLayout: false },
  { path: "onboarding/import", Page: AgentImportScreen, inLayout: false },
];
