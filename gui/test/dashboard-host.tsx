// The Control Room dashboard, hydrated from a route table, with the centre-panel table a test
// chooses: the views mounted in the dashboard's centre are tested where the owner sees them.

import { act, render } from "@testing-library/react";
import { beforeAll } from "vitest";
import { hydrateControlRoom } from "../core/store";
import type { PanelTable } from "../core/ui";
import { ControlRoomDashboard } from "../pages/dashboard/control-room-dashboard";
import type { RouteAnswer } from "./fake-desktop.mjs";
import { settle, type StoreHarness } from "./store-harness";
import { storeTests } from "./store-tests";

export interface DashboardTests {
  /** The dashboard over `routes` with `panels`; the page and the store are put back after the test. */
  mount(routes: Record<string, RouteAnswer>, panels: PanelTable): Promise<StoreHarness>;
}

/**
 * Registers, around every test of the calling file: `loadViews` once before the first (the
 * centre views load on demand, so no test waits on the first load) and a clean store each
 * (`storeTests`).
 */
export function dashboardTests(loadViews: () => Promise<unknown>): DashboardTests {
  beforeAll(async () => {
    await loadViews();
  }, 120_000);
  const store = storeTests();
  return {
    mount: async (routes, panels) => {
      const harness = store.startStore(routes);
      await hydrateControlRoom();
      render(<ControlRoomDashboard panels={panels} />);
      await act(settle);
      return harness;
    },
  };
}
