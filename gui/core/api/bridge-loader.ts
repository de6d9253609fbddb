// Access to the two desktop bridge modules (commands and events). They are part of the first
// load: the dashboard's first request needs them, and fetching them on demand put two round
// trips between the page's first render and its data. The glob keeps this file compiling
// where a module is absent, and the missing module is reported on first use.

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

type Modules = Record<string, unknown>;

const invokeModules = import.meta.glob("../bridge/invoke.ts", { import: "invoke", eager: true }) as Modules;
const eventModules = import.meta.glob("../bridge/event.ts", { import: "listen", eager: true }) as Modules;

async function loadExport<T>(modules: Modules, name: string): Promise<T> {
  const entries = Object.values(modules);
  if (entries.length === 0) throw new Error(`desktop bridge module is missing (${name})`);
  const fn = entries[0];
  if (typeof fn !== "function") throw new Error(`desktop bridge module has no ${name}`);
  return fn as T;
}

/** Loads one export on first use and reuses it; a failed load is retried on the next call. */
function cachedExport<K extends keyof BridgeModules>(key: K, modules: Modules): () => Promise<BridgeModules[K]> {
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
