// The centre column's one view at a time, chosen by the store's centre panel. A kind without
// a view in the table shows home, as any unknown kind does; views arrive as their own chunks.

import { Suspense, type ComponentType } from "react";
import type { CenterPanel as Panel, Persona } from "../../core/store/records";
import { ViewBoundary, type PanelTable } from "../../core/ui";

export interface CenterPanelProps {
  panel: Panel;
  personas: readonly Persona[];
  table: PanelTable;
  Home: ComponentType;
}

export function CenterPanelView({ panel, personas, table, Home }: CenterPanelProps) {
  if (panel.kind === "agent" && !personas.some((p) => p.roleCode === panel.roleCode)) return null;
  const View = Object.hasOwn(table, panel.kind) ? table[panel.kind] : undefined;
  // Keyed by the panel itself: opening any panel, even the same kind again, draws it afresh.
  return (
    <ViewBoundary name={`centre panel ${View ? panel.kind : "home"}`} resetKeys={[panel]}>
      {View ? (
        <Suspense fallback={<p className="p-6 text-xs text-muted-foreground">Loading…</p>}>
          <View panel={panel} />
        </Suspense>
      ) : (
        <Home />
      )}
    </ViewBoundary>
  );
}
