// Remembering what was built from the last inputs, so a step that sees the same inputs again
// (by reference) hands back what it built before. Each memory belongs to the one who made it:
// nothing here is shared between callers.

/** `fn` remembering its last call: the same arguments (each by reference) give the same result. */
export function lastCall<A extends unknown[], R>(fn: (...args: A) => R): (...args: A) => R {
  let last: { args: A; result: R } | undefined;
  return (...args: A) => {
    if (last && last.args.length === args.length && last.args.every((arg, i) => Object.is(arg, args[i]))) return last.result;
    const result = fn(...args);
    last = { args, result };
    return result;
  };
}

/**
 * A list built item by item, remembering each position's inputs and result: an item whose two
 * inputs (`first(i)`, `second(i)`) are the same (by reference) as at its position last time is not built again, and when
 * every item is the one built last time, the previous list itself comes back. `build(i)`
 * must depend on nothing but those two.
 */
export function itemsBuilder<R>(): (
  count: number,
  first: (i: number) => unknown,
  second: (i: number) => unknown,
  build: (i: number) => R,
) => R[] {
  let lastA: unknown[] = [];
  let lastB: unknown[] = [];
  let lastOut: R[] = [];
  return (count, first, second, build) => {
    const nextA = new Array<unknown>(count);
    const nextB = new Array<unknown>(count);
    const out = new Array<R>(count);
    let same = count === lastOut.length;
    for (let i = 0; i < count; i++) {
      const a = first(i);
      const b = second(i);
      nextA[i] = a;
      nextB[i] = b;
      const kept = i < lastOut.length && Object.is(a, lastA[i]) && Object.is(b, lastB[i]);
      out[i] = kept ? lastOut[i] : build(i);
      if (!kept) same = false;
    }
    lastA = nextA;
    lastB = nextB;
    if (same) return lastOut;
    lastOut = out;
    return out;
  };
}

/**
 * A list reader (items that do not read are dropped) remembering the last list: an item that
 * is the same reference as at its position last time keeps its reading, and a list whose
 * readings are all the ones of last time comes back as the previous list itself.
 */
export function rememberingListReader<T>(read: (value: unknown) => T | undefined): (value: unknown) => T[] {
  let lastItems: readonly unknown[] = [];
  let lastReads: (T | undefined)[] = [];
  let lastOut: T[] = [];
  return (value) => {
    if (!Array.isArray(value)) return [];
    if (value === lastItems) return lastOut;
    const reads = new Array<T | undefined>(value.length);
    const out: T[] = [];
    let same = true;
    for (let i = 0; i < value.length; i++) {
      const item: unknown = value[i];
      const reading = i < lastItems.length && item === lastItems[i] ? lastReads[i] : read(item);
      reads[i] = reading;
      if (reading === undefined) continue;
      if (out.length >= lastOut.length || lastOut[out.length] !== reading) same = false;
      out.push(reading);
    }
    if (out.length !== lastOut.length) same = false;
    lastItems = value;
    lastReads = reads;
    if (!same) lastOut = out;
    return lastOut;
  };
}

/** A lookup by key: what the operating model's parts ask of their indexes. */
export interface Lookup<T> {
  get(key: string): T | undefined;
}

/**
 * The index of the first item of each key, remembering the last list: as long as every item
 * keeps the key of the one at its position last time, the positions are kept and the lookup
 * reads the new list through them; any other change counts the positions again.
 */
export function rememberingFirstBy<T>(key: (item: T) => string | undefined): (items: readonly T[]) => Lookup<T> {
  let lastItems: readonly T[] | undefined;
  let positions = new Map<string, number>();
  let lastLookup: Lookup<T> = { get: () => undefined };
  const keysKept = (before: readonly T[], items: readonly T[]) => {
    if (before.length !== items.length) return false;
    for (let i = 0; i < items.length; i++) if (items[i] !== before[i] && key(items[i]) !== key(before[i])) return false;
    return true;
  };
  return (items) => {
    if (items === lastItems) return lastLookup;
    if (!lastItems || !keysKept(lastItems, items)) {
      positions = new Map();
      items.forEach((item, i) => {
        const k = key(item);
        if (k !== undefined && k !== "" && !positions.has(k)) positions.set(k, i);
      });
    }
    const at = positions;
    lastItems = items;
    lastLookup = {
      get: (k) => {
        const i = at.get(k);
        return i === undefined ? undefined : items[i];
      },
    };
    return lastLookup;
  };
}
