// A pushed update is a whole new value every cycle, though most of it equals the one before.
// Handing the new value the previous one's objects wherever they are equal lets every later
// step see "unchanged" as "the same reference" and keep what it built from it.

/**
 * `next` with every part equal to the same place in `prev` replaced by `prev`'s own value.
 * Lists are compared position by position (a list that grew or shrank also from its end),
 * records member by member (their order aside: a record with the same members in another
 * order is the same record). A part
 * that differs is a new container holding the shared parts; neither input is changed.
 */
export function shareUnchanged<T>(prev: unknown, next: T): T {
  return share(prev, next) as T;
}

// The walk allocates nothing while the parts are equal: texts and numbers are compared where
// they stand, and a container is copied only when it holds a shared part and differs itself.
// The built-ins it calls per member are held here: looked up as globals they cost far more
// inside a test runner's sandbox.
const { is, hasOwn } = Object;
const isArray = Array.isArray;

function share(prev: unknown, next: unknown): unknown {
  if (is(prev, next)) return prev;
  if (typeof prev !== "object" || typeof next !== "object" || prev === null || next === null) return next;
  const list = isArray(next);
  if (isArray(prev) !== list) return next;
  return list
    ? shareList(prev as unknown[], next as unknown[])
    : shareRecord(prev as Record<string, unknown>, next as Record<string, unknown>);
}

function shareList(prev: unknown[], next: unknown[]): unknown {
  if (prev.length !== next.length) return shareResized(prev, next);
  let out: unknown[] | undefined;
  let same = true;
  for (let i = 0; i < next.length; i++) {
    const n = next[i];
    const p = prev[i];
    if (typeof n !== "object" || n === null) {
      if (same && !is(n, p)) same = false;
      continue;
    }
    const value = share(p, n);
    if (value !== p) same = false;
    if (value !== n) (out ??= next.slice())[i] = value;
  }
  return same ? prev : (out ?? next);
}

function shareRecord(prev: Record<string, unknown>, next: Record<string, unknown>): unknown {
  let out: Record<string, unknown> | undefined;
  let count = 0;
  let same = true;
  for (const key in next) {
    count++;
    const n = next[key];
    if (typeof n !== "object" || n === null) {
      if (same && !(is(n, prev[key]) && (n !== undefined || hasOwn(prev, key)))) same = false;
      continue;
    }
    // A member named like the prototype is never shared: assigning it would set the prototype.
    if (key === "__proto__" || !hasOwn(prev, key)) {
      same = false;
      continue;
    }
    const p = prev[key];
    const value = share(p, n);
    if (value !== p) same = false;
    if (value !== n) (out ??= { ...next })[key] = value;
  }
  if (same && countUpTo(prev, count + 1) === count) return prev;
  return out ?? next;
}

/**
 * A list that grew or shrank: the items equal from the start are shared in place, those
 * equal from the end with the item as far from the end (so an item added or dropped mid-list
 * leaves every other one shared), and the ones between position by position.
 */
function shareResized(prev: unknown[], next: unknown[]): unknown {
  let out: unknown[] | undefined;
  const common = prev.length < next.length ? prev.length : next.length;
  let head = 0;
  while (head < common && share(prev[head], next[head]) === prev[head]) head++;
  let n = next.length - 1;
  let p = prev.length - 1;
  for (; n >= head && p >= head; n--, p--) {
    const before = prev[p];
    if (share(before, next[n]) !== before) break;
    if (before !== next[n]) (out ??= next.slice())[n] = before;
  }
  for (let i = 0; i <= n; i++) {
    const value = i < head ? prev[i] : i <= p ? share(prev[i], next[i]) : next[i];
    if (value !== next[i]) (out ??= next.slice())[i] = value;
  }
  return out ?? next;
}

/** The record's member count, counted no further than `limit`. */
function countUpTo(record: Record<string, unknown>, limit: number): number {
  let count = 0;
  for (const _ in record) if (++count >= limit) break;
  return count;
}
