// The left column: project switcher, the team as a tree, the navigation and the version.

import { useCallback, useState } from "react";
import { useCenterPanel, useOwnerAvatarSeed, useOwnerAvatarStyle, useOwnerName, useOwnerTitle, usePersonas } from "../core/store";
import type { CenterPanelKind } from "../core/store/records";
import { DragHandle, sizeHandle } from "../core/ui";
import { HEALTH_TEXT_CLASS, orgHealth, sidebarHealthTone } from "./health-values";
import { ProjectSwitcher } from "./project-switcher";
import { SidebarNav } from "./sidebar-nav";
import { SidebarTeam } from "./sidebar-team";
import { openNavPanel, VERSION_LONG, VERSION_SHORT } from "./sidebar-values";
import { useOpenPanel } from "../core/ui/use-open-panel";

export const TEAM_HEIGHT = { initial: 220, min: 80, max: 400, collapsedMax: 260, shareOfColumn: "30%" } as const;
export const COLLAPSED_WIDTH = 72;

export interface SidebarProps {
  width?: number;
  collapsed: boolean;
  onToggleCollapsed: () => void;
  onNavigate: () => void;
}

export function Sidebar({ width = 260, collapsed, onToggleCollapsed, onNavigate }: SidebarProps) {
  const personas = usePersonas();
  const centerPanel = useCenterPanel();
  const ownerName = useOwnerName();
  const ownerTitle = useOwnerTitle();
  const ownerSeed = useOwnerAvatarSeed();
  const ownerStyle = useOwnerAvatarStyle();
  const openPanel = useOpenPanel();
  const [teamHeight, setTeamHeight] = useState<number>(TEAM_HEIGHT.initial);

  const health = orgHealth(personas);
  const badgeClass = HEALTH_TEXT_CLASS[sidebarHealthTone(health)];
  const title = ownerTitle.trim() || "CEO";

  // One function for every member's row, so that a row whose member did not change is not drawn again.
  const selectMember = useCallback(
    (roleCode: string) => {
      openPanel({ kind: "agent", roleCode });
      onNavigate();
    },
    [openPanel, onNavigate],
  );

  // One function across updates, so that the navigation is not drawn again for a pushed update.
  const choose = useCallback(
    (kind: CenterPanelKind) => {
      openNavPanel(centerPanel, kind, openPanel);
      onNavigate();
    },
    [centerPanel, openPanel, onNavigate],
  );

  return (
    <aside
      aria-label="Sidebar"
      className="flex h-full flex-col border-r border-sidebar-border bg-sidebar text-sidebar-foreground md:w-[var(--sidebar-w)]"
      style={{ "--sidebar-w": `${collapsed ? COLLAPSED_WIDTH : width}px` } as React.CSSProperties}
    >
      <ProjectSwitcher collapsed={collapsed} onToggleCollapsed={onToggleCollapsed} onNavigate={onNavigate} />
      <SidebarTeam
        collapsed={collapsed}
        style={collapsed ? { maxHeight: TEAM_HEIGHT.collapsedMax } : { height: teamHeight, maxHeight: TEAM_HEIGHT.shareOfColumn }}
        personas={personas}
        centerPanel={centerPanel}
        owner={{ name: ownerName, title, avatarSeed: ownerSeed, avatarStyle: ownerStyle }}
        onSelect={selectMember}
      />
      {!collapsed && (
        <DragHandle orientation="horizontal" label="Resize team list" {...sizeHandle(teamHeight, TEAM_HEIGHT, setTeamHeight, "down")} />
      )}
      <SidebarNav collapsed={collapsed} activeKind={centerPanel.kind} health={health} badgeClass={badgeClass} onChoose={choose} />

      <div className="border-t border-border px-3 py-2 font-mono text-[10px] text-muted-foreground">
        {collapsed ? VERSION_SHORT : VERSION_LONG}
      </div>
    </aside>
  );
}
