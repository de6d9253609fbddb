// The command module of the desktop bridge: page commands go to the native half through the
// object the desktop window injects at document start (window.__ZELK_INTERNALS__).

export type InvokeArgs = Record<string, unknown>;

export interface InvokeOptions {
  headers?: Record<string, string>;
}

export interface DesktopInternals {
  invoke(cmd: string, args: InvokeArgs, options?: InvokeOptions): Promise<unknown>;
  transformCallback(fn: ((response: unknown) => void) | undefined, once: boolean): number;
  unregisterCallback(id: number): void;
  runCallback(id: number, data: unknown): void;
  /** A native event: the listener `handler` called with {event, id, payload}. */
  runEvent(message: { event: string; handler: number; id: number; payload: unknown }): void;
  registerListener(event: string, eventId: number, handlerId: number): void;
  unregisterListener(event: string, eventId: number): void;
}

declare global {
  interface Window {
    __ZELK_INTERNALS__?: DesktopInternals;
  }
}

export function desktopInternals(): DesktopInternals {
  const internals = typeof window === "undefined" ? undefined : window.__ZELK_INTERNALS__;
  if (!internals || typeof internals.invoke !== "function") throw new Error("the desktop bridge is not available");
  return internals;
}

// Resolves with the command's result; rejects with its error (a plain text from the native side).
export function invoke<T = unknown>(cmd: string, args: InvokeArgs = {}, options?: InvokeOptions): Promise<T> {
  try {
    return desktopInternals().invoke(cmd, args, options) as Promise<T>;
  } catch (error) {
    return Promise.reject(error);
  }
}

// Registers a page function with the bridge; the native side calls it by the returned id.
export function transformCallback<T = unknown>(fn?: (response: T) => void, once = false): number {
  return desktopInternals().transformCallback(fn as ((response: unknown) => void) | undefined, once);
}
