// The dashboard's two 30-second reads: the drift and receipt figures per agent, and the
// model-usage ledger. Every failed read falls back quietly.

import { mapInFlight } from "../../core/api";
import { roleCodeForRole } from "../../core/tables/drift";
import type { DriftRecords, DriftSample, DriftSweepEntry, ModelUsageReport, SignedReceipt } from "../../core/tables/types";
import type { RoleRecord } from "../../core/store/records";

export const POLL_INTERVAL_MS = 30_000;

export type RouteFetcher = (route: string, options?: { method?: string; body?: string }) => Promise<unknown>;

export interface DriftPollResult {
  agentIdByRoleCode: Record<string, string>;
  sweepEntries: DriftSweepEntry[];
  driftRecordsByAgent: Record<string, DriftRecords>;
}

async function listOr<T>(read: Promise<unknown>): Promise<T[]> {
  try {
    const value = await read;
    return Array.isArray(value) ? (value as T[]) : [];
  } catch {
    return [];
  }
}

export async function runDriftPoll(fetchRoute: RouteFetcher): Promise<DriftPollResult> {
  const [roles, sweep] = await Promise.all([
    listOr<RoleRecord>(fetchRoute("roles")),
    listOr<DriftSweepEntry>(fetchRoute("drift/sweep")),
  ]);
  const agentIdByRoleCode: Record<string, string> = {};
  for (const role of roles) {
    if (role && typeof role.current_agent_id === "string" && role.current_agent_id) {
      agentIdByRoleCode[roleCodeForRole(role, roles)] = role.current_agent_id;
    }
  }
  const agentIds = [...new Set(Object.values(agentIdByRoleCode))];
  const post = (route: string, agentId: string) =>
    fetchRoute(route, { method: "POST", body: JSON.stringify({ agent_id: agentId }) });
  const records = await mapInFlight(agentIds, async (agentId) => {
    const [history, receipts] = await Promise.all([
      listOr<DriftSample>(post("drift/history", agentId)),
      listOr<SignedReceipt>(post("receipt/history", agentId)),
    ]);
    return [agentId, { history, receipts }] as const;
  });
  return { agentIdByRoleCode, sweepEntries: sweep, driftRecordsByAgent: Object.fromEntries(records) };
}

export async function runUsagePoll(fetchRoute: RouteFetcher): Promise<ModelUsageReport | null> {
  try {
    const value = await fetchRoute("model/usage");
    return value && typeof value === "object" ? (value as ModelUsageReport) : null;
  } catch {
    return null;
  }
}

/** Runs a poll at once and then on every interval; answers that arrive after stop are dropped. */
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
  const tick = () => {
    void poll().then(
      (value) => {
        if (!stopped) deliver(value);
      },
      () => {},
    );
  };
  tick();
  const timer = timers.set(tick, intervalMs);
  return () => {
    stopped = true;
    timers.clear(timer);
  };
}
