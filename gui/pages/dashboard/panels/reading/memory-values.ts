// Project memory by agent: groups in order of first appearance, and each entry's line.

import type { MemoryEntry } from "../../../../core/store/records";

export interface MemoryGroup {
  roleCode: string;
  entries: MemoryEntry[];
}

export function groupMemory(entries: readonly MemoryEntry[]): MemoryGroup[] {
  const groups = new Map<string, MemoryEntry[]>();
  for (const entry of entries) {
    const code = entry.roleCode ?? "";
    const list = groups.get(code);
    if (list) list.push(entry);
    else groups.set(code, [entry]);
  }
  return [...groups].map(([roleCode, list]) => ({ roleCode, entries: list }));
}

export const plural = (n: number, one: string, many: string) => `${n} ${n === 1 ? one : many}`;

/** "<kind>[ · inherited] · <short month and day> · sig <signature>", in the page's locale. */
export function memoryLine(entry: MemoryEntry, locale?: string): string {
  const parts: string[] = [entry.kind];
  if (entry.inherited) parts.push("inherited");
  const at = entry.writtenAt ? new Date(entry.writtenAt) : undefined;
  if (at && Number.isFinite(at.getTime())) parts.push(at.toLocaleDateString(locale, { month: "short", day: "numeric" }));
  parts.push(`sig ${entry.signature}`);
  return parts.join(" · ");
}
