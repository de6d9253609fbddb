import { afterEach, describe, expect, it } from "vitest";
import { installFetchStub } from "../../test/fetch-stub";
import { installMockBridge, rejection, type MockBridge } from "../../test/fake-desktop.mjs";
import { ApiError } from "./api-error";
import { isDesktopShell, readAccessToken } from "./desktop-or-browser";
import { fetchRoute } from "./fetch-route";
import { getRoute, postRoute, requestRoute } from "./request-route";

const win = window as unknown as Record<string, unknown>;

afterEach(() => {
  delete win.__ZELK_TOKEN__;
});

describe("environment", () => {
  it("tells the desktop window by its bridge object and reads the token", () => {
    expect(isDesktopShell()).toBe(false);
    expect(readAccessToken()).toBe("");
    const bridge = installMockBridge();
    win.__ZELK_TOKEN__ = "t0k";
    expect(isDesktopShell()).toBe(true);
    expect(readAccessToken()).toBe("t0k");
    bridge.restore();
    expect(isDesktopShell()).toBe(false);
  });
});

describe("desktop transport", () => {
  let bridge: MockBridge;
  afterEach(() => bridge.restore());

  it.each([
    [
      "getRoute strips leading slashes and sends a null body",
      () => getRoute("//personas"),
      { cmd: "api_call", args: { route: "personas", body: null } },
    ],
    ["postRoute without a body sends {}", () => postRoute("pause"), { cmd: "api_call", args: { route: "pause", body: {} } }],
    ["requestRoute has no special routes", () => requestRoute("GET", "status"), { cmd: "api_call", args: { route: "status", body: null } }],
    ["fetchRoute status is check_status", () => fetchRoute("/status"), { cmd: "check_status", args: {} }],
    [
      "fetchRoute onboard passes the parsed body as config",
      () => fetchRoute("onboard", { method: "POST", body: '{"a":1}' }),
      { cmd: "onboard", args: { config: { a: 1 } } },
    ],
    [
      "fetchRoute other routes go through api_call",
      () => fetchRoute("tasks", { method: "POST", body: '{"x":[1]}' }),
      { cmd: "api_call", args: { route: "tasks", body: { x: [1] } } },
    ],
    [
      "fetchRoute with an empty body sends null",
      () => fetchRoute("tasks", { body: "" }),
      { cmd: "api_call", args: { route: "tasks", body: null } },
    ],
  ])("%s", async (_name, call, expected) => {
    bridge = installMockBridge({ personas: [], pause: { ok: true }, status: { initialized: true }, onboard: "ok", tasks: [] });
    await call().catch(() => undefined);
    expect(bridge.calls).toEqual([expected]);
  });

  it("answers with the command's result", async () => {
    bridge = installMockBridge({ personas: [{ roleCode: "[COS]", name: "Mirel" }], status: { initialized: false } });
    await expect(getRoute("personas")).resolves.toEqual([{ roleCode: "[COS]", name: "Mirel" }]);
    await expect(fetchRoute("status")).resolves.toEqual({ initialized: false });
  });

  it("client A passes the native error text unchanged", async () => {
    bridge = installMockBridge();
    const error = await fetchRoute("wizard/plan").catch((e: unknown) => e);
    expect(error).toBeInstanceOf(Error);
    expect(error).not.toBeInstanceOf(ApiError);
    expect((error as Error).message).toBe("Unknown route: wizard/plan");
  });

  it.each([
    ["a text rejection", rejection("Daemon not running"), "roles → 0 Daemon not running"],
    ["the default unknown route", undefined, "roles → 0 Unknown route: roles"],
  ])("client B wraps %s in ApiError with status 0", async (_name, answer, message) => {
    bridge = installMockBridge(answer === undefined ? {} : { roles: answer });
    const error = (await getRoute("/roles").catch((e: unknown) => e)) as ApiError;
    expect(error).toBeInstanceOf(ApiError);
    expect(error.name).toBe("ApiError");
    expect(error.status).toBe(0);
    expect(error.route).toBe("roles");
    expect(error.message).toBe(message);
  });

  it("client B takes the message member of a rejection object, else 'invoke failed'", async () => {
    bridge = installMockBridge({ a: () => Promise.reject(new Error("boom")), b: () => Promise.reject(42) });
    await expect(getRoute("a")).rejects.toThrow("a → 0 boom");
    await expect(getRoute("b")).rejects.toThrow("b → 0 invoke failed");
  });
});

describe("desktop bridge loading", () => {
  it("a bridge object without its functions fails each call cleanly", async () => {
    win.__ZELK_INTERNALS__ = {};
    try {
      const a = (await getRoute("tasks").catch((e: unknown) => e)) as ApiError;
      expect(a).toBeInstanceOf(ApiError);
      expect(a.message).toBe("tasks → 0 the desktop bridge is not available");
      await expect(fetchRoute("status")).rejects.toThrow("the desktop bridge is not available");
    } finally {
      delete win.__ZELK_INTERNALS__;
    }
  });
});

describe("browser transport", () => {
  let stub: ReturnType<typeof installFetchStub>;
  afterEach(() => stub.restore());

  it("client A sends JSON headers and the token; the caller's headers win", async () => {
    stub = installFetchStub({ tasks: { json: [1] } });
    win.__ZELK_TOKEN__ = "abc";
    await expect(fetchRoute("/tasks", { method: "POST", body: "{}", headers: { "Content-Type": "text/plain" } })).resolves.toEqual([1]);
    expect(stub.requests[0]).toMatchObject({
      url: "/api/tasks",
      method: "POST",
      body: "{}",
      headers: { "content-type": "text/plain", "x-zelk-token": "abc" },
    });
  });

  it("client B sends Content-Type only with a body, and an empty token without a token global", async () => {
    stub = installFetchStub({ personas: { json: [] }, pause: { json: { ok: true } } });
    await getRoute("personas");
    await postRoute("pause");
    expect(stub.requests[0].headers).toEqual({ "x-zelk-token": "" });
    expect(stub.requests[0].body).toBeUndefined();
    expect(stub.requests[1]).toMatchObject({
      method: "POST",
      body: "{}",
      headers: { "content-type": "application/json", "x-zelk-token": "" },
    });
  });

  it.each([
    [
      "500 with an error body",
      { status: 500, statusText: "Internal", json: { error: "daemon down" } },
      "daemon down",
      "x → 500 daemon down",
    ],
    ["500 with a body without error", { status: 500, statusText: "Internal", json: { ok: false } }, "API error 500", "x → 500 Internal"],
    ["502 with a text body and no status text", { status: 502, raw: "<html>" }, "API error 502", "x → 502 HTTP 502"],
    ["404 with status text and a text body", { status: 404, statusText: "Not Found", raw: "nope" }, "Not Found", "x → 404 Not Found"],
  ])("%s", async (_name, response, plainMessage, apiMessage) => {
    stub = installFetchStub({ x: response });
    const a = (await fetchRoute("x").catch((e: unknown) => e)) as Error;
    expect(a).not.toBeInstanceOf(ApiError);
    expect(a.message).toBe(plainMessage);
    const b = (await getRoute("x").catch((e: unknown) => e)) as ApiError;
    expect(b).toBeInstanceOf(ApiError);
    expect(b.status).toBe(response.status);
    expect(b.message).toBe(apiMessage);
  });

  it("client B: 204 gives undefined, a non-JSON OK body is an ApiError", async () => {
    stub = installFetchStub({ empty: { status: 204 }, text: { raw: "hello" } });
    await expect(postRoute("empty", { a: 1 })).resolves.toBeUndefined();
    const error = (await getRoute("text").catch((e: unknown) => e)) as ApiError;
    expect(error).toBeInstanceOf(ApiError);
    expect(error.message).toBe("text → 200 response body was not valid JSON");
  });
});
