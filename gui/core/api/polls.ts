// The dashboard's two 30-second reads (the drift and receipt figures per agent, and the
// model-usage ledger; every failed read falls back quietly) and the loop that runs a poll on
// an interval, shared by the dashboard and the agent-health page.

import { mapInFlight } from "./calls-in-flight";
import { roleCodeFor } from "../store/role-codes";
import { readDriftHistory, readDriftSweep, readReceiptHistory, readUsageReport } from "../tables/read-replies";
import type { DriftRecords, DriftSweepEntry, ModelUsageReport } from "../tables/types";
import { readRoleRecords } from "../store/read-records";

export const POLL_INTERVAL_MS = 30_000;

export type RouteFetcher = (route: string, options?: { method?: string; body?: string }) => Promise<unknown>;

export interface DriftPollResult {
  agentIdByRoleCode: Record<string, string>;
  sweepEntries: DriftSweepEntry[];
  driftRecordsByAgent: Record<string, DriftRecords>;
}

/** A list reply through its reader; a failed request or a reply that is no list is empty. */
async function listOr<T>(request: Promise<unknown>, read: (raw: unknown) => T[]): Promise<T[]> {
  try {
    return read(await request);
  } catch {
    return [];
  }
}

export async function runDriftPoll(fetchRoute: RouteFetcher): Promise<DriftPollResult> {
  const [roles, sweep] = await Promise.all([
    listOr(fetchRoute("roles"), readRoleRecords),
    listOr(fetchRoute("drift/sweep"), readDriftSweep),
  ]);
  const agentIdByRoleCode: Record<string, string> = {};
  for (const role of roles) {
    if (role.current_agent_id) {
      // A slug the list lacks is written with the position 00 here.
      agentIdByRoleCode[roleCodeFor(role.role_slug, role.title, roles, 0)] = role.current_agent_id;
    }
  }
  const agentIds = [...new Set(Object.values(agentIdByRoleCode))];
  const post = (route: string, agentId: string) => fetchRoute(route, { method: "POST", body: JSON.stringify({ agent_id: agentId }) });
  const records = await mapInFlight(agentIds, async (agentId) => {
    const [history, receipts] = await Promise.all([
      listOr(post("drift/history", agentId), readDriftHistory),
      listOr(post("receipt/history", agentId), readReceiptHistory),
    ]);
    return [agentId, { history, receipts }] as const;
  });
  return { agentIdByRoleCode, sweepEntries: sweep, driftRecordsByAgent: Object.fromEntries(records) };
}

export async function runUsagePoll(fetchRoute: RouteFetcher): Promise<ModelUsageReport | null> {
  try {
    return readUsageReport(await fetchRoute("model/usage"));
  } catch {
    return null;
  }
}

/**
 * Runs a poll at once and then on every interval; answers that arrive after stop are dropped.
 * A tick that finds the poll before still waiting on its answers is skipped: on a slow daemon
 * (or a big team) the rounds do not pile up on each other.
 */
export function startPolling<T>(
  poll: () => Promise<T>,
  deliver: (value: T) => void,
  intervalMs = POLL_INTERVAL_MS,
  timers: { set: (fn: () => void, ms: number) => unknown; clear: (timer: unknown) => void } = {
    set: (fn, ms) => setInterval(fn, ms),
    clear: (timer) => clearInterval(timer as ReturnType<typeof setInterval>),
  },
): () => void {
  let stopped = false;
  let waiting = false;
  const tick = () => {
    if (waiting) return;
    const round = poll();
    waiting = true;
    void round
      .then(
        (value) => {
          if (!stopped) deliver(value);
        },
        () => {},
      )
      .finally(() => {
        waiting = false;
      });
  };
  tick();
  const timer = timers.set(tick, intervalMs);
  return () => {
    stopped = true;
    timers.clear(timer);
  };
}
