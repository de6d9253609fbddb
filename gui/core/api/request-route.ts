// Client B: GET and POST of a route, failing with ApiError. In the desktop window every
// route goes through the `api_call` command and the method is not used.

import { ApiError } from "./api-error";
import { errorMessageOf } from "./error-message";
import { loadInvoke } from "./bridge-loader";
import { noteRouteOutcome } from "./daemon-reachability";
import { isDesktopShell, readAccessToken, stripLeadingSlashes } from "./desktop-or-browser";

export type RouteMethod = "GET" | "POST";

const rejectionMessage = (reason: unknown) => errorMessageOf(reason, "invoke failed");

async function requestDesktop<T>(route: string, body: unknown): Promise<T> {
  let invoke;
  try {
    invoke = await loadInvoke();
  } catch (reason) {
    throw new ApiError(route, 0, rejectionMessage(reason));
  }
  let result: T;
  try {
    result = (await invoke("api_call", { route, body: body === undefined ? null : body })) as T;
  } catch (reason) {
    const message = rejectionMessage(reason);
    noteRouteOutcome(route, { ok: false, message });
    throw new ApiError(route, 0, message);
  }
  noteRouteOutcome(route, { ok: true });
  return result;
}

async function requestBrowser<T>(method: RouteMethod, route: string, body: unknown): Promise<T> {
  const headers: Record<string, string> = { "X-Zelk-Token": readAccessToken() };
  const init: RequestInit = { method, headers };
  if (body !== undefined) {
    headers["Content-Type"] = "application/json";
    init.body = JSON.stringify(body);
  }
  const response = await fetch(`/api/${route}`, init);
  const text = await response.text().catch(() => "");
  if (!response.ok) {
    let message = response.statusText || `HTTP ${response.status}`;
    try {
      const error = (JSON.parse(text) as { error?: unknown } | null)?.error;
      if (error !== undefined && error !== null) message = String(error);
    } catch {
      // not JSON: keep the status text
    }
    throw new ApiError(route, response.status, message);
  }
  if (text === "") return undefined as T;
  try {
    return JSON.parse(text) as T;
  } catch {
    throw new ApiError(route, response.status, "response body was not valid JSON");
  }
}

export function requestRoute<T = unknown>(method: RouteMethod, route: string, body?: unknown): Promise<T> {
  const path = stripLeadingSlashes(route);
  return isDesktopShell() ? requestDesktop<T>(path, body) : requestBrowser<T>(method, path, body);
}

export function getRoute<T = unknown>(route: string): Promise<T> {
  return requestRoute<T>("GET", route);
}

export function postRoute<T = unknown>(route: string, body: unknown = {}): Promise<T> {
  return requestRoute<T>("POST", route, body);
}
