// A clean store per test: fresh state, fixed clock, captured warnings, no live stream.

import { vi } from "vitest";
import { resetDaemonReachability } from "../core/api/daemon-reachability";
import { resetLiveStream } from "../core/live/live-stream";
import { resetBoot } from "../core/store/boot";
import { storeEnv } from "../core/store/environment";
import { resetNaturalization } from "../core/store/naturalize";
import { clearRoleSlugCache } from "../core/store/role-slugs";
import { createInitialState } from "../core/store/state";
import { resetStore } from "../core/store/store";
import { installMockBridge, type MockBridge, type RouteAnswer } from "./fake-desktop.mjs";

export const FIXED_NOW = Date.parse("2026-02-01T10:00:00Z");

export interface StoreHarness {
  bridge: MockBridge;
  warnings: string[];
  reload: ReturnType<typeof vi.fn>;
  done(): void;
}

export function startStore(routes: Record<string, RouteAnswer> = {}): StoreHarness {
  const original = { ...storeEnv };
  const warnings: string[] = [];
  const reload = vi.fn();
  storeEnv.now = () => FIXED_NOW;
  storeEnv.warn = (message) => warnings.push(message);
  storeEnv.reload = reload;
  resetStore(createInitialState(FIXED_NOW));
  clearRoleSlugCache();
  resetNaturalization();
  resetBoot();
  resetLiveStream();
  resetDaemonReachability();
  const bridge = installMockBridge(routes);
  return {
    bridge,
    warnings,
    reload,
    done: () => {
      resetBoot();
      resetLiveStream();
      resetDaemonReachability();
      bridge.restore();
      Object.assign(storeEnv, original);
    },
  };
}

/** Let every pending promise chain run. */
export async function settle(): Promise<void> {
  for (let i = 0; i < 20; i++) await new Promise((r) => setTimeout(r, 0));
}
