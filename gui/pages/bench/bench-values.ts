// What the bench page shows of its entries: tone by health, the source words, the groups.

import type { BenchEntry } from "../../core/store/records";
import { formatTimeAgo, type StatusTone } from "../../core/ui";

export function benchTone(health: number): StatusTone {
  if (health >= 80) return "primary";
  if (health >= 70) return "muted";
  return "destructive";
}

const SUGGESTED = new Set(["zelk_suggested", "future_phase"]);

/** Roles ZELK suggested wait to be activated; everything else is somebody's work. */
export function isSuggested(entry: Pick<BenchEntry, "sourceType">): boolean {
  return SUGGESTED.has(entry.sourceType ?? "");
}

const SOURCE_NAMES: Readonly<Record<string, string>> = {
  zelk_suggested: "ZELK suggested role",
  future_phase: "ZELK suggested role",
  previously_active: "Previously active",
  needs_review: "Needs review",
  quarantined: "Quarantined",
};

export function sourceName(sourceType: string | undefined): string {
  return (sourceType && Object.hasOwn(SOURCE_NAMES, sourceType) ? SOURCE_NAMES[sourceType] : undefined) ?? "Imported work";
}

export function sourceLine(entry: BenchEntry, nowMs: number): string {
  const parts = [sourceName(entry.sourceType), entry.sourceLabel ?? ""];
  if (entry.importedAt) parts.push(formatTimeAgo(entry.importedAt, nowMs));
  return parts.join(" · ");
}

/** The badge's count: entries not marked invisible. */
export function benchedCount(entries: readonly BenchEntry[]): number {
  return entries.filter((e) => e.visible !== false).length;
}

export function benchGroups(entries: readonly BenchEntry[]): { future: BenchEntry[]; imported: BenchEntry[] } {
  return {
    future: entries.filter((e) => e.sourceType !== "imported_work"),
    imported: entries.filter((e) => e.sourceType === "imported_work"),
  };
}

const plural = (n: number, word: string) => `${n} ${word}${n === 1 ? "" : "s"}`;

export function stagedHeader(staged: number, shown: number): string {
  return `${plural(staged, "session")} staged · showing ${shown}`;
}

export function importedHeadline(imported: number): string {
  return `${plural(imported, "session")} imported successfully`;
}
