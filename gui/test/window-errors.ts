// What a rendered window throws or logs as an error while a test runs, for tests that expect
// none: each test starts with an empty list, uncaught errors and `console.error` land in it,
// warnings are silenced, and afterwards the page is unmounted and the store started through
// `startStore` is put back.

import { cleanup } from "@testing-library/react";
import { afterEach, beforeEach, vi } from "vitest";
import type { RouteAnswer } from "./fake-desktop.mjs";
import { startStore, type StoreHarness } from "./store-harness";

export interface WindowErrors {
  /** This test's errors, in the order they came (the same array for the whole file). */
  readonly errors: unknown[];
  /** A clean store over `routes`, finished after the test. */
  startStore(routes: Record<string, RouteAnswer>): StoreHarness;
}

/** Registers the capture around every test of the calling file. */
export function captureWindowErrors(): WindowErrors {
  const errors: unknown[] = [];
  let harness: StoreHarness | undefined;
  const onError = (event: ErrorEvent) => errors.push(event.error ?? event.message);
  beforeEach(() => {
    errors.length = 0;
    window.addEventListener("error", onError);
    vi.spyOn(console, "warn").mockImplementation(() => {});
    vi.spyOn(console, "error").mockImplementation((...args: unknown[]) => errors.push(args[0]));
  });
  afterEach(() => {
    cleanup();
    window.removeEventListener("error", onError);
    harness?.done();
    harness = undefined;
    vi.restoreAllMocks();
  });
  return {
    errors,
    startStore: (routes) => (harness = startStore(routes)),
  };
}
