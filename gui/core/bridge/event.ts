// The event module of the desktop bridge: listening to the native side's events.
import { desktopInternals, invoke, transformCallback } from "./invoke";

export interface BridgeEvent<T> {
  event: string;
  id: number;
  payload: T;
}

export type EventCallback<T> = (event: BridgeEvent<T>) => void;
export type UnlistenFn = () => Promise<void>;

export type EventTarget =
  | { kind: "Any" }
  | { kind: "AnyLabel"; label: string }
  | { kind: "App" }
  | { kind: "Window"; label: string }
  | { kind: "Webview"; label: string }
  | { kind: "WebviewWindow"; label: string };

export interface ListenOptions {
  target?: string | EventTarget;
}

// The desktop window's own event names.
export const WindowEvents = {
  WINDOW_RESIZED: "zelk://resize",
  WINDOW_MOVED: "zelk://move",
  WINDOW_CLOSE_REQUESTED: "zelk://close-requested",
  WINDOW_DESTROYED: "zelk://destroyed",
  WINDOW_FOCUS: "zelk://focus",
  WINDOW_BLUR: "zelk://blur",
  WINDOW_SCALE_FACTOR_CHANGED: "zelk://scale-change",
  WINDOW_THEME_CHANGED: "zelk://theme-changed",
  WINDOW_CREATED: "zelk://window-created",
  WEBVIEW_CREATED: "zelk://webview-created",
  DRAG_ENTER: "zelk://drag-enter",
  DRAG_OVER: "zelk://drag-over",
  DRAG_DROP: "zelk://drag-drop",
  DRAG_LEAVE: "zelk://drag-leave",
} as const;

function resolveTarget(target: ListenOptions["target"]): EventTarget {
  if (typeof target === "string") return { kind: "AnyLabel", label: target };
  return target ?? { kind: "Any" };
}

async function unlisten(event: string, eventId: number): Promise<void> {
  desktopInternals().unregisterListener(event, eventId);
  await invoke("plugin:event|unlisten", { event, eventId });
}

// Resolves with a function that stops the listener: first here, then on the native side.
export async function listen<T>(event: string, handler: EventCallback<T>, options?: ListenOptions): Promise<UnlistenFn> {
  const handlerId = transformCallback(handler);
  let eventId: number;
  try {
    eventId = await invoke<number>("plugin:event|listen", {
      event,
      target: resolveTarget(options?.target),
      handler: handlerId,
    });
  } catch (error) {
    desktopInternals().unregisterCallback(handlerId);
    throw error;
  }
  desktopInternals().registerListener(event, eventId, handlerId);
  return () => unlisten(event, eventId);
}
