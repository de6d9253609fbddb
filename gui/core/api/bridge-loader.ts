// Lazy access to the two desktop bridge modules (commands and events). They are loaded
// the first time the page needs them and reused afterwards; in a plain browser they are
// never fetched. The glob keeps this file compiling while the modules are absent and lets
// the bundler split them into their own chunks.

export type InvokeFn = (cmd: string, args?: Record<string, unknown>, options?: unknown) => Promise<unknown>;
export type UnlistenFn = () => void;
export type ListenFn = <T = unknown>(
  event: string,
  handler: (event: { event: string; id?: number; payload: T }) => void,
  options?: unknown,
) => Promise<UnlistenFn>;

export interface BridgeModules {
  invoke: InvokeFn;
  listen: ListenFn;
}

type Loader = () => Promise<unknown>;

const invokeModules = import.meta.glob("../bridge/invoke.ts", { import: "invoke" }) as Record<string, Loader>;
const eventModules = import.meta.glob("../bridge/event.ts", { import: "listen" }) as Record<string, Loader>;

let override: Partial<BridgeModules> | null = null;
let invokeCache: Promise<InvokeFn> | null = null;
let listenCache: Promise<ListenFn> | null = null;

async function loadExport<T>(modules: Record<string, Loader>, name: string): Promise<T> {
  const loader = Object.values(modules)[0];
  if (!loader) throw new Error(`desktop bridge module is missing (${name})`);
  const fn = await loader();
  if (typeof fn !== "function") throw new Error(`desktop bridge module has no ${name}`);
  return fn as T;
}

/** The command function of the bridge; a failed load is retried on the next call. */
export function loadInvoke(): Promise<InvokeFn> {
  if (override?.invoke) return Promise.resolve(override.invoke);
  if (!invokeCache) {
    invokeCache = loadExport<InvokeFn>(invokeModules, "invoke");
    invokeCache.catch(() => (invokeCache = null));
  }
  return invokeCache;
}

/** The event-listening function of the bridge; a failed load is retried on the next call. */
export function loadListen(): Promise<ListenFn> {
  if (override?.listen) return Promise.resolve(override.listen);
  if (!listenCache) {
    listenCache = loadExport<ListenFn>(eventModules, "listen");
    listenCache.catch(() => (listenCache = null));
  }
  return listenCache;
}

/** Test seam: replace the bridge modules (null restores the real ones). */
export function setBridgeModules(modules: Partial<BridgeModules> | null): void {
  override = modules;
  invokeCache = null;
  listenCache = null;
}
