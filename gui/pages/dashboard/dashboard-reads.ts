// The dashboard's two 30-second reads: the drift and receipt figures per agent, and the
// model-usage ledger. Every failed read falls back quietly.

import { mapInFlight } from "../../core/api";
import type { RouteFetcher } from "../../core/api/polls";
import { roleCodeFor } from "../../core/store/role-codes";
import { readDriftHistory, readDriftSweep, readReceiptHistory, readUsageReport } from "../../core/tables/read-replies";
import type { DriftRecords, DriftSweepEntry, ModelUsageReport } from "../../core/tables/types";
import { readRoleRecords } from "../../core/store/read-records";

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
