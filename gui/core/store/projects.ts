// The project list of `sessions/list`, and which session folder each project lives in.

import type { Project, SessionList } from "./records";
import { normalizeTopology } from "./normalizers";

const sessionPaths = new Map<string, string>();

export function sessionPathFor(projectId: string): string | undefined {
  return sessionPaths.get(projectId);
}

export function projectsFromSessionList(reply: SessionList | null | undefined): Project[] {
  sessionPaths.clear();
  if (!reply || !Array.isArray(reply.projects)) return [];
  const projects: Project[] = [];
  for (const entry of reply.projects) {
    if (!entry || typeof entry.id !== "string" || typeof entry.name !== "string") continue;
    projects.push({
      id: entry.id,
      name: entry.name,
      description: typeof entry.description === "string" ? entry.description : "",
      createdAt: typeof entry.createdAt === "string" ? entry.createdAt : "",
      teamSize: typeof entry.teamSize === "number" ? entry.teamSize : 0,
      topology: normalizeTopology(entry.topology),
    });
    if (typeof entry.sessionPath === "string") sessionPaths.set(entry.id, entry.sessionPath);
  }
  return projects;
}

export function currentProjectFrom(projects: Project[], reply: SessionList | null | undefined): Project | undefined {
  const path = reply?.currentPath;
  if (typeof path !== "string") return undefined;
  return projects.find((p) => sessionPaths.get(p.id) === path);
}

/** "<team size> personas · <topology with its first underscore as a space>". */
export function projectMetaLine(project: Pick<Project, "teamSize" | "topology">): string {
  return `${project.teamSize} personas · ${String(project.topology ?? "").replace("_", " ")}`;
}
