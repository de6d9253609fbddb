// Client A: a fetch-like call that answers with the parsed JSON reply and fails with a
// plain Error carrying the native (desktop) or server (browser) error text.

import { loadInvoke } from "./bridge-loader";
import { noteRouteOutcome } from "./daemon-reachability";
import { isDesktopShell, readAccessToken, stripLeadingSlashes } from "./desktop-or-browser";

export interface FetchRouteOptions {
  method?: string;
  headers?: Record<string, string>;
  body?: string;
}

function parseBodyText(body: string | undefined): unknown {
  return typeof body === "string" && body.length > 0 ? JSON.parse(body) : null;
}

function errorFromRejection(reason: unknown): Error {
  if (reason instanceof Error) return reason;
  return new Error(typeof reason === "string" ? reason : String(reason));
}

async function fetchRouteDesktop<T>(route: string, options: FetchRouteOptions): Promise<T> {
  const invoke = await loadInvoke();
  const body = parseBodyText(options.body);
  try {
    if (route === "status") return (await invoke("check_status")) as T;
    if (route === "onboard") return (await invoke("onboard", { config: body })) as T;
  } catch (reason) {
    throw errorFromRejection(reason);
  }
  let result: T;
  try {
    result = (await invoke("api_call", { route, body })) as T;
  } catch (reason) {
    const error = errorFromRejection(reason);
    noteRouteOutcome(route, { ok: false, message: error.message });
    throw error;
  }
  noteRouteOutcome(route, { ok: true });
  return result;
}

async function fetchRouteBrowser<T>(route: string, options: FetchRouteOptions): Promise<T> {
  const response = await fetch(`/api/${route}`, {
    ...options,
    headers: {
      "Content-Type": "application/json",
      "X-Zelk-Token": readAccessToken(),
      ...(options.headers ?? {}),
    },
  });
  if (!response.ok) {
    let body: unknown;
    try {
      body = await response.json();
    } catch {
      body = { error: response.statusText };
    }
    const error = (body as { error?: unknown } | null)?.error;
    throw new Error(typeof error === "string" && error ? error : `API error ${response.status}`);
  }
  return (await response.json()) as T;
}

export function fetchRoute<T = unknown>(route: string, options: FetchRouteOptions = {}): Promise<T> {
  const path = stripLeadingSlashes(route);
  return isDesktopShell() ? fetchRouteDesktop<T>(path, options) : fetchRouteBrowser<T>(path, options);
}
