import { ChevronDown, FolderKanban, PanelLeftClose, PanelLeftOpen, Plus } from "lucide-react";
import { memo, useState } from "react";
import { controlRoomActions, useProject, useProjects } from "../core/store";
import { Button, mergeClassNames, FloatingLayer, rowKey, useMenuButton } from "../core/ui";
import { projectDisplayPath, projectMetaLine } from "./sidebar-values";
import { useOpenPanel } from "../core/ui/use-open-panel";

export interface ProjectSwitcherProps {
  collapsed: boolean;
  onToggleCollapsed: () => void;
  onNavigate: () => void;
}

/** Drawn again only when the projects or its props changed, not with the sidebar's team. */
export const ProjectSwitcher = memo(function ProjectSwitcher({ collapsed, onToggleCollapsed, onNavigate }: ProjectSwitcherProps) {
  const project = useProject();
  const projects = useProjects();
  const openPanel = useOpenPanel();
  const menu = useMenuButton();
  const { open } = menu;
  const [anchor, setAnchor] = useState<HTMLDivElement | null>(null);
  const name = project.name || "Current project";

  // The list stands in the floating layer: the sidebar around it clips what runs out of it.
  const list = open && (
    <FloatingLayer anchor={anchor} placement={collapsed ? "right-start" : "bottom-start"} gap={4} matchWidth={!collapsed}>
      <ul
        ref={menu.menuRef}
        {...menu.menuProps}
        aria-label="Projects"
        className={mergeClassNames(
          "max-h-80 overflow-y-auto rounded-md border border-border bg-popover p-1 shadow-lg",
          collapsed && "w-64",
        )}
      >
        {projects.map((p, i) => (
          <li key={rowKey(projects, i, "id")} role="none">
            <Button
              variant="ghost"
              size="bare"
              role="menuitem"
              className={mergeClassNames("w-full px-2 py-1.5 text-left", p.id === project.id && "bg-primary/10 text-primary")}
              onClick={() => {
                controlRoomActions.switchProject(p.id);
                menu.close();
                onNavigate();
              }}
            >
              <bdi className="block truncate text-xs font-medium">{p.name}</bdi>
              <span className="block text-[10px] text-muted-foreground">{projectMetaLine(p)}</span>
            </Button>
          </li>
        ))}
        <li role="none">
          <Button
            variant="ghost"
            size="row"
            role="menuitem"
            className="flex items-center gap-2"
            onClick={() => {
              openPanel({ kind: "new-project" });
              menu.close();
              onNavigate();
            }}
          >
            <Plus className="h-3.5 w-3.5" /> New Project
          </Button>
        </li>
      </ul>
    </FloatingLayer>
  );

  if (collapsed) {
    return (
      <div ref={setAnchor} className="relative flex flex-col items-center gap-1 border-b border-border py-2">
        <Button variant="ghost" size="iconLarge" aria-label="Expand sidebar" onClick={onToggleCollapsed}>
          <PanelLeftOpen className="h-4 w-4" />
        </Button>
        <Button
          variant="ghost"
          size="iconLarge"
          ref={menu.triggerRef}
          title={`${name} project switcher`}
          aria-label={`${name} project switcher`}
          {...menu.triggerProps}
        >
          <FolderKanban className="h-4 w-4 text-primary" />
        </Button>
        {list}
      </div>
    );
  }
  return (
    <div ref={setAnchor} className="relative flex items-start gap-1 border-b border-border p-2">
      <Button
        variant="ghost"
        size="bare"
        ref={menu.triggerRef}
        {...menu.triggerProps}
        className="min-w-0 flex-1 rounded-md px-2 py-1.5 text-left"
      >
        <span className="flex items-center gap-1">
          <bdi className="truncate text-sm font-medium">{name}</bdi>
          <ChevronDown className={mergeClassNames("h-3.5 w-3.5 shrink-0 transition-transform", open && "rotate-180")} />
        </span>
        <span className="block truncate font-mono text-[10px] text-muted-foreground">{projectDisplayPath(project.name)}</span>
        <span className="block text-[10px] text-muted-foreground">{projectMetaLine(project)}</span>
      </Button>
      <Button variant="ghost" size="iconLarge" aria-label="Collapse sidebar" onClick={onToggleCollapsed}>
        <PanelLeftClose className="h-4 w-4" />
      </Button>
      {list}
    </div>
  );
});
