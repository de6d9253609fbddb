// The centre column's one view at a time, chosen by the store's centre panel. Kinds whose
// views are not built yet fall back to home, as any unknown kind does.

import type { ReactNode } from "react";
import type { CenterPanel as Panel, CenterPanelKind, Persona } from "../../core/store/records";

export type PanelRenderer = (panel: Panel) => ReactNode;

/** Views by kind; a kind missing here shows home. */
export type PanelTable = Partial<Record<CenterPanelKind, PanelRenderer>>;

export interface CenterPanelProps {
  panel: Panel;
  personas: readonly Persona[];
  table: PanelTable;
  home: () => ReactNode;
}

export function CenterPanelView({ panel, personas, table, home }: CenterPanelProps) {
  if (panel.kind === "agent" && !personas.some((p) => p.roleCode === panel.roleCode)) return null;
  const render = Object.hasOwn(table, panel.kind) ? table[panel.kind] : undefined;
  return <>{render ? render(panel) : home()}</>;
}
