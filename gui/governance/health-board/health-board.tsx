// The dashboard's drift panel: every teammate's health, worst first, with the meaning of the
// health bands.

import { rowKey } from "../../core/ui";
import { useMemo } from "react";
import { useOwnerAvatarStyle, usePersonas, useSettings } from "../../core/store";
import { orgHealth } from "../../core/tables/team-health";
import type { PanelViewProps } from "../../core/ui";
import { useDashboardValues } from "../../pages/dashboard/dashboard-context";
import { BoardCard } from "./board-card";
import { BoardHeader } from "./board-header";
import { sortByHealth, statusCounts } from "./board-values";
import { HealthLegend } from "./health-legend";

export function HealthBoard(_props: PanelViewProps) {
  const personas = usePersonas();
  const settings = useSettings();
  const avatarStyle = useOwnerAvatarStyle();
  const { trustProfiles, trustProfileByRoleCode, openPanel } = useDashboardValues();
  const sorted = useMemo(() => sortByHealth(personas), [personas]);
  return (
    <div className="h-full overflow-y-auto" data-testid="health-board">
      <div className="mx-auto flex max-w-5xl flex-col gap-4 p-6">
        <BoardHeader health={orgHealth(personas)} agents={personas.length} counts={statusCounts(trustProfiles)} settings={settings} />
        <div className="grid grid-cols-[repeat(auto-fill,minmax(320px,1fr))] gap-3">
          {sorted.map((persona, i, all) => (
            <BoardCard
              key={rowKey(all, i, "roleCode")}
              persona={persona}
              profile={trustProfileByRoleCode.get(persona.roleCode)}
              settings={settings}
              avatarStyle={avatarStyle}
              onOpen={() => openPanel({ kind: "agent", roleCode: persona.roleCode })}
            />
          ))}
        </div>
        <HealthLegend settings={settings} />
      </div>
    </div>
  );
}
