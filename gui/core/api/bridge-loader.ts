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

async function loadExport<T>(modules: Record<string, Loader>, name: string): Promise<T> {
  const loader = Object.values(modules)[0];
  if (!loader) throw new Error(`desktop bridge module is missing (${name})`);
  const fn = await loader();
  if (typeof fn !== "function") throw new Error(`desktop bridge module has no ${name}`);
  return fn as T;
}

/** Loads one export on first use and reuses it; a failed load is retried on the next call. */
function cachedExport<K extends keyof BridgeModules>(key: K, modules: Record<string, Loader>): () => Promise<BridgeModules[K]> {
  let cache: Promise<BridgeModules[K]> | null = null;
  return () => {
    if (!cache) {
      const loading = loadExport<BridgeModules[K]>(modules, key);
      cache = loading;
      loading.catch(() => {
        if (cache === loading) cache = null;
      });
    }
    return cache;
  };
}

/** The command function of the bridge. */
export const loadInvoke = cachedExport("invoke", invokeModules);

/** The event-listening function of the bridge. */
export const loadListen = cachedExport("listen", eventModules);
