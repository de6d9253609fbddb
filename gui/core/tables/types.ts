// Daemon replies read by the dashboard and the trust views.

export interface PeerReport {
  reporterId?: string;
  reporter_id?: string;
  severity?: number;
  reason?: string;
  timestamp?: string | number;
}

export interface UlvekScore {
  score?: number;
  severity?: string;
  signals?: Record<string, unknown>;
  receiptCount?: number;
  driftRate?: number;
  accelerating?: boolean;
}

/** One entry of `drift/sweep`. */
export interface DriftSweepEntry {
  agentId?: string;
  compositeDriftScore?: number;
  ulvekScore?: UlvekScore;
  recentReports?: PeerReport[];
  shouldTransition?: boolean;
  criticalCount?: number;
}

/** The `drift/rate` reply: which way an agent's drift is heading. */
export interface DriftRate {
  direction?: "rising" | "falling" | "stable" | (string & {});
  slope?: number;
  samples?: number;
}

export interface DriftSample {
  timestamp: number;
  score: number;
}

export interface SignedReceipt {
  receiptId?: string;
  agentTimestamp: number;
  persistedAt?: string;
  actionType?: string;
  signature?: string;
  payloadHash?: string;
}

/** Per agent, from `drift/history` and `receipt/history`. */
export interface DriftRecords {
  history: DriftSample[];
  receipts: SignedReceipt[];
}

export interface UsageBucket {
  total_tokens?: number;
  call_count?: number;
  attributed_cost_usd?: number;
}

/** The `model/usage` ledger; only the buckets are read here. */
export interface ModelUsageReport {
  by_purpose?: Record<string, UsageBucket>;
  by_provider?: Record<string, UsageBucket>;
  [key: string]: unknown;
}
