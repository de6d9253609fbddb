// Types of the one desktop fake (fake-desktop.mjs).

export const TEST_TOKEN: string;

/** A table value that makes the command reject with this text. */
export interface Rejection {
  readonly reject: string;
}
export type RouteAnswer = ((body: unknown) => unknown) | Rejection | object | string | number | boolean | null;

export interface BridgeCall {
  cmd: string;
  args: Record<string, unknown>;
}

/** One call as the page posted it to the native side. */
export interface PostedCall {
  token: string;
  cmd: string;
  args: Record<string, unknown>;
  callback: number;
  error: number;
  options: unknown;
}

export type NativeAnswer = { ok: unknown } | { error: string } | "never";

/** window.__ZELK_MOCK__ */
export interface NativeSide {
  calls: BridgeCall[];
  posted: PostedCall[];
  answer: ((call: PostedCall) => NativeAnswer | undefined) | undefined;
  setRoute(route: string, answer: RouteAnswer): void;
  emit(event: string, payload: unknown): void;
  /** Delivers a payload given as JSON text the way the native side does: a script that calls
   *  each listener with the event object written out as a literal. */
  emitText(event: string, payloadText: string): void;
  listenerCount(event: string): number;
  runCallback(id: number, data: unknown): void;
  /** Drops every answer still to come. */
  close(): void;
}

export interface MockBridge {
  /** The page commands in call order (the bridge's built-in calls left out). */
  calls: BridgeCall[];
  /** The `api_call` calls only, as {route, body}. */
  routeCalls(): { route: string; body: unknown }[];
  setRoute(route: string, answer: RouteAnswer): void;
  emit(event: string, payload: unknown): void;
  listenerCount(event: string): number;
  restore(): void;
}

export interface FakeDesktop extends NativeSide {
  answer: (call: PostedCall) => NativeAnswer | undefined;
}

export function injectedScript(options?: { restorable?: boolean }): string;
/** `answerInTask`: each answer in a task of its own (as the window's main loop delivers it), not
 *  in the turn its promise settles in. */
export function installNativeSide(routes: Record<string, unknown>, options?: { answerInTask?: boolean }): void;
export function desktopScript(routes: Record<string, unknown>): string;
export function rejection(text: string): Rejection;
export function installMockBridge(routes?: Record<string, RouteAnswer>): MockBridge;
export function installFakeDesktop(): FakeDesktop;
