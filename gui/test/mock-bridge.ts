// A fake desktop window for tests: marks the window as the desktop shell, answers page
// commands from a route table and lets a test emit `zelk-update` like the native poller.

import { setBridgeModules, type ListenFn } from "../core/api/bridge-loader";
import { DESKTOP_BRIDGE_GLOBAL } from "../core/api/environment";

/** A table value that makes the command reject with this text. */
export interface Rejection {
  readonly reject: string;
}

export function rejection(text: string): Rejection {
  return { reject: text };
}

export type RouteAnswer = ((body: unknown) => unknown) | Rejection | object | string | number | boolean | null;

export interface BridgeCall {
  cmd: string;
  args: Record<string, unknown>;
}

export interface MockBridge {
  /** Every invoke in call order. */
  calls: BridgeCall[];
  /** The `api_call` calls only, as {route, body}. */
  routeCalls(): { route: string; body: unknown }[];
  setRoute(route: string, answer: RouteAnswer): void;
  emit(event: string, payload: unknown): void;
  listenerCount(event: string): number;
  restore(): void;
}

function isRejection(value: unknown): value is Rejection {
  return typeof value === "object" && value !== null && typeof (value as Rejection).reject === "string";
}

/**
 * Routes answer `api_call`; the keys "status" and "onboard" answer the commands
 * `check_status` and `onboard`. A route missing from the table rejects with
 * "Unknown route: <route>", as the native route table does.
 */
export function installMockBridge(routes: Record<string, RouteAnswer> = {}): MockBridge {
  const table = new Map<string, RouteAnswer>(Object.entries(routes));
  const calls: BridgeCall[] = [];
  const listeners = new Map<string, Set<(event: { event: string; payload: unknown }) => void>>();

  const answer = async (key: string, body: unknown, missing: string): Promise<unknown> => {
    await Promise.resolve();
    if (!table.has(key)) throw missing;
    let value: unknown = table.get(key);
    if (typeof value === "function") value = (value as (b: unknown) => unknown)(body);
    value = await value;
    if (isRejection(value)) throw value.reject;
    return structuredClone(value);
  };

  const invoke = async (cmd: string, args: Record<string, unknown> = {}): Promise<unknown> => {
    calls.push({ cmd, args: structuredClone(args) });
    if (cmd === "check_status") return answer("status", undefined, "Unknown command: check_status");
    if (cmd === "onboard") return answer("onboard", args.config, "Unknown command: onboard");
    if (cmd === "api_call") {
      const route = String(args.route);
      return answer(route, args.body, `Unknown route: ${route}`);
    }
    throw `Unknown command: ${cmd}`;
  };

  const listen: ListenFn = async (event, handler) => {
    const set = listeners.get(event) ?? new Set();
    listeners.set(event, set);
    const entry = handler as (event: { event: string; payload: unknown }) => void;
    set.add(entry);
    return () => set.delete(entry);
  };

  (window as unknown as Record<string, unknown>)[DESKTOP_BRIDGE_GLOBAL] = {};
  setBridgeModules({ invoke, listen });

  return {
    calls,
    routeCalls: () =>
      calls.filter((c) => c.cmd === "api_call").map((c) => ({ route: String(c.args.route), body: c.args.body })),
    setRoute: (route, value) => table.set(route, value),
    emit: (event, payload) => {
      for (const handler of [...(listeners.get(event) ?? [])]) handler({ event, payload });
    },
    listenerCount: (event) => listeners.get(event)?.size ?? 0,
    restore: () => {
      delete (window as unknown as Record<string, unknown>)[DESKTOP_BRIDGE_GLOBAL];
      setBridgeModules(null);
    },
  };
}
