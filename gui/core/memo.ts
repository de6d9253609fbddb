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

/**
 * A list built item by item, remembering each position's inputs and result: an item whose
 * inputs (each `inputs[k](i)`) are the same (by reference) as at its position last time is not
 * built again, and when every item is the one built last time (or equal to it, for texts and
 * numbers), the previous list itself comes back. `build(i)` must depend on nothing but those
 * inputs. A cycle where nothing changed allocates nothing.
 */
export function itemsBuilder<R>(): (count: number, inputs: ItemInputs, build: (i: number) => R) => R[] {
  let lastInputs: unknown[] = [];
  let lastArity = 0;
  let lastOut: R[] = [];
  return (count, inputs, build) => {
    const arity = inputs.length;
    if (arity !== lastArity) {
      lastInputs = [];
      lastOut = [];
      lastArity = arity;
    }
    const before = lastOut.length;
    let out: R[] | undefined = count === before ? undefined : new Array<R>(count);
    for (let i = 0; i < count; i++) {
      let kept = i < before;
      const at = i * arity;
      for (let k = 0; k < arity; k++) {
        const value = inputs[k](i);
        if (kept && !is(value, lastInputs[at + k])) kept = false;
        lastInputs[at + k] = value;
      }
      let item = lastOut[i];
      if (!kept) {
        const built = build(i);
        if (i >= before || !is(built, item)) {
          out ??= lastOut.slice();
          item = built;
        }
      }
      if (out) out[i] = item;
    }
    lastInputs.length = count * arity;
    if (out) lastOut = out;
    return lastOut;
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
 * The position of the first (or the last) item of each key, remembering the last list: as long as every
 * item keeps the key of the one at its position last time, the same map comes back; any
 * other change counts the positions again. Empty and missing keys have no position.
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
      for (let i = 0; i < items.length; i++) {
        const k = key(items[i]);
        if (k !== undefined && k !== "" && (which === "last" || !positions.has(k))) positions.set(k, i);
      }
    }
    lastItems = items;
    return positions;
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
