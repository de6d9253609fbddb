// Remembering what was built from the last inputs, so a step that sees the same inputs again
// (by reference) hands back what it built before. Each memory belongs to the one who made it:
// nothing here is shared between callers.

// Called per item: held here, as a global it costs far more inside a test runner's sandbox.
const { is } = Object;

/** `fn` remembering its last call: the same arguments (each by reference) give the same result. */
export function lastCall<A extends unknown[], R>(fn: (...args: A) => R): (...args: A) => R {
  let last: { args: A; result: R } | undefined;
  return (...args: A) => {
    if (last && last.args.length === args.length && last.args.every((arg, i) => is(arg, args[i]))) return last.result;
    const result = fn(...args);
    last = { args, result };
    return result;
  };
}

/** What one item of a list is built from: one value per input, each compared by reference. */
export type ItemInputs = readonly ((i: number) => unknown)[];

/** Build one list: its length, its items' inputs, the build of one item, and optionally each item's key. */
export type ItemsBuilder<R> = (count: number, inputs: ItemInputs, build: (i: number) => R, key?: (i: number) => unknown) => R[];

/**
 * How many items may be found neither at their place nor shifted before the others are
 * looked up by key: an item or two added or dropped are found by the shift alone, without
 * indexing the whole list for the one that is new.
 */
const MISSES_BEFORE_LOOKUP = 8;

/** The first position of each key among the first `count` keys. */
function firstPlaces(keys: readonly unknown[], count: number): Map<unknown, number> {
  const places = new Map<unknown, number>();
  for (let i = count - 1; i >= 0; i--) places.set(keys[i], i);
  return places;
}

/**
 * A list built item by item, remembering each item's inputs and result: an item whose inputs
 * (each `inputs[k](i)`) are the same (by reference) as those of the item it is matched with
 * last time is not built again, and when every item is the one built last time at its
 * position (or equal to it, for texts and numbers), the previous list itself comes back.
 * Items are matched by position; given `key`, by key: an item added or dropped mid-list
 * is found by the shift of the items past it, so only the new item is built; items moved
 * otherwise are looked up by key once more than a few were found neither in place nor shifted
 * (those few are built again); of a key given twice, the first is matched.
 * `build(i)` must depend on nothing but those inputs, not on `i` itself, and an input
 * function must give the same value whenever it is asked (it may be asked again at the next
 * call). A cycle where nothing changed allocates nothing.
 */
export function itemsBuilder<R>(): ItemsBuilder<R> {
  // The last call's inputs and keys, item by item: two sets, the last call's and a spare one
  // the next call writes into. A call that had nothing to compare with builds every item and
  // keeps its input and key functions instead: the next call asks them only for the items it
  // compares with.
  let lastInputs: unknown[] = [];
  let spareInputs: unknown[] = [];
  let lastKeys: unknown[] = [];
  let spareKeys: unknown[] = [];
  let lastAsked: { inputs: ItemInputs; key?: (i: number) => unknown } | undefined;
  let lastArity = 0;
  let lastOut: R[] = [];
  return (count, inputs, build, key) => {
    const arity = inputs.length;
    if (arity !== lastArity) {
      lastInputs = [];
      lastKeys = [];
      lastAsked = undefined;
      lastOut = [];
      lastArity = arity;
    }
    const before = lastOut.length;
    if (before === 0) {
      if (count === 0) return lastOut;
      const out = new Array<R>(count);
      for (let i = 0; i < count; i++) out[i] = build(i);
      lastAsked = { inputs, key };
      lastOut = out;
      return out;
    }
    const asked = lastAsked;
    const wasInputs = lastInputs;
    const wasKeys = asked ? keysOf(asked.key, before) : lastKeys;
    const wasInput = (from: number, k: number) => (asked ? asked.inputs[k](from) : wasInputs[from * arity + k]);
    if (spareInputs.length < count * arity) spareInputs = new Array(count * arity);
    if (key && spareKeys.length < count) spareKeys = new Array(count);
    const nextInputs = spareInputs;
    const nextKeys = spareKeys;
    let places: Map<unknown, number> | undefined;
    // Past an item added or dropped, the others stand this much further down (or up).
    const shift = count - before;
    let misses = 0;
    let out: R[] | undefined = count === before ? undefined : new Array<R>(count);
    for (let i = 0; i < count; i++) {
      let from = i < before ? i : -1;
      if (key) {
        const k = key(i);
        nextKeys[i] = k;
        if (from < 0 || !is(wasKeys[from], k)) {
          const shifted = i - shift;
          if (shift !== 0 && shifted >= 0 && shifted < before && is(wasKeys[shifted], k)) from = shifted;
          else if (++misses > MISSES_BEFORE_LOOKUP) from = (places ??= firstPlaces(wasKeys, before)).get(k) ?? -1;
          else from = -1;
        }
      }
      let kept = from >= 0;
      const at = i * arity;
      for (let k = 0; k < arity; k++) {
        const value = inputs[k](i);
        if (kept && !is(value, wasInput(from, k))) kept = false;
        nextInputs[at + k] = value;
      }
      const item = kept ? lastOut[from] : build(i);
      if (!out && !is(item, lastOut[i])) out = lastOut.slice();
      if (out) out[i] = item;
    }
    nextInputs.length = count * arity;
    nextKeys.length = key ? count : 0;
    spareInputs = wasInputs;
    spareKeys = wasKeys;
    lastInputs = nextInputs;
    lastKeys = nextKeys;
    lastAsked = undefined;
    if (out) lastOut = out;
    return lastOut;
  };
}

/** The keys of the last call's items, asked of its key function (none without one). */
function keysOf(key: ((i: number) => unknown) | undefined, count: number): unknown[] {
  const keys = new Array<unknown>(key ? count : 0);
  if (key) for (let i = 0; i < count; i++) keys[i] = key(i);
  return keys;
}

/**
 * A list reader (items that do not read are dropped) remembering the last list: an item that
 * is the same reference as one of the last list's keeps its reading (wherever it stood), and
 * a list whose readings are all the ones of last time comes back as the previous list itself.
 */
export function rememberingListReader<T>(read: (value: unknown) => T | undefined): (value: unknown) => T[] {
  let lastItems: readonly unknown[] = [];
  // Each item's reading, at the item's position; the list read itself when every item read.
  let lastReads: readonly (T | undefined)[] = [];
  let lastOut: T[] = [];
  return (value) => {
    if (!Array.isArray(value)) return [];
    if (value === lastItems) return lastOut;
    const before = lastItems.length;
    const out = new Array<T>(value.length);
    let count = 0;
    let reads: (T | undefined)[] | undefined;
    let places: Map<unknown, number> | undefined;
    let same = true;
    // Past an item added or dropped, the others stand this much further down (or up).
    const shift = value.length - before;
    let misses = 0;
    for (let i = 0; i < value.length; i++) {
      const item: unknown = value[i];
      let reading: T | undefined;
      if (i < before && item === lastItems[i]) reading = lastReads[i];
      else if (shift !== 0 && i - shift >= 0 && i - shift < before && item === lastItems[i - shift]) reading = lastReads[i - shift];
      else {
        // An item is looked for elsewhere only when items came or went (a list of the same
        // length changed in place), and only an object: a text or number reads as fast.
        const moved = before > 0 && shift !== 0 && typeof item === "object" && item !== null && ++misses > MISSES_BEFORE_LOOKUP;
        const from = moved ? (places ??= firstPlaces(lastItems, before)).get(item) : undefined;
        reading = from === undefined ? read(item) : lastReads[from];
      }
      if (reading === undefined) {
        // Up to the first item that does not read, the readings are the list read.
        reads ??= out.slice(0, count);
        reads[i] = undefined;
        continue;
      }
      if (reads) reads[i] = reading;
      if (count >= lastOut.length || lastOut[count] !== reading) same = false;
      out[count++] = reading;
    }
    out.length = count;
    if (count !== lastOut.length) same = false;
    lastItems = value;
    lastReads = reads ?? out;
    if (!same) lastOut = out;
    return lastOut;
  };
}

/** A lookup by key: what the operating model's parts ask of their indexes. */
export interface Lookup<T> {
  get(key: string): T | undefined;
}

/**
 * The position of the first (or the last) item of each key, remembering the last list: as long as every
 * item keeps the key of the one at its position last time, the same map comes back; any
 * other change counts the positions again. Empty and missing keys have no position. The
 * map's order of keys is no part of it.
 */
export function rememberingPositions<T>(
  key: (item: T) => string | undefined,
  which: "first" | "last" = "first",
): (items: readonly T[]) => ReadonlyMap<string, number> {
  let lastItems: readonly T[] | undefined;
  let positions = new Map<string, number>();
  const keysKept = (before: readonly T[], items: readonly T[]) => {
    if (before.length !== items.length) return false;
    for (let i = 0; i < items.length; i++) if (items[i] !== before[i] && key(items[i]) !== key(before[i])) return false;
    return true;
  };
  return (items) => {
    if (items === lastItems) return positions;
    if (!lastItems || !keysKept(lastItems, items)) {
      positions = new Map();
      // Walked towards the kept end, each key set as it comes: the position set last stays, and
      // no key is looked up before it is set (one hash look-up per item).
      const first = which === "first";
      for (let j = 0; j < items.length; j++) {
        const i = first ? items.length - 1 - j : j;
        const k = key(items[i]);
        if (k !== undefined && k !== "") positions.set(k, i);
      }
    }
    lastItems = items;
    return positions;
  };
}

/** Where a list's keys stand: the first position of each key, and whether none stands twice. */
export interface Places {
  first: ReadonlyMap<unknown, number>;
  unique: boolean;
}

/**
 * The places of a list's keys (every key counts, the empty one too), remembering the last
 * list: as long as every item keeps the key of the one at its position last time, the same
 * places come back; any other change counts them again.
 */
export function rememberingPlaces<T>(key: (item: T) => unknown): (items: readonly T[]) => Places {
  let lastItems: readonly T[] | undefined;
  let places: Places = { first: new Map(), unique: true };
  const keysKept = (before: readonly T[], items: readonly T[]) => {
    if (before.length !== items.length) return false;
    for (let i = 0; i < items.length; i++) if (items[i] !== before[i] && !is(key(items[i]), key(before[i]))) return false;
    return true;
  };
  return (items) => {
    if (items === lastItems) return places;
    if (!lastItems || !keysKept(lastItems, items)) {
      // Walked from the end, each key set as it comes: the first position is set last.
      const first = new Map<unknown, number>();
      for (let i = items.length - 1; i >= 0; i--) first.set(key(items[i]), i);
      places = { first, unique: first.size === items.length };
    }
    lastItems = items;
    return places;
  };
}

/**
 * The index of the first item of each key, remembering the last list: the positions are
 * kept while the keys stay put (rememberingPositions), and the lookup reads the new list
 * through them. The positions are counted at the first look-up, not before: a lookup never
 * asked costs nothing.
 */
export function rememberingFirstBy<T>(key: (item: T) => string | undefined): (items: readonly T[]) => Lookup<T> {
  const positionsOf = rememberingPositions(key);
  let lastItems: readonly T[] | undefined;
  let lastLookup: Lookup<T> = { get: () => undefined };
  return (items) => {
    if (items === lastItems) return lastLookup;
    let at: ReadonlyMap<string, number> | undefined;
    lastItems = items;
    lastLookup = {
      get: (k) => {
        at ??= positionsOf(items);
        const i = at.get(k);
        return i === undefined ? undefined : items[i];
      },
    };
    return lastLookup;
  };
}
