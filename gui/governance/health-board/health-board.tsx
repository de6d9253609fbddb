// The dashboard's drift panel: every teammate's health, worst first, with the meaning of the
// health bands.

import { useMemo } from "react";
import { useOwnerAvatarStyle, usePersonas, useSettings } from "../../core/store";
import { orgHealth } from "../../core/tables/team-health";
import { rowKey, usePanelFigures, usePanelHost, ViewBoundary, type PanelViewProps } from "../../core/ui";
import { BoardCard } from "./board-card";
import { BoardHeader } from "./board-header";
import { sortByHealth, statusCounts } from "./board-values";
import { HealthLegend } from "./health-legend";

export function HealthBoard(_props: PanelViewProps) {
  const personas = usePersonas();
  const settings = useSettings();
  const avatarStyle = useOwnerAvatarStyle();
  const { openPanel } = usePanelHost();
  const { trustProfiles, trustProfileByRoleCode } = usePanelFigures();
  const sorted = useMemo(() => sortByHealth(personas), [personas]);
  return (
    <div className="h-full overflow-y-auto" data-testid="health-board">
      <div className="mx-auto flex max-w-5xl flex-col gap-4 p-6">
        <ViewBoundary name="health board header">
          <BoardHeader health={orgHealth(personas)} agents={personas.length} counts={statusCounts(trustProfiles)} settings={settings} />
        </ViewBoundary>
        <div className="grid grid-cols-[repeat(auto-fill,minmax(320px,1fr))] gap-3">
          {sorted.map((persona, i, all) => (
            <ViewBoundary key={rowKey(all, i, "roleCode")} name={`health board card ${persona.roleCode}`}>
              <BoardCard
                persona={persona}
                profile={trustProfileByRoleCode.get(persona.roleCode)}
                settings={settings}
                avatarStyle={avatarStyle}
                onOpen={() => openPanel({ kind: "agent", roleCode: persona.roleCode })}
              />
            </ViewBoundary>
          ))}
        </div>
        <ViewBoundary name="health board legend">
          <HealthLegend settings={settings} />
        </ViewBoundary>
      </div>
    </div>
  );
}
