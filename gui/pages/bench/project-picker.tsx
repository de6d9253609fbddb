import { projectMetaLine, useProject, useProjects } from "../../core/store";
import { Button, mergeClassNames, rowKey } from "../../core/ui";

/** Every project, the current one marked; picking one hands its id back. */
export function ProjectPicker({ onPick }: { onPick(projectId: string): void }) {
  const projects = useProjects();
  const current = useProject();
  return (
    <ul
      aria-label="Projects"
      className="absolute left-0 top-full z-20 mt-1 w-72 max-w-[calc(100vw-3rem)] rounded-md border border-border bg-popover p-1 shadow-lg"
    >
      {projects.map((p, i) => (
        <li key={rowKey(projects, i, "id")}>
          <Button
            variant="ghost"
            size="bare"
            className={mergeClassNames("w-full px-2 py-1.5 text-left", p.id === current.id && "bg-primary/10")}
            onClick={() => onPick(p.id)}
          >
            <span className="flex items-baseline justify-between gap-2">
              <span className="truncate text-xs font-medium">
                <bdi>{p.name}</bdi>
              </span>
              {p.id === current.id && <span className="shrink-0 font-mono text-[9px] uppercase text-primary">current</span>}
            </span>
            <span className="block text-[10px] text-muted-foreground">{projectMetaLine(p)}</span>
          </Button>
        </li>
      ))}
    </ul>
  );
}
