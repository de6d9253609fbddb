// The Control Room dashboard, hydrated from a route table, with the centre-panel table a test
// chooses: the views mounted in the dashboard's centre are tested where the owner sees them.

import { act, render } from "@testing-library/react";
import { hydrateControlRoom } from "../core/store";
import type { PanelTable } from "../core/ui";
import { ControlRoomDashboard } from "../pages/dashboard/control-room-dashboard";
import type { RouteAnswer } from "./fake-desktop.mjs";
import { settle, startStore, type StoreHarness } from "./store-harness";

export async function mountDashboard(routes: Record<string, RouteAnswer>, panels: PanelTable): Promise<StoreHarness> {
  const harness = startStore(routes);
  await hydrateControlRoom();
  render(<ControlRoomDashboard panels={panels} />);
  await act(settle);
  return harness;
}
