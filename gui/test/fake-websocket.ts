// A WebSocket the test drives by hand: it records every instance and its URL, and the
// test opens, feeds, fails and closes it.

export class FakeWebSocket {
  static instances: FakeWebSocket[] = [];
  static failNext = 0;

  static reset(): void {
    FakeWebSocket.instances = [];
    FakeWebSocket.failNext = 0;
  }

  static latest(): FakeWebSocket {
    const socket = FakeWebSocket.instances.at(-1);
    if (!socket) throw new Error("no socket was opened");
    return socket;
  }

  static readonly CONNECTING = 0;
  static readonly OPEN = 1;
  static readonly CLOSING = 2;
  static readonly CLOSED = 3;

  readonly url: string;
  readyState = FakeWebSocket.CONNECTING;
  onopen: ((event: Event) => void) | null = null;
  onmessage: ((event: MessageEvent) => void) | null = null;
  onerror: ((event: Event) => void) | null = null;
  onclose: ((event: CloseEvent) => void) | null = null;

  constructor(url: string) {
    if (FakeWebSocket.failNext > 0) {
      FakeWebSocket.failNext -= 1;
      throw new Error("socket refused");
    }
    this.url = url;
    FakeWebSocket.instances.push(this);
  }

  open(): void {
    this.readyState = FakeWebSocket.OPEN;
    this.onopen?.(new Event("open"));
  }

  receive(data: unknown): void {
    const text = typeof data === "string" ? data : JSON.stringify(data);
    this.onmessage?.(new MessageEvent("message", { data: text }));
  }

  fail(): void {
    this.onerror?.(new Event("error"));
  }

  /** The server side drops the connection. */
  drop(): void {
    this.readyState = FakeWebSocket.CLOSED;
    this.onclose?.(new CloseEvent("close"));
  }

  close(): void {
    if (this.readyState === FakeWebSocket.CLOSED) return;
    this.drop();
  }

  send(): void {}
}
