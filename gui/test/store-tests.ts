// A clean store for each test of a file that renders: warnings silenced while it runs, and
// afterwards the page unmounted, the clock real again and the store started through
// `startStore` put back.

import { cleanup } from "@testing-library/react";
import { afterEach, beforeEach, vi } from "vitest";
import type { RouteAnswer } from "./fake-desktop.mjs";
import { startStore, type StoreHarness } from "./store-harness";

export interface StoreTests {
  /** A clean store over `routes`, finished after the test. */
  startStore(routes?: Record<string, RouteAnswer>): StoreHarness;
}

/** Registers the set-up and the clean-up around every test of the calling file. */
export function storeTests(): StoreTests {
  let harness: StoreHarness | undefined;
  beforeEach(() => {
    vi.spyOn(console, "warn").mockImplementation(() => {});
  });
  afterEach(() => {
    cleanup();
    vi.useRealTimers();
    harness?.done();
    harness = undefined;
  });
  return {
    startStore: (routes) => (harness = startStore(routes)),
  };
}
