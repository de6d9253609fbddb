// What the sidebar shows and does, apart from drawing it.

import type { CenterPanel, CenterPanelKind, Persona } from "../core/store/records";

/** Display-only path of a project: "~/zelk/projects/<name lower-cased, spaces as hyphens>/". */
export function projectDisplayPath(name: string): string {
  return `~/zelk/projects/${name.toLowerCase().replace(/\s+/g, "-")}/`;
}

export { projectMetaLine } from "../core/store";

export interface PersonaTreeRow {
  persona: Persona;
  depth: 0 | 1;
}

/**
 * A one-level tree: each persona without reportsTo, in store order, followed by those that
 * report to its role code. A persona reporting to a code no top-level persona has is left out.
 */
export function personaTree(personas: readonly Persona[]): PersonaTreeRow[] {
  const rows: PersonaTreeRow[] = [];
  for (const lead of personas) {
    if (lead.reportsTo) continue;
    rows.push({ persona: lead, depth: 0 });
    for (const report of personas) {
      if (report.reportsTo && report.reportsTo === lead.roleCode) rows.push({ persona: report, depth: 1 });
    }
  }
  return rows;
}

/**
 * Opens a panel from the navigation. Choosing the panel already shown switches to home and,
 * on the next animation frame, back to it, so it opens afresh.
 */
export function openNavPanel(
  current: CenterPanel,
  kind: CenterPanelKind,
  setPanel: (panel: CenterPanel) => void,
  nextFrame: (fn: () => void) => void = (fn) => requestAnimationFrame(fn),
): void {
  if (current.kind === kind) {
    setPanel({ kind: "home" });
    nextFrame(() => setPanel({ kind }));
    return;
  }
  setPanel({ kind });
}

export const VERSION_LONG = "v0.2.1-b6";
export const VERSION_SHORT = "v0.2.1";
