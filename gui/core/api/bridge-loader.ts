// Access to the two desktop bridge modules (commands and events), handed to the clients and the
// live stream as loaders so that their tests can give them others. The modules are part of the
// first load: the dashboard's first request needs them, and fetching them on demand put two
// round trips between the page's first render and its data.

import { listen } from "../bridge/event";
import { invoke } from "../bridge/invoke";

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

type Loaded<K extends keyof BridgeModules> = () => Promise<BridgeModules[K]>;

/** The command function of the bridge. */
export const loadInvoke: Loaded<"invoke"> = async () => invoke as InvokeFn;

/** The event-listening function of the bridge. */
export const loadListen: Loaded<"listen"> = async () => listen as unknown as ListenFn;
