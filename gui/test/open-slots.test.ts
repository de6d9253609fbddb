// @vitest-environment node
import { afterEach, describe, expect, it, vi } from "vitest";
import { serveOpenSlots, takeOpenSlot, type OpenSlots } from "./open-slots.mjs";

let served: OpenSlots | undefined;
afterEach(async () => {
  await served?.close();
  served = undefined;
});

/** Whether the promise has settled by the time the event loop has turned a few times. */
async function settled(promise: Promise<unknown>): Promise<boolean> {
  let done = false;
  void promise.then(
    () => (done = true),
    () => (done = true),
  );
  await new Promise((resolve) => setTimeout(resolve, 50));
  return done;
}

describe("open slots", () => {
  it("grant at most their count at once, to the first asked first, as slots come back", async () => {
    served = await serveOpenSlots(2);
    const order: string[] = [];
    const take = (name: string) => takeOpenSlot(served!.port).then((release) => (order.push(name), release));
    const a = await take("a");
    const b = await take("b");
    const c = take("c");
    await vi.waitFor(() => expect(served!.counts()).toEqual({ held: 2, waiting: 1 }));
    const d = take("d");
    await vi.waitFor(() => expect(served!.counts().waiting).toBe(2));
    expect(await settled(c)).toBe(false);

    b();
    b(); // handing a slot back twice frees one slot, not two
    const releaseC = await c;
    expect(await settled(d)).toBe(false);
    a();
    const releaseD = await d;
    expect(order).toEqual(["a", "b", "c", "d"]);
    releaseC();
    releaseD();
    await vi.waitFor(() => expect(served!.counts()).toEqual({ held: 0, waiting: 0 }));
  });

  it("take back the slot of a client that went away, and forget one that left while waiting", async () => {
    served = await serveOpenSlots(1);
    const first = await takeOpenSlot(served.port);
    const { connect } = await import("node:net");
    const leaver = connect(served.port, "127.0.0.1");
    await vi.waitFor(() => expect(served!.counts().waiting).toBe(1));
    leaver.destroy();
    await vi.waitFor(() => expect(served!.counts().waiting).toBe(0));
    const next = takeOpenSlot(served.port);
    first();
    (await next)();
    await vi.waitFor(() => expect(served!.counts()).toEqual({ held: 0, waiting: 0 }));
  });

  it("are no limit without a port, and a refusal when the port serves none", async () => {
    const release = await takeOpenSlot("");
    expect(release).toBeTypeOf("function");
    served = await serveOpenSlots(1);
    const port = served.port;
    await served.close();
    served = undefined;
    await expect(takeOpenSlot(port)).rejects.toThrow(`no open slot from port ${port}`);
    await expect(serveOpenSlots(0)).rejects.toThrow("open slots must be a whole number above 0, not 0");
  });
});
