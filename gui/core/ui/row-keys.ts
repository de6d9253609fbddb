// React keys for rows of daemon records, whose ids may repeat (tasks with an empty id, live
// items, role codes...). Two rows with one key make React keep a row that no longer exists,
// so each row gets a key of its own: the first row of an id keeps the id, a later row of the
// same id gets the id with its repeat number. Keys are computed once per list.

const cache = new WeakMap<readonly object[], Map<string, string[]>>();

/** The unique keys of a list's rows, from each item's member `field`. */
export function rowKeys<T extends object>(items: readonly T[], field: keyof T & string): string[] {
  const used = new Set<string>();
  const repeats = new Map<string, number>();
  return items.map((item) => {
    const value = (item as Record<string, unknown>)[field];
    const id = typeof value === "string" || typeof value === "number" ? String(value) : "";
    let key = id;
    let n = repeats.get(id) ?? 0;
    while (used.has(key)) key = `${id}~${++n}`;
    repeats.set(id, n);
    used.add(key);
    return key;
  });
}

/** The key of row `index` of `items` (as `rowKeys`), for use inside a `map`. */
export function rowKey<T extends object>(items: readonly T[], index: number, field: keyof T & string): string {
  let byField = cache.get(items);
  if (!byField) cache.set(items, (byField = new Map()));
  let keys = byField.get(field);
  if (!keys) byField.set(field, (keys = rowKeys(items, field)));
  return keys[index];
}
