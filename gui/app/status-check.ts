// The shell's status check: is the current project set up? A negative or failed answer
// also forgets the browser's note that onboarding finished.

import { fetchRoute } from "../core/api";
import { ONBOARDED_KEY } from "../core/store/storage-keys";

export interface StatusCheckDeps {
  fetchStatus: () => Promise<unknown>;
  storage: Pick<Storage, "removeItem"> | null;
}

const defaultDeps = (): StatusCheckDeps => ({
  fetchStatus: () => fetchRoute("status"),
  storage: typeof localStorage === "undefined" ? null : localStorage,
});

export async function checkInitialized(deps: StatusCheckDeps = defaultDeps()): Promise<boolean> {
  let initialized = false;
  try {
    const reply = (await deps.fetchStatus()) as { initialized?: unknown } | null;
    initialized = reply?.initialized === true;
  } catch {
    initialized = false;
  }
  if (!initialized) {
    try {
      deps.storage?.removeItem(ONBOARDED_KEY);
    } catch {
      // Storage may be unavailable; nothing to forget then.
    }
  }
  return initialized;
}
