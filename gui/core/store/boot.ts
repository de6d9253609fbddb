// Boot the Control Room once per page: hydrate, then follow the live stream.
//
// A boot is done for its caller once the first state is in the store (the window shows it);
// the per-role reads of the first load go on, and the live stream is followed once they are
// all in. The live subscription is held by whoever booted. React's strict development mode
// mounts, unmounts and mounts again; the holders are counted so that the release of the first
// mount does not leave the second one without live updates.

import { hydrateControlRoom } from "./hydrate";
import { subscribeLiveUpdates } from "./live-merge";

interface Booting {
  /** The first state is in the store (or the first load failed). */
  drawn: Promise<void>;
  /** The whole first load is in. */
  loaded: Promise<void>;
}

let booting: Booting | null = null;
let holders = 0;
let unsubscribe: (() => void) | null = null;

function follow(): void {
  if (holders > 0 && !unsubscribe) unsubscribe = subscribeLiveUpdates();
}

export function bootControlRoom(): Promise<() => void> {
  holders += 1;
  let released = false;
  const release = () => {
    if (released) return;
    released = true;
    holders -= 1;
    if (holders === 0 && unsubscribe) {
      unsubscribe();
      unsubscribe = null;
    }
  };
  booting ??= startBoot();
  void booting.loaded.then(follow);
  return booting.drawn.then(() => release);
}

function startBoot(): Booting {
  let drawn!: () => void;
  const firstState = new Promise<void>((resolve) => (drawn = resolve));
  return { drawn: firstState, loaded: hydrateControlRoom(drawn).finally(drawn) };
}

/** Test seam: forget that the page booted. */
export function resetBoot(): void {
  unsubscribe?.();
  unsubscribe = null;
  booting = null;
  holders = 0;
}
