import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { FakeWebSocket } from "../../test/fake-websocket";
import { installMockBridge } from "../../test/fake-desktop.mjs";
import { WAIT_MS } from "../../test/limits";
import { LiveUpdateStream, reconnectDelay, type LiveStreamDeps, type LiveStatus } from "./live-stream";

function browserStream(token: { value: string }, extra: Partial<LiveStreamDeps> = {}) {
  return new LiveUpdateStream({
    isDesktop: () => false,
    readToken: () => token.value,
    location: () => ({ protocol: "https:", host: "example.test:8443" }),
    createSocket: (url) => new FakeWebSocket(url),
    ...extra,
  });
}

describe("browser stream", () => {
  beforeEach(() => {
    vi.useFakeTimers();
    FakeWebSocket.reset();
  });
  afterEach(() => vi.useRealTimers());

  it("backs off 0.5, 1, 2, 4, 8, then 15 s for ever, and an open resets the sequence", () => {
    const stream = browserStream({ value: "a b" });
    stream.connect();
    expect(FakeWebSocket.latest().url).toBe("wss://example.test:8443/?token=a%20b");
    const waits: number[] = [];
    for (let i = 0; i < 8; i++) {
      const before = FakeWebSocket.instances.length;
      FakeWebSocket.latest().drop();
      let waited = 0;
      while (FakeWebSocket.instances.length === before) {
        vi.advanceTimersByTime(100);
        waited += 100;
      }
      waits.push(waited);
    }
    expect(waits).toEqual([500, 1000, 2000, 4000, 8000, 15000, 15000, 15000]);

    FakeWebSocket.latest().open();
    FakeWebSocket.latest().drop();
    vi.advanceTimersByTime(499);
    const count = FakeWebSocket.instances.length;
    vi.advanceTimersByTime(1);
    expect(FakeWebSocket.instances.length).toBe(count + 1);
    expect(reconnectDelay(99)).toBe(15000);
  });

  it("a socket that cannot be created is retried with the back-off", () => {
    FakeWebSocket.failNext = 2;
    const stream = browserStream({ value: "t" });
    stream.connect();
    expect(FakeWebSocket.instances).toHaveLength(0);
    vi.advanceTimersByTime(500);
    expect(FakeWebSocket.instances).toHaveLength(0);
    vi.advanceTimersByTime(1000);
    expect(FakeWebSocket.instances).toHaveLength(1);
  });

  it("dispatches events by type then to all handlers, tracks the highest seq and resumes with since=", () => {
    const stream = browserStream({ value: "t" }, { location: () => ({ protocol: "http:", host: "h" }) });
    const seen: string[] = [];
    stream.subscribe("live.message", (e) => seen.push(`typed:${e.seq}`));
    stream.subscribeAll((e) => seen.push(`all:${e.type}:${e.seq}`));
    const snapshots: unknown[] = [];
    stream.subscribeSnapshot((s) => snapshots.push(s));
    stream.connect();
    const socket = FakeWebSocket.latest();
    expect(socket.url).toBe("ws://h/?token=t");
    socket.open();
    socket.receive({ type: "live.message", seq: 20, payload: { id: "a" } });
    socket.receive({ type: "live.message", seq: 12, payload: { id: "late" } });
    socket.receive({ type: "channel.message", seq: 21, payload: {} });
    socket.receive({ type: "update", seq: 99, tasks: [] });
    socket.receive({ type: "today.snapshot" });
    socket.receive({ type: "live.message", payload: {} });
    socket.receive({ type: "live.message", seq: "30", payload: {} });
    socket.receive("not json");
    socket.receive([1, 2]);

    expect(seen).toEqual(["typed:20", "all:live.message:20", "typed:12", "all:live.message:12", "all:channel.message:21"]);
    expect(stream.currentSeq()).toBe(21);
    expect(snapshots).toEqual([{ type: "update", seq: 99, tasks: [] }, { type: "today.snapshot" }]);

    socket.drop();
    vi.advanceTimersByTime(500);
    expect(FakeWebSocket.latest().url).toBe("ws://h/?token=t&since=21");
  });

  it("waits for the token every 100 ms, then connects, and later drops still reconnect", () => {
    const token = { value: "" };
    const stream = browserStream(token);
    stream.connect();
    vi.advanceTimersByTime(1000);
    expect(FakeWebSocket.instances).toHaveLength(0);
    token.value = "late";
    vi.advanceTimersByTime(100);
    expect(FakeWebSocket.instances).toHaveLength(1);
    FakeWebSocket.latest().open();
    FakeWebSocket.latest().drop();
    vi.advanceTimersByTime(500);
    expect(FakeWebSocket.instances).toHaveLength(2);
  });

  it("reports status and close stops every reconnect", () => {
    const stream = browserStream({ value: "t" });
    const statuses: LiveStatus[] = [];
    const stop = stream.subscribeStatus((s) => statuses.push(s));
    stream.connect();
    FakeWebSocket.latest().open();
    FakeWebSocket.latest().fail();
    FakeWebSocket.latest().drop();
    expect(statuses).toEqual(["open", "error", "closed"]);

    stream.close();
    vi.advanceTimersByTime(60_000);
    expect(FakeWebSocket.instances).toHaveLength(1);

    stop();
    const again = browserStream({ value: "t" });
    again.connect();
    again.close();
    expect(FakeWebSocket.latest().readyState).toBe(FakeWebSocket.CLOSED);
    vi.advanceTimersByTime(60_000);
    expect(FakeWebSocket.instances).toHaveLength(2);
  });

  it("does not open a second socket while one is live", () => {
    const stream = browserStream({ value: "t" });
    stream.connect();
    stream.connect();
    expect(FakeWebSocket.instances).toHaveLength(1);
  });
});

describe("desktop stream", () => {
  it("hands every zelk-update payload on as an update snapshot, once per listener", async () => {
    const bridge = installMockBridge();
    const stream = new LiveUpdateStream();
    const statuses: LiveStatus[] = [];
    const snapshots: unknown[] = [];
    stream.subscribeStatus((s) => statuses.push(s));
    stream.subscribeSnapshot((s) => snapshots.push(s));
    stream.connect();
    stream.connect();
    await vi.waitFor(() => expect(statuses).toEqual(["open"]), { timeout: WAIT_MS });
    expect(bridge.listenerCount("zelk-update")).toBe(1);

    bridge.emit("zelk-update", { type: "update", tasks: [1] });
    bridge.emit("zelk-update", { personas: [] });
    expect(snapshots).toEqual([
      { type: "update", tasks: [1] },
      { type: "update", personas: [] },
    ]);

    stream.close();
    expect(bridge.listenerCount("zelk-update")).toBe(0);
    bridge.restore();
  });

  it("reports an error when the event module cannot be loaded, without retrying", async () => {
    const load = vi.fn(() => Promise.reject(new Error("no module")));
    const stream = new LiveUpdateStream({ isDesktop: () => true, loadListen: load });
    const statuses: LiveStatus[] = [];
    stream.subscribeStatus((s) => statuses.push(s));
    stream.connect();
    await vi.waitFor(() => expect(statuses).toEqual(["error"]), { timeout: WAIT_MS });
    expect(load).toHaveBeenCalledTimes(1);
  });
});
