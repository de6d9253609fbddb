// The page's one channel for pushed state. In the desktop window it listens to the native
// `zelk-update` event; in a plain browser it keeps a WebSocket to its own host, follows the
// event sequence numbers and reconnects with a back-off.

import { loadListen, type ListenFn, type UnlistenFn } from "../api/bridge-loader";
import { isDesktopShell, readAccessToken } from "../api/desktop-or-browser";

export const RECONNECT_DELAYS_MS = [500, 1000, 2000, 4000, 8000, 15000] as const;
export const TOKEN_RETRY_MS = 100;
export const UPDATE_EVENT = "zelk-update";

export type LiveStatus = "open" | "error" | "closed";
export type SnapshotType = "update" | "today.snapshot";

export interface LiveSnapshot {
  type: SnapshotType;
  [key: string]: unknown;
}

export interface LiveEvent {
  type: string;
  seq: number;
  payload: unknown;
}

export type EventHandler = (event: LiveEvent) => void;
export type SnapshotHandler = (snapshot: LiveSnapshot) => void;
export type StatusHandler = (status: LiveStatus) => void;

type TimerId = ReturnType<typeof setTimeout>;

interface SocketLike {
  readonly readyState: number;
  onopen: ((event: Event) => void) | null;
  onmessage: ((event: MessageEvent) => void) | null;
  onerror: ((event: Event) => void) | null;
  onclose: ((event: CloseEvent) => void) | null;
  close(): void;
}

export interface LiveStreamDeps {
  isDesktop: () => boolean;
  hasWindow: () => boolean;
  readToken: () => string;
  location: () => { protocol: string; host: string };
  createSocket: (url: string) => SocketLike;
  loadListen: () => Promise<ListenFn>;
  setTimer: (fn: () => void, ms: number) => TimerId;
  clearTimer: (id: TimerId) => void;
}

const SOCKET_CLOSED = 3;

export function reconnectDelay(attempt: number): number {
  return RECONNECT_DELAYS_MS[Math.min(attempt, RECONNECT_DELAYS_MS.length - 1)];
}

function defaultDeps(): LiveStreamDeps {
  return {
    isDesktop: isDesktopShell,
    hasWindow: () => typeof window !== "undefined",
    readToken: readAccessToken,
    location: () => window.location,
    createSocket: (url) => new WebSocket(url),
    loadListen,
    setTimer: (fn, ms) => setTimeout(fn, ms),
    clearTimer: (id) => clearTimeout(id),
  };
}

function isSnapshotType(type: unknown): type is SnapshotType {
  return type === "update" || type === "today.snapshot";
}

export class LiveUpdateStream {
  lastSeq = 0;
  reconnectAttempt = 0;
  closed = false;

  private socket: SocketLike | null = null;
  private desktopUnlisten: UnlistenFn | null = null;
  private desktopConnecting = false;
  private timer: TimerId | null = null;
  private readonly eventHandlers = new Map<string, Set<EventHandler>>();
  private readonly allHandlers = new Set<EventHandler>();
  private readonly snapshotHandlers = new Set<SnapshotHandler>();
  private readonly statusHandlers = new Set<StatusHandler>();
  private readonly deps: LiveStreamDeps;

  constructor(deps: Partial<LiveStreamDeps> = {}) {
    this.deps = { ...defaultDeps(), ...deps };
  }

  connect(): void {
    if (!this.deps.hasWindow()) return;
    if (this.deps.isDesktop()) void this.connectDesktop();
    else this.connectBrowser();
  }

  subscribe(type: string, handler: EventHandler): () => void {
    const set = this.eventHandlers.get(type) ?? new Set<EventHandler>();
    this.eventHandlers.set(type, set);
    set.add(handler);
    return () => set.delete(handler);
  }

  subscribeAll(handler: EventHandler): () => void {
    return addTo(this.allHandlers, handler);
  }

  subscribeSnapshot(handler: SnapshotHandler): () => void {
    return addTo(this.snapshotHandlers, handler);
  }

  subscribeStatus(handler: StatusHandler): () => void {
    return addTo(this.statusHandlers, handler);
  }

  currentSeq(): number {
    return this.lastSeq;
  }

  close(): void {
    this.closed = true;
    if (this.timer !== null) {
      this.deps.clearTimer(this.timer);
      this.timer = null;
    }
    if (this.desktopUnlisten) {
      try {
        this.desktopUnlisten();
      } catch {
        // the listener is gone either way
      }
      this.desktopUnlisten = null;
    }
    const socket = this.socket;
    this.socket = null;
    socket?.close();
  }

  private async connectDesktop(): Promise<void> {
    if (this.desktopUnlisten || this.desktopConnecting) return;
    this.desktopConnecting = true;
    try {
      const listen = await this.deps.loadListen();
      const unlisten = await listen<Record<string, unknown>>(UPDATE_EVENT, (event) => {
        const payload = event.payload && typeof event.payload === "object" ? event.payload : {};
        this.dispatchSnapshot({ type: "update", ...payload } as LiveSnapshot);
      });
      if (this.closed) {
        unlisten();
        return;
      }
      this.desktopUnlisten = unlisten;
      this.emitStatus("open");
    } catch {
      this.emitStatus("error");
    } finally {
      this.desktopConnecting = false;
    }
  }

  private connectBrowser(): void {
    if (this.socket && this.socket.readyState !== SOCKET_CLOSED) return;
    const token = this.deps.readToken();
    if (!token) {
      this.startTimer(TOKEN_RETRY_MS);
      return;
    }
    const { protocol, host } = this.deps.location();
    let url = `${protocol === "https:" ? "wss:" : "ws:"}//${host}/?token=${encodeURIComponent(token)}`;
    if (this.lastSeq > 0) url += `&since=${this.lastSeq}`;

    let socket: SocketLike;
    try {
      socket = this.deps.createSocket(url);
    } catch {
      this.scheduleReconnect();
      return;
    }
    this.socket = socket;
    socket.onopen = () => {
      this.reconnectAttempt = 0;
      this.emitStatus("open");
    };
    socket.onmessage = (message) => this.handleFrame(message.data);
    socket.onerror = () => this.emitStatus("error");
    socket.onclose = () => {
      if (this.socket === socket) this.socket = null;
      this.emitStatus("closed");
      this.scheduleReconnect();
    };
  }

  private handleFrame(data: unknown): void {
    let frame: unknown;
    try {
      frame = JSON.parse(String(data));
    } catch {
      return;
    }
    if (!frame || typeof frame !== "object" || Array.isArray(frame)) return;
    const record = frame as Record<string, unknown>;
    if (isSnapshotType(record.type)) {
      this.dispatchSnapshot(record as LiveSnapshot);
      return;
    }
    if (typeof record.type !== "string" || typeof record.seq !== "number" || !Number.isFinite(record.seq)) return;
    this.lastSeq = Math.max(this.lastSeq, record.seq);
    this.dispatchEvent({ type: record.type, seq: record.seq, payload: record.payload });
  }

  private scheduleReconnect(): void {
    if (this.closed || this.timer !== null) return;
    const delay = reconnectDelay(this.reconnectAttempt);
    this.reconnectAttempt += 1;
    this.startTimer(delay);
  }

  private startTimer(ms: number): void {
    if (this.closed || this.timer !== null) return;
    this.timer = this.deps.setTimer(() => {
      this.timer = null;
      this.connect();
    }, ms);
  }

  private dispatchEvent(event: LiveEvent): void {
    for (const handler of [...(this.eventHandlers.get(event.type) ?? [])]) handler(event);
    for (const handler of [...this.allHandlers]) handler(event);
  }

  private dispatchSnapshot(snapshot: LiveSnapshot): void {
    for (const handler of [...this.snapshotHandlers]) handler(snapshot);
  }

  private emitStatus(status: LiveStatus): void {
    for (const handler of [...this.statusHandlers]) handler(status);
  }
}

function addTo<T>(set: Set<T>, handler: T): () => void {
  set.add(handler);
  return () => set.delete(handler);
}

let pageStream: LiveUpdateStream | null = null;

/** The page's single stream, created and connected on first use. */
export function getLiveStream(): LiveUpdateStream {
  if (!pageStream) {
    pageStream = new LiveUpdateStream();
    pageStream.connect();
  }
  return pageStream;
}

/** Test seam: forget the page's stream (closing it) so the next call makes a new one. */
export function resetLiveStream(): void {
  pageStream?.close();
  pageStream = null;
}
