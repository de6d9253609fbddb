// Hands the dashboard's values down: to its own panels whole, and to the views of other
// folders it mounts as their panel host.

import type { ReactNode } from "react";
import { PanelHostContext } from "../../core/ui";
import { DashboardContext, type DashboardValues } from "./dashboard-context";

export function DashboardProvider({ values, children }: { values: DashboardValues; children: ReactNode }) {
  return (
    <DashboardContext.Provider value={values}>
      <PanelHostContext.Provider value={values}>{children}</PanelHostContext.Provider>
    </DashboardContext.Provider>
  );
}
