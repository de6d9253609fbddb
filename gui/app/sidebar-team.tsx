// The sidebar's team block: its header (the owner's avatar, name and title) above the team as
// a tree, in its own scroll area (a big team's rows drawn as they come into view).

import { useMemo, type CSSProperties } from "react";
import type { CenterPanel, Persona } from "../core/store/records";
import { Avatar, mergeClassNames, Eyebrow, RowsInView } from "../core/ui";
import { PersonaRow } from "./persona-row";
import { personaTree } from "./sidebar-values";

/** A member's row with the gap after it, in px (a big team is drawn as its rows come into view). */
const ROW_PITCH = 45;
const COLLAPSED_ROW_PITCH = 34;

export interface SidebarTeamProps {
  collapsed: boolean;
  /** The block's height and cap, as the sidebar sizes it. */
  style: CSSProperties;
  personas: readonly Persona[];
  centerPanel: CenterPanel;
  owner: { name: string; title: string; avatarSeed: string; avatarStyle: string };
  onSelect: (roleCode: string) => void;
}

export function SidebarTeam({ collapsed, style, personas, centerPanel, owner, onSelect }: SidebarTeamProps) {
  const rows = useMemo(() => personaTree(personas), [personas]);
  const ownerAvatar = <Avatar seed={owner.avatarSeed || owner.name} style={owner.avatarStyle} className="h-6 w-6 bg-secondary" />;
  // The team's header stands above its own scroll area (nothing scrolls under it), and the
  // block gives way to the navigation in a short window: at most 30% of the column.
  return (
    <section aria-label="Team" className="flex min-h-0 shrink-0 flex-col" style={style}>
      <div className="flex shrink-0 items-center gap-2 border-b border-border/40 bg-sidebar px-3 py-2">
        {collapsed ? (
          <span className="mx-auto" title={`${owner.name} · ${owner.title}`}>
            {ownerAvatar}
          </span>
        ) : (
          <>
            <Eyebrow as="span">Team</Eyebrow>
            <span className="ml-auto flex min-w-0 items-center gap-2">
              {ownerAvatar}
              <span className="min-w-0">
                <bdi className="block truncate text-xs">{owner.name}</bdi>
                <bdi className="block truncate text-[10px] text-muted-foreground">{owner.title}</bdi>
              </span>
            </span>
          </>
        )}
      </div>
      <RowsInView
        className={mergeClassNames("flex min-h-0 flex-1 flex-col gap-0.5 overflow-y-auto py-1", collapsed ? "px-1" : "px-2")}
        count={rows.length}
        estimatedPitch={collapsed ? COLLAPSED_ROW_PITCH : ROW_PITCH}
        row={(i) => {
          const { persona, depth } = rows[i];
          return (
            <PersonaRow
              key={`${i}:${persona.roleCode}`}
              persona={persona}
              depth={depth}
              collapsed={collapsed}
              avatarStyle={owner.avatarStyle}
              active={centerPanel.kind === "agent" && centerPanel.roleCode === persona.roleCode}
              onSelect={onSelect}
            />
          );
        }}
      />
    </section>
  );
}
