// The dashboard's two 30-second reads as one hook: they start when the dashboard mounts and
// stop, dropping late answers, when it unmounts. An answer equal to the last one keeps the
// values held (the dashboard does not draw again for it).

import { useEffect, useState } from "react";
import { fetchRoute } from "../../core/api";
import { shareUnchanged } from "../../core/store/share-unchanged";
import type { DriftRecords, DriftSweepEntry, ModelUsageReport } from "../../core/tables/types";
import { startPolling, type RouteFetcher } from "../../core/api/polls";
import { runDriftPoll, runUsagePoll } from "./dashboard-reads";

export interface DashboardPolls {
  agentIdByRoleCode: Record<string, string>;
  sweepEntries: DriftSweepEntry[];
  driftRecordsByAgent: Record<string, DriftRecords>;
  usageReport: ModelUsageReport | null;
}

const routeFetcher: RouteFetcher = (route, options) => fetchRoute(route, options);

export function useDashboardPolls(fetcher: RouteFetcher = routeFetcher): DashboardPolls {
  const [agentIdByRoleCode, setAgentIds] = useState<Record<string, string>>({});
  const [sweepEntries, setSweepEntries] = useState<DriftSweepEntry[]>([]);
  const [driftRecordsByAgent, setDriftRecords] = useState<Record<string, DriftRecords>>({});
  const [usageReport, setUsageReport] = useState<ModelUsageReport | null>(null);

  useEffect(() => {
    const stopDrift = startPolling(
      () => runDriftPoll(fetcher),
      (result) => {
        setAgentIds((present) => shareUnchanged(present, result.agentIdByRoleCode));
        setSweepEntries((present) => shareUnchanged(present, result.sweepEntries));
        setDriftRecords((present) => shareUnchanged(present, result.driftRecordsByAgent));
      },
    );
    const stopUsage = startPolling(
      () => runUsagePoll(fetcher),
      (report) => setUsageReport((present) => shareUnchanged(present, report)),
    );
    return () => {
      stopDrift();
      stopUsage();
    };
  }, [fetcher]);

  return { agentIdByRoleCode, sweepEntries, driftRecordsByAgent, usageReport };
}
