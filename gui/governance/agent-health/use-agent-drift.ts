// One agent's score history and drift rate, asked once when shown and again only when the
// agent changes; a failed history is empty, a failed rate is none.

import { useEffect, useState } from "react";
import { readDriftHistory, readDriftRate } from "../../core/tables/read-replies";
import type { DriftRate, DriftSample } from "../../core/tables/types";
import type { RouteFetcher } from "../../core/api/polls";
import { routeFetcher } from "./use-drift-sweep";

export interface AgentDrift {
  history: DriftSample[];
  rate: DriftRate | null;
}

const NONE: AgentDrift = { history: [], rate: null };

export function useAgentDrift(agentId: string | undefined, fetcher: RouteFetcher = routeFetcher): AgentDrift {
  const [drift, setDrift] = useState<AgentDrift>(NONE);
  useEffect(() => {
    setDrift(NONE);
    if (!agentId) return;
    let live = true;
    const post = (route: string) => fetcher(route, { method: "POST", body: JSON.stringify({ agent_id: agentId }) });
    post("drift/history").then(
      (value) => live && setDrift((d) => ({ ...d, history: readDriftHistory(value) })),
      () => live && setDrift((d) => ({ ...d, history: [] })),
    );
    post("drift/rate").then(
      (value) => live && setDrift((d) => ({ ...d, rate: readDriftRate(value) })),
      () => live && setDrift((d) => ({ ...d, rate: null })),
    );
    return () => {
      live = false;
    };
  }, [agentId, fetcher]);
  return drift;
}
