// Pages whose own work comes later: each is a page frame with its title, so the routes work.

import { useParams } from "react-router";
import { PageFrame } from "../../core/ui";

interface PlaceholderSpec {
  eyebrow: string;
  title: string;
}

export const PLACEHOLDER_PAGES = {
  TodayPage: { eyebrow: "// today", title: "Today" },
  LivePage: { eyebrow: "// live", title: "ZELK Live" },
  ChannelPage: { eyebrow: "// channel", title: "Channel" },
  TeamPage: { eyebrow: "// team", title: "Team" },
  AgentPageRoute: { eyebrow: "// agent", title: "Agent" },
  AuditPage: { eyebrow: "// audit", title: "Audit" },
  SettingsPage: { eyebrow: "// settings", title: "Settings" },
  SkillsPage: { eyebrow: "// skills", title: "Skills" },
  ThreadsPage: { eyebrow: "// conversations", title: "Threads" },
  ConstitutionPage: { eyebrow: "// constitution", title: "Constitution" },
  AgentHealthPage: { eyebrow: "// drift", title: "Agent Health" },
  OnboardingWizard: { eyebrow: "// onboarding", title: "Set up your team" },
  AgentImportScreen: { eyebrow: "// onboarding / import", title: "Import an agent session" },
} as const satisfies Record<string, PlaceholderSpec>;

export type PlaceholderName = keyof typeof PLACEHOLDER_PAGES;

function placeholder(name: PlaceholderName) {
  const spec: PlaceholderSpec = PLACEHOLDER_PAGES[name];
  function Placeholder() {
    const { roleCode } = useParams();
    return (
      <PageFrame eyebrow={spec.eyebrow} title={spec.title} subtitle={roleCode}>
        <p className="text-sm text-muted-foreground">This page is on its way.</p>
      </PageFrame>
    );
  }
  Placeholder.displayName = name;
  return Placeholder;
}

export const TodayPage = placeholder("TodayPage");
export const LivePage = placeholder("LivePage");
export const ChannelPage = placeholder("ChannelPage");
export const TeamPage = placeholder("TeamPage");
export const AgentPageRoute = placeholder("AgentPageRoute");
export const AuditPage = placeholder("AuditPage");
export const SettingsPage = placeholder("SettingsPage");
export const SkillsPage = placeholder("SkillsPage");
export const ThreadsPage = placeholder("ThreadsPage");
export const ConstitutionPage = placeholder("ConstitutionPage");
export const AgentHealthPage = placeholder("AgentHealthPage");
export const OnboardingWizard = placeholder("OnboardingWizard");
export const AgentImportScreen = placeholder("AgentImportScreen");
