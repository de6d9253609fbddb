import { beforeAll, describe, expect, it } from "vitest";
import { type FakeDesktop, installFakeDesktop, TEST_TOKEN } from "../../test/fake-desktop.mjs";
import { invoke, transformCallback } from "./invoke";

describe("invoke outside the desktop window", () => {
  it("rejects instead of throwing", async () => {
    expect("__ZELK_INTERNALS__" in window).toBe(false);
    await expect(invoke("check_status")).rejects.toThrow("the desktop bridge is not available");
  });
});

describe("invoke in the desktop window", () => {
  let desktop: FakeDesktop;
  beforeAll(() => {
    desktop = installFakeDesktop();
  });

  it("posts the command with this run's token and resolves with the result", async () => {
    desktop.answer = () => ({ ok: { initialized: true } });
    await expect(invoke("check_status")).resolves.toEqual({ initialized: true });
    const call = desktop.posted.at(-1)!;
    expect(call).toMatchObject({ token: TEST_TOKEN, cmd: "check_status", args: {}, options: null });
    expect(call.callback).not.toBe(call.error);
  });

  it("passes the arguments as given", async () => {
    desktop.answer = () => ({ ok: [] });
    await invoke("api_call", { route: "roles", body: null });
    expect(desktop.posted.at(-1)!.args).toEqual({ route: "roles", body: null });
  });

  it("rejects with the native error text unchanged", async () => {
    desktop.answer = () => ({ error: "Unknown route: wizard/plan" });
    await expect(invoke("api_call", { route: "wizard/plan" })).rejects.toBe("Unknown route: wizard/plan");
  });

  it("answers each call once: the other callback is dropped", async () => {
    desktop.answer = () => ({ ok: 1 });
    const result = invoke("check_status");
    await result;
    const call = desktop.posted.at(-1)!;
    desktop.runCallback(call.error, "late");
    desktop.runCallback(call.callback, 2);
    await expect(result).resolves.toBe(1);
  });

  it("keeps concurrent calls apart", async () => {
    desktop.answer = (call) => ({ ok: call.args.n });
    const results = await Promise.all([1, 2, 3].map((n) => invoke("api_call", { n })));
    expect(results).toEqual([1, 2, 3]);
  });

  it("registers page functions under ids the native side calls", () => {
    const seen: unknown[] = [];
    const many = transformCallback((value) => seen.push(["many", value]));
    const once = transformCallback((value) => seen.push(["once", value]), true);
    expect(typeof many).toBe("number");
    expect(many).not.toBe(once);
    desktop.runCallback(many, 1);
    desktop.runCallback(many, 2);
    desktop.runCallback(once, 3);
    desktop.runCallback(once, 4);
    expect(seen).toEqual([
      ["many", 1],
      ["many", 2],
      ["once", 3],
    ]);
  });
});
