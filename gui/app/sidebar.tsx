// The left column: project switcher, the team as a tree, the navigation and the version.

import { Globe, Mail, MessageCircle } from "lucide-react";
import { useState } from "react";
import {
  useCenterPanel, useOwnerAvatarSeed, useOwnerAvatarStyle, useOwnerName, useOwnerTitle, usePersonas,
} from "../core/store";
import type { CenterPanelKind } from "../core/store/records";
import { Avatar, clamp, cn, DragHandle, Eyebrow } from "../core/ui";
import { HEALTH_TEXT_CLASS, orgHealth, sidebarHealthTone } from "./health-values";
import { NAV_GROUPS, type NavGroup } from "./nav-groups";
import { PersonaRow } from "./persona-row";
import { ProjectSwitcher } from "./project-switcher";
import { openNavPanel, personaTree, VERSION_LONG, VERSION_SHORT } from "./sidebar-values";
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
  const ownerAvatar = (
    <Avatar seed={ownerSeed || ownerName} style={ownerStyle} className="h-6 w-6 bg-secondary" />
  );

  const choose = (kind: CenterPanelKind) => {
    openNavPanel(centerPanel, kind, openPanel);
    onNavigate();
  };

  const renderGroup = (group: NavGroup, index: number) => (
    <div key={group.label ?? `group-${index}`} className="px-2 py-1.5">
      {group.label && !collapsed && (
        <Eyebrow className="px-2 pb-1 pt-2">{group.label}</Eyebrow>
      )}
      {group.items.map((item) => {
        const Icon = item.icon;
        const active = centerPanel.kind === item.kind;
        return (
          <button
            key={item.kind}
            type="button"
            title={collapsed ? item.label : undefined}
            aria-label={collapsed ? item.label : undefined}
            aria-current={active ? "page" : undefined}
            className={cn(
              "relative flex w-full items-center gap-2 rounded-md px-2 py-1.5 text-left text-xs hover:bg-secondary",
              active && "bg-secondary text-primary",
              collapsed && "justify-center",
            )}
            onClick={() => choose(item.kind)}
          >
            <Icon className="h-4 w-4 shrink-0" aria-hidden="true" />
            {!collapsed && (
              <span className="min-w-0 flex-1">
                <span className="flex items-center gap-1">
                  {item.label}
                  {item.extraIcons && (
                    <span className="ml-1 flex gap-0.5 text-muted-foreground" aria-hidden="true">
                      <MessageCircle className="h-2.5 w-2.5" />
                      <Mail className="h-2.5 w-2.5" />
                      <Globe className="h-2.5 w-2.5" />
                    </span>
                  )}
                </span>
                {item.subtitle && <span className="block truncate text-[10px] text-muted-foreground">{item.subtitle}</span>}
              </span>
            )}
            {item.healthBadge &&
              (collapsed ? (
                <span className={cn("absolute right-1 top-0.5 font-mono text-[8px] tabular-nums", badgeClass)}>{health}</span>
              ) : (
                <span className={cn("font-mono text-[10px] tabular-nums", badgeClass)} data-testid={`badge-${item.kind}`}>
                  {health}
                </span>
              ))}
          </button>
        );
      })}
    </div>
  );
  const pinned = NAV_GROUPS.filter((group) => group.sticky);
  const scrolled = NAV_GROUPS.filter((group) => !group.sticky);

  return (
    <aside
      aria-label="Sidebar"
      className="flex h-full flex-col border-r border-sidebar-border bg-sidebar text-sidebar-foreground md:w-[var(--sidebar-w)]"
      style={{ "--sidebar-w": `${collapsed ? COLLAPSED_WIDTH : width}px` } as React.CSSProperties}
    >
      <ProjectSwitcher collapsed={collapsed} onToggleCollapsed={onToggleCollapsed} onNavigate={onNavigate} />

      {/* The team's header stands above its own scroll area (nothing scrolls under it), and the
          block gives way to the navigation in a short window: at most 30% of the column. */}
      <section
        aria-label="Team"
        className="flex min-h-0 shrink-0 flex-col"
        style={collapsed ? { maxHeight: TEAM_HEIGHT.collapsedMax } : { height: teamHeight, maxHeight: TEAM_HEIGHT.shareOfColumn }}
      >
        <div className="flex shrink-0 items-center gap-2 border-b border-border/40 bg-sidebar px-3 py-2">
          {collapsed ? (
            <span className="mx-auto" title={`${ownerName} · ${title}`}>
              {ownerAvatar}
            </span>
          ) : (
            <>
              <Eyebrow as="span">Team</Eyebrow>
              <span className="ml-auto flex min-w-0 items-center gap-2">
                {ownerAvatar}
                <span className="min-w-0">
                  <bdi className="block truncate text-xs">{ownerName}</bdi>
                  <bdi className="block truncate text-[10px] text-muted-foreground">{title}</bdi>
                </span>
              </span>
            </>
          )}
        </div>
        <div className={cn("flex min-h-0 flex-1 flex-col gap-0.5 overflow-y-auto py-1", collapsed ? "px-1" : "px-2")}>
          {personaTree(personas).map(({ persona, depth }, i) => (
            <PersonaRow
              key={`${i}:${persona.roleCode}`}
              persona={persona}
              depth={depth}
              collapsed={collapsed}
              avatarStyle={ownerStyle}
              active={centerPanel.kind === "agent" && centerPanel.roleCode === persona.roleCode}
              onSelect={() => {
                openPanel({ kind: "agent", roleCode: persona.roleCode });
                onNavigate();
              }}
            />
          ))}
        </div>
      </section>
      {!collapsed && (
        <DragHandle
          orientation="horizontal"
          label="Resize team list"
          onStart={() => {
            const start = teamHeight;
            return (_dx, dy) => setTeamHeight(clamp(start + dy, TEAM_HEIGHT.min, TEAM_HEIGHT.max));
          }}
        />
      )}

      {/* The first group stays at the top: it stands above the list's scroll area, with a
          divider, rather than sticking over the items that scroll. */}
      <nav aria-label="Control Room" className="flex min-h-0 flex-1 flex-col border-t border-border">
        {pinned.length > 0 && <div className="shrink-0 border-b border-border/40">{pinned.map(renderGroup)}</div>}
        <div className="min-h-0 flex-1 overflow-y-auto">{scrolled.map(renderGroup)}</div>
      </nav>

      <div className="border-t border-border px-3 py-2 font-mono text-[10px] text-muted-foreground">
        {collapsed ? VERSION_SHORT : VERSION_LONG}
      </div>
    </aside>
  );
}

