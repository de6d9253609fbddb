// Which world the page runs in: the desktop window (the native side injects its bridge
// object before the page starts) or a plain browser talking HTTP to its own origin.

export const DESKTOP_BRIDGE_GLOBAL = "__ZELK_INTERNALS__";

export function isDesktopShell(): boolean {
  return typeof window !== "undefined" && DESKTOP_BRIDGE_GLOBAL in window;
}

/** Browser mode only: the access token the serving side put on the window, or "". */
export function readAccessToken(): string {
  if (typeof window === "undefined") return "";
  const token = (window as unknown as { __ZELK_TOKEN__?: unknown }).__ZELK_TOKEN__;
  return typeof token === "string" ? token : "";
}

export function stripLeadingSlashes(route: string): string {
  return route.replace(/^\/+/, "");
}
