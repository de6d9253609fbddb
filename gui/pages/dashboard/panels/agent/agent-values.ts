// What the agent panel shows, as plain functions: context use, the continuity guard's words,
// the task list's limits, which job description to show, the deliverable sweep and the
// quality receipts.

import { isNumber } from "../../../../core/guards";
import { count } from "../../../../core/operating/text";
import type { JdVersion, Task, TaskReceipt, TodayBrief } from "../../../../core/store/records";
import { stripProjectContext } from "../../../../core/tables/feeds";
import type { Deliverable } from "../../computed";
import { lastSegment } from "../../computed";
import { QUALITY_CHECK_TEXTS, type RoleProfile } from "./agent-tables";

export type AgentSection = "continuity" | "jd" | "skills" | "deliverables" | "receipts" | "health-memory";

/** The key of a section in the dashboard's per-agent section map. */
export function agentSectionKey(roleCode: string, section: AgentSection): string {
  return `${roleCode}:${section}`;
}

// ---- context use ----------------------------------------------------------------------

export function contextTextClass(pct: number | null | undefined): string {
  if (!isNumber(pct)) return "text-muted-foreground";
  if (pct > 80) return "text-destructive";
  if (pct > 60) return "text-orange-400";
  return "text-foreground";
}

export function contextBarClass(pct: number): string {
  if (pct > 80) return "bg-destructive";
  if (pct > 60) return "bg-orange-400";
  return "bg-primary";
}

export function contextLabel(pct: number | null | undefined): string {
  return isNumber(pct) ? `${pct}% ctx` : "ctx pending";
}

export function contextCaption(pct: number): string {
  if (pct <= 40) return "Plenty of headroom";
  if (pct <= 60) return "Healthy usage";
  if (pct <= 80) return "Getting warm, watch closely";
  return "High context usage, drift risk increases above 80%";
}

export function contextTokens(pct: number, window: number): string {
  return `${Math.round((window * pct) / 100).toLocaleString()} / ${window.toLocaleString()} tokens`;
}

// ---- continuity guard -----------------------------------------------------------------

export function guardLines(name: string, paused: boolean, drifting: boolean): string[] {
  if (paused && drifting) return [`${name} needs attention. Turn the guard back on or replace manually.`, "This role needs attention."];
  if (paused) return ["Continuity guard is off. You can turn it back on when you want ZELK to handle unhealthy roles automatically."];
  if (drifting) return [`If ${name} can no longer keep the role healthy, ZELK can preserve the memory and continue with a fresh teammate.`];
  return [`ZELK can preserve ${name}'s memory and keep the work moving if this role becomes unhealthy.`];
}

// ---- tasks ----------------------------------------------------------------------------

export const TASK_ROW_LIMIT = 6;

/** "+<n> more task(s)" beyond the rows shown, else nothing. */
export function moreTasksLabel(total: number): string | null {
  const more = total - TASK_ROW_LIMIT;
  return more > 0 ? `+${count(more, "more task", "more tasks")}` : null;
}

/** The artifact a task's "Open work" opens: its path's last segment, else its summary. */
export function workArtifactName(task: Pick<Task, "inflightPath" | "summary">): string {
  return lastSegment(task.inflightPath) ?? task.summary ?? "";
}

// ---- job description ------------------------------------------------------------------

export type JdView = { kind: "jd"; text: string; hash: string } | { kind: "profile"; profile: RoleProfile } | { kind: "none" };

export function jdHeader(active: JdVersion | undefined, profile: RoleProfile | undefined): string {
  if (active) return `active · v${active.version ?? ""}`;
  return profile?.title ?? "pending";
}

/** The published body without its project-context block; else the role profile; else nothing. */
export function jdView(active: JdVersion | undefined, profile: RoleProfile | undefined): JdView {
  const text = active ? stripProjectContext(active.body) : "";
  if (text) return { kind: "jd", text, hash: active?.hash || "pending" };
  if (profile) return { kind: "profile", profile };
  return { kind: "none" };
}

// ---- deliverables ---------------------------------------------------------------------

export const SWEEP_DELAY_MS = 1800;

/** The local sweep: a drifting agent's work from under 20 minutes ago is flagged. */
export function sweepVerdict(drifting: boolean, timeText: string): "safe" | "flagged" {
  if (!drifting || !timeText.includes("m ago")) return "safe";
  const minutes = Number.parseInt(timeText, 10);
  return Number.isFinite(minutes) && minutes < 20 ? "flagged" : "safe";
}

export function deliverablesOf(list: readonly Deliverable[], name: string, roleCode: string): Deliverable[] {
  return list.filter((d) => d.by === name || d.code === roleCode);
}

// ---- quality receipts -----------------------------------------------------------------

export interface FailedCheck {
  name: string;
  text: string;
}

interface ReceiptCheck {
  name?: unknown;
  passed?: unknown;
  detail?: unknown;
}

export function failedChecks(receipt: TaskReceipt | undefined): FailedCheck[] {
  const checks = Array.isArray(receipt?.checks) ? (receipt.checks as ReceiptCheck[]) : [];
  return checks
    .filter((c) => c && typeof c === "object" && c.passed === false)
    .map((c) => {
      const name = typeof c.name === "string" ? c.name : "";
      const known = Object.hasOwn(QUALITY_CHECK_TEXTS, name) ? QUALITY_CHECK_TEXTS[name] : undefined;
      const detail = typeof c.detail === "string" && c.detail ? c.detail : undefined;
      return { name: name.replace(/_/g, " "), text: known ?? detail ?? "This check did not pass." };
    });
}

const needsReview = (status: string | undefined) => status === "failed" || status === "partial";

export interface ReceiptLine {
  entry: TodayBrief["shippedToday"][number];
  task?: Task;
  failed: FailedCheck[];
  /** A failed or partial entry whose task carries no receipt. */
  unreceipted: boolean;
}

export interface QualityReceipts {
  show: boolean;
  header: string;
  lines: ReceiptLine[];
}

export function qualityReceipts(
  name: string,
  shippedToday: TodayBrief["shippedToday"],
  roleTasks: readonly Task[],
  allTasks: readonly Task[],
): QualityReceipts {
  const mine = shippedToday.filter((e) => e.byName === name);
  const show = mine.length > 0 || roleTasks.some((t) => needsReview(t.receipt?.status));
  const review = mine.filter((e) => needsReview(e.receiptStatus)).length;
  const lines = mine.map((entry) => {
    const task = allTasks.find((t) => t.id === entry.taskId);
    return { entry, task, failed: failedChecks(task?.receipt), unreceipted: needsReview(entry.receiptStatus) && !task?.receipt };
  });
  return { show, header: review > 0 ? `${review} need review` : `${mine.length} checked`, lines };
}
