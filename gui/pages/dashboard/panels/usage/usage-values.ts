// What the token-usage panel shows, read from the `model/usage` ledger. A missing number
// counts 0 and a missing list or map is empty, so a null report is all zeros and empty lists.

import { isText } from "../../../../core/guards";
import { humanizeKey, labelAccessPath, labelUsagePurpose, sortUsageBuckets } from "../../../../core/tables/metrics";
import type { ModelUsageReport, UsageBucket } from "../../../../core/tables/types";
import { formatTimeAgo } from "../../../../core/ui/time";

const num = (value: unknown): number => (typeof value === "number" && Number.isFinite(value) ? value : 0);
const str = (value: unknown): string => (typeof value === "string" ? value : "");
const list = (value: unknown): Record<string, unknown>[] =>
  Array.isArray(value) ? value.filter((v): v is Record<string, unknown> => !!v && typeof v === "object") : [];
const buckets = (value: unknown): Record<string, UsageBucket> =>
  value && typeof value === "object" && !Array.isArray(value) ? (value as Record<string, UsageBucket>) : {};

/** x as a share of the total: no decimal when it is the whole, else one; "0%" for a zero total. */
export function shareOf(x: number, total: number): string {
  if (!(total > 0)) return "0%";
  const percent = (x / total) * 100;
  return `${x === total ? percent.toFixed(0) : percent.toFixed(1)}%`;
}

export interface UsageTile {
  label: string;
  value: string;
  detail: string;
}

export interface UsageBucketRow {
  key: string;
  label: string;
  detail: string;
  share: string;
}

export interface RoutingRow {
  id: string;
  title: string;
  detail: string;
  selected: string[];
  rationale?: string;
  fallback?: string;
}

export interface ReceiptRow {
  id: string;
  failed: boolean;
  purpose: string;
  detail: string;
  source: string;
  tokens: string;
  accessPath: string;
  status: string;
}

export interface UsageView {
  header: string[];
  tiles: UsageTile[];
  purposes: UsageBucketRow[];
  providers: UsageBucketRow[];
  decisionCount: number;
  decisions: RoutingRow[];
  recordCount: number;
  records: ReceiptRow[];
  notes: [string, string][];
  extraNotes: string[];
}

const route = (entries: Record<string, unknown>[]) => entries.map((e) => `${humanizeKey(str(e.capability))} via ${str(e.provider)}`);

export function buildUsageView(report: ModelUsageReport | null, nowMs: number, locale?: string): UsageView {
  const r: Record<string, unknown> = report ?? {};
  const group = (n: number) => n.toLocaleString(locale);
  const total = num(r.total_tokens);
  const input = num(r.input_tokens);
  const output = num(r.output_tokens);
  const overheadPct = num(r.zelk_overhead_percent).toFixed(2);
  const share = (x: number) => shareOf(x, total);
  const bucketRows = (map: unknown, label: (key: string) => string): UsageBucketRow[] =>
    sortUsageBuckets(buckets(map))
      .slice(0, 6)
      .map(([key, b]) => {
        const calls = num(b.call_count);
        return {
          key,
          label: label(key),
          detail: `${calls} ${calls === 1 ? "call" : "calls"} · ${group(num(b.total_tokens))} tokens`,
          share: share(num(b.total_tokens)),
        };
      });
  const routing = list(r.routing_decisions);
  const records = list(r.records);
  return {
    header: [
      `ZELK overhead: ${overheadPct}%`,
      `Total tokens: ${total > 0 ? group(total) : "none"}`,
      `Harnesses: ${Object.keys(buckets(r.by_provider)).length}`,
      `Calls: ${group(num(r.call_count))}`,
    ],
    tiles: [
      { label: "ZELK overhead", value: total > 0 ? `${overheadPct}%` : "0%", detail: `${group(num(r.zelk_overhead_tokens))} tokens` },
      {
        label: "Internal language",
        value: group(num(r.internal_language_tokens)),
        detail: `${group(num(r.internal_language_call_count))} calls · ${share(num(r.internal_language_tokens))}`,
      },
      { label: "Work tokens", value: group(num(r.work_tokens)), detail: `${share(num(r.work_tokens))} of total` },
      { label: "Total tokens", value: group(total), detail: `${group(input)} in · ${group(output)} out` },
      {
        label: "Model calls",
        value: group(num(r.call_count)),
        detail: `${group(num(r.success_count))} ok · ${group(num(r.failure_count))} failed`,
      },
      {
        label: "Free language",
        value: group(num(r.internal_language_free_tokens)),
        detail: `${share(num(r.internal_language_free_tokens))} of total`,
      },
      {
        label: "Paid language",
        value: group(num(r.internal_language_paid_tokens)),
        detail: `${share(num(r.internal_language_paid_tokens))} of total`,
      },
    ],
    purposes: bucketRows(r.by_purpose, labelUsagePurpose),
    providers: bucketRows(r.by_provider, (key) => key),
    decisionCount: routing.length,
    decisions: routing.slice(0, 5).map((d, i) => {
      const at = str(d.created_at);
      const rationale = Array.isArray(d.rationale) ? d.rationale.find((line): line is string => typeof line === "string") : undefined;
      const chain = list(d.fallback_chain);
      return {
        id: str(d.decision_id) || String(i),
        title: `${labelUsagePurpose(str(d.purpose))} · ${humanizeKey(str(d.artifact_kind))}`,
        detail: `${str(d.difficulty)} job · ${at ? formatTimeAgo(at, nowMs) : ""}${d.fallback_used === true ? " · fallback used" : ""}`,
        selected: route(list(d.selected).slice(0, 4)),
        rationale,
        fallback: chain.length > 0 ? `Fallback route available: ${route(chain.slice(0, 2)).join(", ")}` : undefined,
      };
    }),
    recordCount: records.length,
    records: records.slice(0, 12).map((rec, i) => {
      const at = str(rec.at);
      const recIn = num(rec.input_tokens);
      const recOut = num(rec.output_tokens);
      const access = labelAccessPath(str(rec.access_path) || null);
      return {
        id: str(rec.id) || String(i),
        failed: rec.status === "failure",
        purpose: labelUsagePurpose(str(rec.purpose)),
        detail: `${str(rec.plane)} · ${access} · ${at ? formatTimeAgo(at, nowMs) : ""}`,
        source: `${str(rec.provider)}${str(rec.model) ? ` · ${str(rec.model)}` : ""}`,
        tokens: `${group(num(rec.total_tokens))} tokens${recIn !== 0 || recOut !== 0 ? ` · ${group(recIn)}/${group(recOut)}` : ""}`,
        accessPath: access,
        status: str(rec.status),
      };
    }),
    notes: [
      ["Total tokens used", group(total)],
      ["Input / output tokens", `${group(input)} / ${group(output)}`],
      ["Per-task records", group(records.filter((rec) => str(rec.task_id) !== "").length)],
      ["Unclassified tokens", group(num(r.unclassified_tokens))],
    ],
    extraNotes: (Array.isArray(r.notes) ? r.notes : []).filter(isText).slice(0, 3),
  };
}

export const USAGE_TEXTS = {
  noPurposes: "No model usage has been recorded for this session yet.",
  noProviders: "Harness usage will appear after setup or runtime model work records a receipt.",
  noDecisions: "Model choices will appear after ZELK plans work that needs a specific capability.",
  noRecords:
    "No model usage yet. When setup or team work uses a model, the record will land here with purpose, source, access path, and token count.",
  attribution:
    "ZELK overhead is setup, planning, replan, unblock, live-language, and task-sharpening token use. Team work tokens are the tokens spent producing deliverables. Provider pricing is not treated as authoritative here because external rates and billing hooks can change.",
} as const;
