// A pushed update is a whole new value every cycle, though most of it equals the one before.
// Handing the new value the previous one's objects wherever they are equal lets every later
// step see "unchanged" as "the same reference" and keep what it built from it.

import { isList, isRecord } from "../guards";

/**
 * `next` with every part equal to the same place in `prev` replaced by `prev`'s own value.
 * Lists are compared position by position, records member by member (their order
 * aside: a record with the same members in another order is the same record). A part
 * that differs is a new container holding the shared parts; neither input is changed.
 */
export function shareUnchanged<T>(prev: unknown, next: T): T {
  return share(prev, next) as T;
}

function share(prev: unknown, next: unknown): unknown {
  if (Object.is(prev, next)) return prev;
  if (isList(prev) && isList(next)) return shareList(prev, next);
  if (isRecord(prev) && isRecord(next)) return shareRecord(prev, next);
  return next;
}

function shareList(prev: unknown[], next: unknown[]): unknown {
  let out: unknown[] | undefined;
  let same = prev.length === next.length;
  for (let i = 0; i < next.length; i++) {
    const value = i < prev.length ? share(prev[i], next[i]) : next[i];
    if (value !== prev[i]) same = false;
    if (value !== next[i]) (out ??= next.slice())[i] = value;
  }
  return same ? prev : (out ?? next);
}

function shareRecord(prev: Record<string, unknown>, next: Record<string, unknown>): unknown {
  let out: Record<string, unknown> | undefined;
  let prevCount = 0;
  for (const _ in prev) prevCount++;
  let nextCount = 0;
  let same = true;
  for (const key in next) {
    nextCount++;
    // A member named like the prototype is never shared: assigning it would set the prototype.
    const value = key !== "__proto__" && Object.hasOwn(prev, key) ? share(prev[key], next[key]) : next[key];
    if (value !== prev[key]) same = false;
    if (value !== next[key]) (out ??= { ...next })[key] = value;
  }
  return same && prevCount === nextCount ? prev : (out ?? next);
}
