import { beforeEach, describe, expect, it, vi } from "vitest";
import { listen } from "./event";
import { installFakeDesktop, type PostedCall } from "../../test/fake-desktop.mjs";

describe("listen in the desktop window", () => {
  const desktop = installFakeDesktop();
  let nextEventId = 40;

  beforeEach(() => {
    desktop.posted.length = 0;
    desktop.answer = (call) => (call.cmd === "plugin:event|listen" ? { ok: nextEventId++ } : { ok: null });
  });

  const listenCall = () => desktop.posted.find((c) => c.cmd === "plugin:event|listen")!;
  const deliver = (call: PostedCall, payload: unknown) =>
    desktop.runCallback(call.args.handler as number, { event: call.args.event, id: 0, payload });

  it.each([
    ["no target", undefined, { kind: "Any" }],
    ["a label", "main", { kind: "AnyLabel", label: "main" }],
    ["a target object", { kind: "Window", label: "main" }, { kind: "Window", label: "main" }],
  ] as const)("sends event, target and handler id (%s)", async (_why, target, expected) => {
    await listen("zelk-update", () => {}, target === undefined ? undefined : { target });
    expect(listenCall().args).toEqual({ event: "zelk-update", target: expected, handler: expect.any(Number) });
  });

  it("hands every delivered event to the handler", async () => {
    const handler = vi.fn();
    await listen("zelk-update", handler);
    deliver(listenCall(), { type: "update", n: 1 });
    deliver(listenCall(), { type: "update", n: 2 });
    expect(handler.mock.calls.map(([event]) => event.payload.n)).toEqual([1, 2]);
    expect(handler.mock.calls[0][0].event).toBe("zelk-update");
  });

  it("a payload the window writes out as a literal reaches the handler as the value it reads as", async () => {
    desktop.answer = () => undefined; // the fake's own listener table answers the listen
    const handler = vi.fn();
    await listen("zelk-update", handler);
    const text = '{"type":"update","text":"quote \\" \\u2028 </script>","__proto__":{"polluted":true},"list":[1,null]}';
    desktop.emitText("zelk-update", text);
    expect(handler).toHaveBeenCalledTimes(1);
    const { payload } = handler.mock.calls[0][0];
    expect(payload.text).toBe(JSON.parse(text).text);
    expect(payload.list).toEqual([1, null]);
    expect(({} as Record<string, unknown>).polluted).toBeUndefined();
  });

  it("unlisten drops the handler first, then tells the native side", async () => {
    const handler = vi.fn();
    const unlisten = await listen("zelk-update", handler);
    const eventId = nextEventId - 1;
    let deliveredWhenSent = true;
    desktop.answer = (call) => {
      if (call.cmd === "plugin:event|unlisten") {
        handler.mockClear();
        deliver(listenCall(), "late");
        deliveredWhenSent = handler.mock.calls.length > 0;
      }
      return { ok: null };
    };
    await unlisten();
    expect(desktop.posted.at(-1)).toMatchObject({ cmd: "plugin:event|unlisten", args: { event: "zelk-update", eventId } });
    expect(deliveredWhenSent).toBe(false);
  });

  it("a refused listen rejects and leaves no handler behind", async () => {
    desktop.answer = () => ({ error: "Command plugin:event|listen not allowed by ACL" });
    const handler = vi.fn();
    await expect(listen("zelk-update", handler)).rejects.toBe("Command plugin:event|listen not allowed by ACL");
    deliver(listenCall(), "x");
    expect(handler).not.toHaveBeenCalled();
  });
});
