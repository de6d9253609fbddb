// The audit log as the page lists it: newest first, and the line under each sentence.

import type { AuditEntry } from "../../core/store";
import { formatClockTime } from "../../core/ui";

/** A sorted copy, the larger `at` text (for ISO times the newer) first; the store's list is untouched. */
export function sortAudit(entries: readonly AuditEntry[]): AuditEntry[] {
  return [...entries].sort((a, b) => {
    const x = a.at ?? "";
    const y = b.at ?? "";
    return x < y ? 1 : x > y ? -1 : 0;
  });
}

function clock(at: string | undefined): string {
  return at && Number.isFinite(Date.parse(at)) ? formatClockTime(at) : "--:--";
}

/** "<time> · <role> · JD v<version> · <hash> · sig <signature>"; the hash only with a version. */
export function auditLine(entry: AuditEntry): string {
  const parts = [clock(entry.at)];
  if (entry.byRoleCode) parts.push(entry.byRoleCode);
  if (entry.jdVersion !== undefined && entry.jdVersion !== null) {
    parts.push(`JD v${entry.jdVersion}`);
    if (entry.jdHash) parts.push(entry.jdHash);
  }
  if (entry.signature) parts.push(`sig ${entry.signature}`);
  return parts.join(" · ");
}
