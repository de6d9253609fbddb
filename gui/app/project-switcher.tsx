import { ChevronDown, FolderKanban, PanelLeftClose, PanelLeftOpen, Plus } from "lucide-react";
import { useState } from "react";
import { controlRoomActions, useProject, useProjects } from "../core/store";
import { cn } from "../core/ui";
import { projectDisplayPath, projectMetaLine } from "./sidebar-values";
import { useOpenPanel } from "../core/ui/use-open-panel";

export interface ProjectSwitcherProps {
  collapsed: boolean;
  onToggleCollapsed: () => void;
  onNavigate: () => void;
}

export function ProjectSwitcher({ collapsed, onToggleCollapsed, onNavigate }: ProjectSwitcherProps) {
  const project = useProject();
  const projects = useProjects();
  const openPanel = useOpenPanel();
  const [open, setOpen] = useState(false);
  const name = project.name || "Current project";

  const list = open && (
    <ul className={cn("absolute z-30 mt-1 max-h-80 overflow-y-auto rounded-md border border-border bg-popover p-1 shadow-lg", collapsed ? "left-full ml-2 w-64" : "inset-x-2")}>
      {projects.map((p) => (
        <li key={p.id}>
          <button
            type="button"
            className={cn("w-full rounded px-2 py-1.5 text-left hover:bg-secondary", p.id === project.id && "bg-primary/10 text-primary")}
            onClick={() => {
              controlRoomActions.switchProject(p.id);
              setOpen(false);
              onNavigate();
            }}
          >
            <span className="block truncate text-xs font-medium">{p.name}</span>
            <span className="block text-[10px] text-muted-foreground">{projectMetaLine(p)}</span>
          </button>
        </li>
      ))}
      <li>
        <button
          type="button"
          className="flex w-full items-center gap-2 rounded px-2 py-1.5 text-left text-xs hover:bg-secondary"
          onClick={() => {
            openPanel({ kind: "new-project" });
            setOpen(false);
            onNavigate();
          }}
        >
          <Plus className="h-3.5 w-3.5" /> New Project
        </button>
      </li>
    </ul>
  );

  if (collapsed) {
    return (
      <div className="relative flex flex-col items-center gap-1 border-b border-border py-2">
        <button type="button" aria-label="Expand sidebar" className="rounded p-1.5 hover:bg-secondary" onClick={onToggleCollapsed}>
          <PanelLeftOpen className="h-4 w-4" />
        </button>
        <button
          type="button"
          title={`${name} project switcher`}
          aria-label={`${name} project switcher`}
          className="rounded p-1.5 hover:bg-secondary"
          onClick={() => setOpen((o) => !o)}
        >
          <FolderKanban className="h-4 w-4 text-primary" />
        </button>
        {list}
      </div>
    );
  }
  return (
    <div className="relative flex items-start gap-1 border-b border-border p-2">
      <button
        type="button"
        aria-expanded={open}
        className="min-w-0 flex-1 rounded-md px-2 py-1.5 text-left hover:bg-secondary"
        onClick={() => setOpen((o) => !o)}
      >
        <span className="flex items-center gap-1">
          <span className="truncate text-sm font-medium">{name}</span>
          <ChevronDown className={cn("h-3.5 w-3.5 shrink-0 transition-transform", open && "rotate-180")} />
        </span>
        <span className="block truncate font-mono text-[10px] text-muted-foreground">{projectDisplayPath(project.name)}</span>
        <span className="block text-[10px] text-muted-foreground">{projectMetaLine(project)}</span>
      </button>
      <button type="button" aria-label="Collapse sidebar" className="rounded p-1.5 hover:bg-secondary" onClick={onToggleCollapsed}>
        <PanelLeftClose className="h-4 w-4" />
      </button>
      {open && <div className="absolute inset-x-0 top-full">{list}</div>}
    </div>
  );
}
