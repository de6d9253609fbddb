export class WebDriverError extends Error {
  status: number;
  error?: string;
}

export function request(base: string, method: string, path: string, body?: unknown, timeoutMs?: number): Promise<any>;
export function waitForDriver(base: string, timeoutMs?: number): Promise<unknown>;

export class Element {
  readonly session: Session;
  readonly id: string;
  click(): Promise<void>;
  clear(): Promise<void>;
  sendKeys(text: string): Promise<void>;
  text(): Promise<string>;
  property(name: string): Promise<unknown>;
  attribute(name: string): Promise<string | null>;
  rect(): Promise<{ x: number; y: number; width: number; height: number }>;
}

export class Session {
  readonly base: string;
  readonly id: string;
  readonly capabilities: Record<string, unknown>;
  static create(base: string, capabilities: Record<string, unknown>, timeoutMs?: number): Promise<Session>;
  call(method: string, path: string, body?: unknown): Promise<any>;
  navigate(url: string): Promise<void>;
  url(): Promise<string>;
  back(): Promise<void>;
  title(): Promise<string>;
  windowRect(): Promise<{ x: number; y: number; width: number; height: number }>;
  setWindowRect(rect: {
    width?: number;
    height?: number;
    x?: number;
    y?: number;
  }): Promise<{ x: number; y: number; width: number; height: number }>;
  find(css: string): Promise<Element>;
  findAll(css: string): Promise<Element[]>;
  hover(element: Element): Promise<void>;
  pressKey(key: string): Promise<void>;
  execute<T = any>(script: string | ((...args: any[]) => T), ...args: unknown[]): Promise<any>;
  executeAsync<T = any>(script: (...args: any[]) => T | Promise<T>, ...args: unknown[]): Promise<any>;
  settle(): Promise<unknown>;
  screenshot(path?: string): Promise<Buffer>;
  waitUntil(probe: (...args: any[]) => unknown, args?: unknown[], options?: { timeoutMs?: number; what?: string }): Promise<any>;
  close(): Promise<void>;
}
