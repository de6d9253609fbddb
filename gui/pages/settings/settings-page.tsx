// The Settings page, also the dashboard's `settings` panel: the owner, the project, the
// notification and governance switches, the harnesses with the owner's own keys.

import { useCallback, useState } from "react";
import { useLocation, useNavigate } from "react-router";
import { controlRoomActions, useProject } from "../../core/store";
import type { CenterPanelKind } from "../../core/store/records";
import { PageFrame } from "../../core/ui";
import { DataCard } from "./data-card";
import { GovernanceCard } from "./governance-card";
import { HarnessesCard } from "./harnesses-card";
import { IntegrationsCard } from "./integrations-card";
import { NotificationsCard } from "./notifications-card";
import { ProjectCard } from "./project-card";
import { useHarnessKeys } from "./use-harness-keys";
import { YouCard } from "./you-card";

/** Opens a dashboard panel; from the /settings route it goes to the dashboard first. */
function usePanelOpener(): (kind: CenterPanelKind) => void {
  const navigate = useNavigate();
  const { pathname } = useLocation();
  return useCallback(
    (kind: CenterPanelKind) => {
      controlRoomActions.setCenterPanel({ kind });
      if (pathname !== "/") navigate("/");
    },
    [navigate, pathname],
  );
}

export function SettingsPage() {
  const project = useProject();
  const [error, setError] = useState<string | null>(null);
  const keys = useHarnessKeys(setError);
  const open = usePanelOpener();
  const openBench = () => open("bench");

  return (
    <PageFrame eyebrow="// settings" title="Settings" subtitle={<bdi>{`${project.name} Configuration`}</bdi>}>
      <div className="grid gap-4 lg:grid-cols-2" data-testid="settings-page">
        <YouCard />
        <ProjectCard />
        <NotificationsCard />
        <GovernanceCard />
        <HarnessesCard keys={keys} error={error} onOpenBench={openBench} onOpenHelp={() => open("help")} />
        <IntegrationsCard />
        <DataCard onOpenBench={openBench} />
      </div>
    </PageFrame>
  );
}
