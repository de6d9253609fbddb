// Readers for the daemon replies the dashboard and the trust views poll themselves (drift,
// receipts, model usage). Each gives records of the types in ./types: a member in another
// type is absent, list items that are not records (or lack their time) are dropped.

import { isRecord, isText } from "../guards";
import { flag, listOf, mapOf, number, readList, record, shape, text, type Reader } from "../read-shape";
import type {
  DriftRate,
  DriftSample,
  DriftSweepEntry,
  ModelUsageReport,
  PeerReport,
  SignedReceipt,
  UlvekScore,
  UsageBucket,
} from "./types";

const textOrNumber: Reader<string | number> = (value) => (isText(value) ? value : number(value));

const peerReport = shape<PeerReport>({
  reporterId: text,
  reporter_id: text,
  severity: number,
  reason: text,
  timestamp: textOrNumber,
});

const ulvekScore = shape<UlvekScore>({
  score: number,
  severity: text,
  signals: record,
  receiptCount: number,
  driftRate: number,
  accelerating: flag,
});

const sweepEntry = shape<DriftSweepEntry>({
  agentId: text,
  compositeDriftScore: number,
  ulvekScore,
  recentReports: listOf(peerReport),
  shouldTransition: flag,
  criticalCount: number,
});

export const readDriftSweep = readList(sweepEntry);

const sample = shape<Partial<DriftSample>>({ timestamp: number, score: number });

/** Score samples; one without a numeric time or score is no sample. */
export const readDriftHistory = (raw: unknown): DriftSample[] =>
  readList(sample)(raw).filter((s): s is DriftSample => s.timestamp !== undefined && s.score !== undefined);

const receipt = shape<Partial<SignedReceipt>>({
  receiptId: text,
  agentTimestamp: number,
  persistedAt: text,
  actionType: text,
  signature: text,
  payloadHash: text,
});

/** Signed receipts; one without a numeric agent time cannot be placed and is dropped. */
export const readReceiptHistory = (raw: unknown): SignedReceipt[] =>
  readList(receipt)(raw).filter((r): r is SignedReceipt => r.agentTimestamp !== undefined);

export const readDriftRate: (raw: unknown) => DriftRate | null = (raw) =>
  shape<DriftRate>({ direction: text, slope: number, samples: number })(raw) ?? null;

const usageBucket = shape<UsageBucket>({ total_tokens: number, call_count: number, attributed_cost_usd: number });
const usageBuckets = mapOf(usageBucket);

/**
 * The usage ledger: its buckets read into their types; the other members stay as sent (the
 * usage panel reads each of them by its type).
 */
export function readUsageReport(raw: unknown): ModelUsageReport | null {
  if (!isRecord(raw)) return null;
  const report: ModelUsageReport = { ...raw };
  report.by_purpose = usageBuckets(raw.by_purpose);
  report.by_provider = usageBuckets(raw.by_provider);
  if (report.by_purpose === undefined) delete report.by_purpose;
  if (report.by_provider === undefined) delete report.by_provider;
  return report;
}
