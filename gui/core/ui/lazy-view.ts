// A view that loads its module on first render: the page's first screen carries only what it
// shows, and every other page or panel arrives as its own chunk when it is opened.

import { lazy, type ComponentType, type LazyExoticComponent } from "react";

/** `lazyView(() => import("./today-page"), "TodayPage")`: the named export, loaded on demand. */
export function lazyView<M extends Record<K, ComponentType<any>>, K extends keyof M>(
  load: () => Promise<M>,
  name: K,
): LazyExoticComponent<M[K]> {
  return lazy(async () => ({ default: (await load())[name] }));
}
