// Figures and labels of the trust views and the token-usage panel.

import type { UsageBucket } from "./types";

export function formatMetric(value: unknown, suffix = "", locale?: string): string {
  return typeof value === "number" && Number.isFinite(value) ? `${value.toLocaleString(locale)}${suffix}` : "pending";
}

export function pickMetricTextClass(value: unknown, className = "text-foreground"): string {
  return typeof value === "number" && Number.isFinite(value) ? className : "text-muted-foreground";
}

const PURPOSE_LABELS: Readonly<Record<string, string>> = {
  setup_preview: "Wizard preview",
  setup: "Wizard setup",
  live_naturalization: "Live language",
  owner_broadcast: "CEO broadcast",
  unblock_boost: "Unblock boost",
  replan: "Replan",
  task_sharpening: "Task sharpening",
  runtime_work: "Team work",
};

const ACCESS_PATH_LABELS: Readonly<Record<string, string>> = {
  local_free: "Local/free",
  direct_key: "Direct key",
  zelk_pool: "ZELK pool",
};

function capitaliseWords(text: string): string {
  return text.replace(/(^|\s)(\S)/g, (_m, space: string, letter: string) => space + letter.toUpperCase());
}

export function labelUsagePurpose(purpose: string): string {
  if (Object.hasOwn(PURPOSE_LABELS, purpose)) return PURPOSE_LABELS[purpose];
  return capitaliseWords(purpose.replace(/[_.-]+/g, " "));
}

export function labelAccessPath(path: string | undefined | null): string {
  return path && Object.hasOwn(ACCESS_PATH_LABELS, path) ? ACCESS_PATH_LABELS[path] : "Unknown";
}

export function humanizeKey(text: string): string {
  return capitaliseWords(text.replace(/_/g, " "));
}

const num = (value: unknown) => (typeof value === "number" && Number.isFinite(value) ? value : 0);

export function sortUsageBuckets(buckets: Record<string, UsageBucket> | null | undefined): [string, UsageBucket][] {
  return Object.entries(buckets ?? {}).sort(
    ([, a], [, b]) =>
      num(b.total_tokens) - num(a.total_tokens) ||
      num(b.call_count) - num(a.call_count) ||
      num(b.attributed_cost_usd) - num(a.attributed_cost_usd),
  );
}
