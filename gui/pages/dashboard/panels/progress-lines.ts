// The summary lines that home and job progress both print from the one task progress, so
// the two always agree.

import type { Project, TodayBrief } from "../../../core/store/records";
import type { TaskProgress } from "../computed";

/** Open decisions plus pending assumptions: what waits on the owner. */
export function ownerQueueCount(openDecisions: number, pendingAssumptions: number): number {
  return openDecisions + pendingAssumptions;
}

/** Home: "<done> done · <outstanding> outstanding[ · <n> waiting][ · <n> need <owner>]". */
export function homeProgressLine(progress: TaskProgress, queue: number, ownerLabel: string): string {
  let line = `${progress.done.length} done · ${progress.outstanding.length} outstanding`;
  if (progress.blockedRows.length > 0) line += ` · ${progress.blockedRows.length} waiting`;
  if (queue > 0) line += ` · ${queue} need ${ownerLabel}`;
  return line;
}

/** Job progress: every figure, zeros included. */
export function progressHeaderLine(progress: TaskProgress, queue: number, ownerLabel: string): string {
  return `${progress.done.length} done · ${progress.outstanding.length} outstanding · ${progress.blockedRows.length} waiting · ${queue} need ${ownerLabel}`;
}

/** The first-run block shows until anything runs or ships today. */
export function isFirstRun(today: Pick<TodayBrief, "runningNow" | "shippedToday">): boolean {
  return today.runningNow.length === 0 && today.shippedToday.length === 0;
}

/** "Working on <name, else description>. <cos> is coordinating." — only for a project with a description. */
export function workingOnLine(project: Pick<Project, "name" | "description">, chiefOfStaffName: string): string | null {
  if (!project.description) return null;
  return `Working on ${project.name || project.description}. ${chiefOfStaffName} is coordinating.`;
}

export type ReceiptStatus = "verified" | "partial" | "failed";

export const RECEIPT_TOOLTIPS: Readonly<Record<ReceiptStatus, string>> = {
  verified: "ULVEK verified",
  partial: "Partial, check needed",
  failed: "Verification failed",
};

export function isReceiptStatus(status: string | undefined): status is ReceiptStatus {
  return status !== undefined && Object.hasOwn(RECEIPT_TOOLTIPS, status);
}
