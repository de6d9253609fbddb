// The dashboard's 30-second reads, handed to the views that read them (the dashboard's own and,
// as panel figures, the views of other folders it mounts). Its own state is apart from the
// layout's: a read that brings new figures draws again those views, not the layout given to it
// as children.

import type { ReactNode } from "react";
import { PanelFiguresContext } from "../../core/ui";
import { DashboardPolledContext } from "./dashboard-context";
import { useDashboardPolledValues } from "./use-dashboard-state";

export function DashboardPolls({ children }: { children: ReactNode }) {
  const polled = useDashboardPolledValues();
  return (
    <DashboardPolledContext.Provider value={polled}>
      <PanelFiguresContext.Provider value={polled}>{children}</PanelFiguresContext.Provider>
    </DashboardPolledContext.Provider>
  );
}
