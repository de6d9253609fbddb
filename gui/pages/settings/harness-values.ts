// What the Harnesses section shows: the saved keys of the credential list, the harnesses in
// use, the summary line and the further sources by category.

import type { Persona } from "../../core/store/records";
import { HARNESS_CATALOGUE, HARNESS_CATEGORIES, harnessById, harnessIdOf, type HarnessEntry } from "./harness-catalogue";

/** Catalogue id → the masked key the credential store showed for it. */
export type SavedKeys = Readonly<Record<string, string>>;

/**
 * The saved keys of a `settings/credentials` reply: for each listed framework id that names
 * a catalogue entry with a key variable, that variable's masked value when there is one.
 */
export function savedKeysFrom(reply: unknown): Record<string, string> {
  const r = (reply ?? {}) as { frameworks?: unknown; credentials?: unknown };
  const frameworks = Array.isArray(r.frameworks) ? r.frameworks : [];
  const credentials = r.credentials && typeof r.credentials === "object" ? (r.credentials as Record<string, unknown>) : {};
  const saved: Record<string, string> = {};
  for (const id of frameworks) {
    if (typeof id !== "string") continue;
    const variable = harnessById(id)?.keyVariable;
    const masked = variable && Object.hasOwn(credentials, variable) ? credentials[variable] : undefined;
    if (typeof masked === "string") saved[id] = masked;
  }
  return saved;
}

/** The harnesses of the team's personas together with those holding an own key. */
export function activeHarnessIds(personas: readonly Pick<Persona, "harness">[], saved: SavedKeys): Set<string> {
  const ids = new Set<string>();
  for (const p of personas) if (p.harness) ids.add(harnessIdOf(p.harness));
  for (const id of Object.keys(saved)) ids.add(id);
  return ids;
}

export function harnessSummary(active: number, ownKeys: number): string {
  const noun = active === 1 ? "harness" : "harnesses";
  const keys = ownKeys > 0 ? `${ownKeys} using your key` : "all via ZELK pool";
  return `${active} ${noun} active · ${keys}. Mirel routes your agents to the best model for each task.`;
}

export function activeEntries(active: ReadonlySet<string>): HarnessEntry[] {
  return HARNESS_CATALOGUE.filter((h) => active.has(h.id));
}

export interface SourceGroup {
  label: string;
  entries: HarnessEntry[];
}

/** The catalogue entries not in use, per category in order; empty categories left out. */
export function moreSources(active: ReadonlySet<string>): SourceGroup[] {
  return HARNESS_CATEGORIES.map((c) => ({
    label: c.label,
    entries: HARNESS_CATALOGUE.filter((h) => h.category === c.id && !active.has(h.id)),
  })).filter((g) => g.entries.length > 0);
}

/** How many catalogue entries "Connect more sources" lists. */
export function availableCount(active: ReadonlySet<string>): number {
  return HARNESS_CATALOGUE.filter((h) => !active.has(h.id)).length;
}

/** The saved keys without every entry whose key is held in `variable` (one key serves several). */
export function withoutVariable(saved: SavedKeys, variable: string): Record<string, string> {
  return Object.fromEntries(Object.entries(saved).filter(([id]) => harnessById(id)?.keyVariable !== variable));
}

export type HarnessState = { kind: "pool" } | { kind: "own"; masked: string } | { kind: "unused" };

export function harnessState(entry: HarnessEntry, active: boolean, saved: SavedKeys): HarnessState {
  if (Object.hasOwn(saved, entry.id)) return { kind: "own", masked: saved[entry.id] };
  return active ? { kind: "pool" } : { kind: "unused" };
}
