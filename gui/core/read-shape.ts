// Small readers that turn an outside value into a value of a declared shape. A member is kept
// only when it has its declared type; anything else (missing, null, another type, a number that
// is not finite) is absent. A list keeps its items of the right kind and drops the rest.
// A shape is declared once, at module load, so reading a record is one pass over its members.

import { isBoolean, isList, isNumber, isRecord, isText } from "./guards";

/** Reads one value: the value in its declared type, or undefined when it has another. */
export type Reader<T> = (value: unknown) => T | undefined;

export const text: Reader<string> = (value) => (isText(value) ? value : undefined);
export const number: Reader<number> = (value) => (isNumber(value) ? value : undefined);
export const flag: Reader<boolean> = (value) => (isBoolean(value) ? value : undefined);
/** Any plain object, its members unread (for maps such as a score's signals). */
export const record: Reader<Record<string, unknown>> = (value) => (isRecord(value) ? value : undefined);

/** The value read, or the fallback when it has another type. */
export function orElse<T>(read: Reader<T>, fallback: T): (value: unknown) => T {
  return (value) => read(value) ?? fallback;
}

/** A list of the items that read; a value that is not a list is absent. */
export function listOf<T>(read: Reader<T>): Reader<T[]> {
  return (value) => (isList(value) ? collect(value, read) : undefined);
}

/** A list of the items that read; a value that is not a list reads as an empty list. */
export function readList<T>(read: Reader<T>): (value: unknown) => T[] {
  return (value) => (isList(value) ? collect(value, read) : []);
}

function collect<T>(items: readonly unknown[], read: Reader<T>): T[] {
  // While every item reads as itself (as in a list of texts or numbers), the list read is
  // the list itself. From the first item that reads otherwise, the list is copied into one
  // made as long as it at once (a list grown item by item starts with room for 17), and cut
  // to the items that read.
  let out: T[] | undefined;
  let count = 0;
  for (let i = 0; i < items.length; i++) {
    const item = items[i];
    const value = read(item);
    if (!out) {
      if (value === item && value !== undefined) continue;
      out = new Array<T>(items.length);
      for (; count < i; count++) out[count] = items[count] as T;
    }
    if (value !== undefined) out[count++] = value;
  }
  if (!out) return items as T[];
  out.length = count;
  return out;
}

export const texts = listOf(text);
export const numbers = listOf(number);

type Fields<T> = { [K in keyof T]-?: (value: unknown) => T[K] | undefined };

/**
 * A record of declared members. A member whose reader gives undefined is left out; members
 * that are not declared are dropped. A value that is not a plain object is absent. The
 * record's members come in their declared order, whatever their order in the value.
 */
export function shape<T extends object>(fields: Fields<T>): Reader<T> {
  const keys = Object.keys(fields);
  const readers = Object.values(fields) as Reader<unknown>[];
  const kinds = readers.map(kindOf);
  const placeOf = new Map(keys.map((key, i) => [key, i]));
  // What each member reads as when the value has none (the readers are plain functions),
  // asked at the first reading: a reader may name one declared after this shape.
  let absent: unknown[] | undefined;
  let defaults = 0;
  const count = keys.length;
  // Each declared member's reading, by its place, while one value is read: the value's
  // members are walked, not every declared one looked up in it (most records hold a few of
  // theirs). Kept for the next value, unless a reader reads a record of this shape meanwhile.
  let spare: unknown[] | undefined;
  return (value) => {
    if (!isRecord(value)) return undefined;
    if (!absent) {
      absent = readers.map((read) => read(undefined));
      defaults = absent.filter((member) => member !== undefined).length;
    }
    const found = spare ?? new Array<unknown>(count).fill(MISSING);
    spare = undefined;
    // Whether the record read is the value's own members as they stand: each declared, in
    // the declared order, reading as itself, and none missing that reads as something.
    let asItIs = true;
    let last = -1;
    let defaulted = 0;
    for (const key in value) {
      const i = placeOf.get(key);
      if (i === undefined) {
        asItIs = false;
        continue;
      }
      const member = value[key];
      const kind = kinds[i];
      let read: unknown;
      if (kind === TEXT) read = isText(member) ? member : undefined;
      else if (kind === NUMBER) read = isNumber(member) ? member : undefined;
      else if (kind === FLAG) read = isBoolean(member) ? member : undefined;
      else read = readers[i](member);
      found[i] = read;
      if (read !== member || read === undefined || i < last) asItIs = false;
      if (absent[i] !== undefined) defaulted++;
      last = i;
    }
    let out: Record<string, unknown>;
    if (asItIs && defaulted === defaults) {
      // A copy of the value is that record, and far quicker to make than member by member.
      out = { ...value };
      for (let i = 0; i < count; i++) found[i] = MISSING;
    } else {
      out = {};
      for (let i = 0; i < count; i++) {
        let member = found[i];
        if (member === MISSING) member = absent[i];
        else found[i] = MISSING;
        if (member !== undefined) out[keys[i]] = member;
      }
    }
    spare = found;
    return out as T;
  };
}

// A record's members are most often plain texts, numbers and flags: those are tested in the
// shape's own loop, and any other reader is called. (One call site calling every reader of
// every shape cannot be made fast; a test of its own can.)
const CALL = 0;
const TEXT = 1;
const NUMBER = 2;
const FLAG = 3;
const MISSING = Symbol("missing");

function kindOf(read: Reader<unknown>): number {
  if (read === text) return TEXT;
  if (read === number) return NUMBER;
  if (read === flag) return FLAG;
  return CALL;
}

/** A map of name → value read; entries that do not read are dropped. */
export function mapOf<T>(read: Reader<T>): Reader<Record<string, T>> {
  return (value) => {
    if (!isRecord(value)) return undefined;
    const out: Record<string, T> = {};
    for (const key of Object.keys(value)) {
      const member = read(value[key]);
      if (member !== undefined) out[key] = member;
    }
    return out;
  };
}
