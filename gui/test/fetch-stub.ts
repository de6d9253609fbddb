// A stand-in for window.fetch in browser-mode tests: answers `/api/<route>` from a table
// and records every request with its method, headers and parsed body.

import { vi } from "vitest";

export interface StubResponse {
  status?: number;
  statusText?: string;
  /** A value to serialise as JSON, or raw text when `raw` is set. */
  json?: unknown;
  raw?: string;
}

export interface RecordedRequest {
  url: string;
  method: string;
  headers: Record<string, string>;
  body: string | undefined;
}

export interface FetchStub {
  requests: RecordedRequest[];
  set(route: string, response: StubResponse): void;
  restore(): void;
}

export function installFetchStub(routes: Record<string, StubResponse> = {}): FetchStub {
  const table = new Map(Object.entries(routes));
  const requests: RecordedRequest[] = [];
  const original = globalThis.fetch;

  const stub = vi.fn(async (input: RequestInfo | URL, init: RequestInit = {}) => {
    const url = String(input);
    const headers: Record<string, string> = {};
    new Headers(init.headers).forEach((value, key) => (headers[key] = value));
    requests.push({ url, method: init.method ?? "GET", headers, body: init.body as string | undefined });
    const route = url.replace(/^\/api\//, "");
    const found = table.get(route) ?? { status: 404, statusText: "Not Found", json: { error: `Unknown route: ${route}` } };
    const status = found.status ?? 200;
    const text = found.raw ?? (found.json === undefined ? "" : JSON.stringify(found.json));
    const nullBody = status === 204 || status === 205 || status === 304;
    return new Response(nullBody ? null : text, { status, statusText: found.statusText ?? "" });
  });
  globalThis.fetch = stub as typeof fetch;

  return {
    requests,
    set: (route, response) => table.set(route, response),
    restore: () => {
      globalThis.fetch = original;
    },
  };
}
