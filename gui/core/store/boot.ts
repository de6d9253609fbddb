// Boot the Control Room once per page: hydrate, then follow the live stream.
//
// The live subscription is held by whoever booted. React's strict development mode mounts,
// unmounts and mounts again; the holders are counted so that the release of the first
// mount does not leave the second one without live updates.

import { hydrateControlRoom } from "./hydrate";
import { subscribeLiveUpdates } from "./live-merge";

let booting: Promise<void> | null = null;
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
  booting ??= hydrateControlRoom();
  return booting.then(() => {
    follow();
    return release;
  });
}

/** Test seam: forget that the page booted. */
export function resetBoot(): void {
  unsubscribe?.();
  unsubscribe = null;
  booting = null;
  holders = 0;
}
