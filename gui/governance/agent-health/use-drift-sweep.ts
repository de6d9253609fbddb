// The page's own 30-second poll of the drift sweep: at once when the page opens, then every
// 30 s until it closes. A good reply replaces the list and stamps the time; a failed one
// changes nothing.

import { useEffect, useState } from "react";
import { fetchRoute } from "../../core/api";
import { readDriftSweep } from "../../core/tables/read-replies";
import type { DriftSweepEntry } from "../../core/tables/types";
import { startPolling, type RouteFetcher } from "../../core/api/polls";
import { DRIFT_SWEEP_INTERVAL_MS } from "./drift-values";

export interface DriftSweep {
  entries: DriftSweepEntry[];
  /** When the last good sweep arrived (ms), or null before the first. */
  lastSweepAt: number | null;
}

export const routeFetcher: RouteFetcher = (route, options) => fetchRoute(route, options);

async function readSweep(fetcher: RouteFetcher): Promise<DriftSweepEntry[]> {
  const reply = await fetcher("drift/sweep");
  if (!Array.isArray(reply)) throw new Error("drift/sweep answered with something other than a list");
  return readDriftSweep(reply);
}

export function useDriftSweep(fetcher: RouteFetcher = routeFetcher, now: () => number = Date.now): DriftSweep {
  const [sweep, setSweep] = useState<DriftSweep>({ entries: [], lastSweepAt: null });
  useEffect(
    () =>
      startPolling(
        () => readSweep(fetcher),
        (entries) => setSweep({ entries, lastSweepAt: now() }),
        DRIFT_SWEEP_INTERVAL_MS,
      ),
    [fetcher, now],
  );
  return sweep;
}
