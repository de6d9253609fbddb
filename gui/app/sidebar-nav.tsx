// The sidebar's navigation: the pinned first group above the scrolling rest, each item a
// button that opens its centre panel, the health badge on the item that carries one.

import { Globe, Mail, MessageCircle } from "lucide-react";
import { memo } from "react";
import type { CenterPanelKind } from "../core/store/records";
import { Button, mergeClassNames, Eyebrow } from "../core/ui";
import { NAV_GROUPS, type NavGroup } from "./nav-groups";

export interface SidebarNavProps {
  collapsed: boolean;
  /** The kind of the centre panel open now: its item is marked as the current page. */
  activeKind: CenterPanelKind;
  health: number;
  badgeClass: string;
  onChoose: (kind: CenterPanelKind) => void;
}

// A group is drawn again only when what it shows changed: the team's health moves with most
// pushed updates, and only the group with the badge shows it.
const NavGroupItems = memo(function NavGroupItems({
  group,
  collapsed,
  activeKind,
  health,
  badgeClass,
  onChoose,
}: SidebarNavProps & { group: NavGroup }) {
  return (
    <div className="px-2 py-1.5">
      {group.label && !collapsed && <Eyebrow className="px-2 pb-1 pt-2">{group.label}</Eyebrow>}
      {group.items.map((item) => {
        const Icon = item.icon;
        const active = activeKind === item.kind;
        return (
          <Button
            variant="ghost"
            size="row"
            key={item.kind}
            title={collapsed ? item.label : undefined}
            aria-label={collapsed ? item.label : undefined}
            aria-current={active ? "page" : undefined}
            className={mergeClassNames(
              "relative flex items-center gap-2 rounded-md",
              active && "bg-secondary text-primary",
              collapsed && "justify-center",
            )}
            onClick={() => onChoose(item.kind)}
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
                <span className={mergeClassNames("absolute right-1 top-0.5 font-mono text-[8px] tabular-nums", badgeClass)}>{health}</span>
              ) : (
                <span className={mergeClassNames("font-mono text-[10px] tabular-nums", badgeClass)} data-testid={`badge-${item.kind}`}>
                  {health}
                </span>
              ))}
          </Button>
        );
      })}
    </div>
  );
});

const hasBadge = (group: NavGroup) => group.items.some((item) => item.healthBadge);

export function SidebarNav(props: SidebarNavProps) {
  const renderGroup = (group: NavGroup, index: number) => {
    const badge = hasBadge(group) ? { health: props.health, badgeClass: props.badgeClass } : { health: 0, badgeClass: "" };
    return <NavGroupItems key={group.label ?? `group-${index}`} group={group} {...props} {...badge} />;
  };
  const pinned = NAV_GROUPS.filter((group) => group.sticky);
  const scrolled = NAV_GROUPS.filter((group) => !group.sticky);
  // The first group stays at the top: it stands above the list's scroll area, with a
  // divider, rather than sticking over the items that scroll.
  return (
    <nav aria-label="Control Room" className="flex min-h-0 flex-1 flex-col border-t border-border">
      {pinned.length > 0 && <div className="shrink-0 border-b border-border/40">{pinned.map(renderGroup)}</div>}
      <div className="min-h-0 flex-1 overflow-y-auto">{scrolled.map(renderGroup)}</div>
    </nav>
  );
}
