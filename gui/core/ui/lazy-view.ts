// A view that loads its module on first render: the page's first screen carries only what it
// shows, and every other page or panel arrives as its own chunk when it is opened, or earlier,
// fetched in the background once the first frame is drawn (`preloadViews`).

import { lazy, type ComponentType, type LazyExoticComponent } from "react";

// eslint-disable-next-line @typescript-eslint/no-explicit-any -- any view, whatever its props
export type LazyView<C extends ComponentType<any>> = LazyExoticComponent<C> & {
  /** Fetches the view's module now; the first render then needs no wait. */
  preload(): Promise<unknown>;
};

/** `lazyView(() => import("./today-page"), "TodayPage")`: the named export, loaded on demand. */
// eslint-disable-next-line @typescript-eslint/no-explicit-any -- any view, whatever its props
export function lazyView<M extends Record<K, ComponentType<any>>, K extends keyof M>(load: () => Promise<M>, name: K): LazyView<M[K]> {
  type Loaded = { default: M[K] };
  let loaded: Loaded | undefined;
  const preload = () =>
    load().then((module) => {
      loaded ??= { default: module[name] };
      return module;
    });
  // React's lazy takes any thenable, and one that answers at once resolves the view in the render
  // that first shows it. A promise answers only after that render, even a settled one: the
  // boundary shows its fallback, and React holds the view back for a few hundred milliseconds
  // after a fallback appears, so a view fetched in the background still came late on its click.
  const view = lazy((): Promise<Loaded> => {
    const ready = loaded;
    if (ready) return { then: (resolve: (value: Loaded) => void) => resolve(ready) } as unknown as Promise<Loaded>;
    return preload().then((module) => ({ default: module[name] }));
  }) as LazyView<M[K]>;
  view.preload = preload;
  return view;
}

function preloadOf(view: unknown): (() => Promise<unknown>) | null {
  const preload = (view as { preload?: unknown } | null)?.preload;
  return typeof preload === "function" ? (preload as () => Promise<unknown>) : null;
}

/**
 * Fetches the modules of every lazy view among `views`, one after another (a failed fetch is
 * left for the view's own render to report). Views that are not lazy are skipped.
 */
export async function preloadViews(views: Iterable<unknown>): Promise<void> {
  for (const view of views) {
    const preload = preloadOf(view);
    if (!preload) continue;
    try {
      await preload();
    } catch {
      // The view's first render loads it again and shows its own failure.
    }
  }
}

/** Runs `task` once the next frame has been drawn; the returned function cancels it. */
export function afterFirstFrame(task: () => void): () => void {
  let timer: ReturnType<typeof setTimeout> | undefined;
  // A frame callback runs before that frame is painted; a timeout set from it runs after.
  const frame = requestAnimationFrame(() => {
    timer = setTimeout(task, 0);
  });
  return () => {
    cancelAnimationFrame(frame);
    if (timer !== undefined) clearTimeout(timer);
  };
}
