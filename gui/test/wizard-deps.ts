// A controller wired to fake requests and an in-memory storage, for tests.

import { vi } from "vitest";
import { WizardController, type WizardDeps } from "../onboarding/wizard/controller";

export type RouteHandler = (body: unknown) => unknown;

export function memoryStorage(initial: Record<string, string> = {}) {
  const map = new Map(Object.entries(initial));
  return {
    map,
    getItem: (key: string) => map.get(key) ?? null,
    setItem: (key: string, value: string) => void map.set(key, value),
    removeItem: (key: string) => void map.delete(key),
  };
}

export function makeController(routes: Record<string, RouteHandler> = {}, stored: Record<string, string> = {}) {
  const calls: { route: string; body: unknown }[] = [];
  const storage = memoryStorage(stored);
  const deps: WizardDeps = {
    fetchRoute: async (route, options) => {
      const body = options?.body ? JSON.parse(options.body) : undefined;
      calls.push({ route, body });
      const handler = routes[route];
      if (!handler) throw new Error(`Unknown route: ${route}`);
      return handler(body);
    },
    storage,
    setTimeout: (fn, ms) => setTimeout(fn, ms),
    clearTimeout: (id) => clearTimeout(id),
    now: () => new Date("2026-03-01T10:00:00Z"),
    installId: () => "install-1",
    navigate: vi.fn(),
    dispatchWindowEvent: vi.fn(),
    setOwnerAvatar: vi.fn(),
    warn: vi.fn(),
    isDesktop: () => true,
    buildEnv: { now: () => new Date("2026-03-01T10:00:00Z"), random: () => 0.5 },
  };
  const controller = new WizardController(deps);
  return { controller, deps, calls, storage };
}
