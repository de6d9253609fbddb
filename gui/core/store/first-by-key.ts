// A lookup by key built in one pass over a list.

/** The first item of each key, found in one pass (a search per item is quadratic); an empty key finds nothing. */
export function firstByKey<T>(items: readonly T[], key: (item: T) => string | undefined): Map<string, T> {
  const out = new Map<string, T>();
  for (const item of items) {
    const k = key(item);
    if (k && !out.has(k)) out.set(k, item);
  }
  return out;
}
