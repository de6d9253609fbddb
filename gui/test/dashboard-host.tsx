// The Control Room dashboard, hydrated from a route table, with the centre-panel table a test
// chooses: the views mounted in the dashboard's centre are tested where the owner sees them.

import { act, cleanup, render } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, vi } from "vitest";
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

export interface DashboardTests {
  /** The dashboard over `routes` with `panels`; the page and the store are put back after the test. */
  mount(routes: Record<string, RouteAnswer>, panels: PanelTable): Promise<StoreHarness>;
}

/**
 * Registers, around every test of the calling file: `loadViews` once before the first (the
 * centre views load on demand, so no test waits on the first load), warnings silenced, and
 * afterwards the page unmounted and the store put back.
 */
export function dashboardTests(loadViews: () => Promise<unknown>): DashboardTests {
  let harness: StoreHarness | undefined;
  beforeAll(async () => {
    await loadViews();
  }, 120_000);
  beforeEach(() => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
  });
  afterEach(() => {
    cleanup();
    harness?.done();
    harness = undefined;
    vi.restoreAllMocks();
  });
  return {
    mount: async (routes, panels) => (harness = await mountDashboard(routes, panels)),
  };
}
