// The dashboard's 30-second reads, handed to the views that read them. Its own state is apart
// from the layout's: a read that brings new figures draws again those views, not the layout
// given to it as children.

import type { ReactNode } from "react";
import { DashboardPolledContext } from "./dashboard-context";
import { useDashboardPolledValues } from "./use-dashboard-state";

export function DashboardPolls({ children }: { children: ReactNode }) {
  const polled = useDashboardPolledValues();
  return <DashboardPolledContext.Provider value={polled}>{children}</DashboardPolledContext.Provider>;
}
