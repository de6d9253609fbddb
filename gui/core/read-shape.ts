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
  const out: T[] = [];
  for (const item of items) {
    const value = read(item);
    if (value !== undefined) out.push(value);
  }
  return out;
}

export const texts = listOf(text);
export const numbers = listOf(number);

type Fields<T> = { [K in keyof T]-?: (value: unknown) => T[K] | undefined };

/**
 * A record of declared members. A member whose reader gives undefined is left out; members
 * that are not declared are dropped. A value that is not a plain object is absent.
 */
export function shape<T extends object>(fields: Fields<T>): Reader<T> {
  const entries = Object.entries(fields) as [string, (value: unknown) => unknown][];
  return (value) => {
    if (!isRecord(value)) return undefined;
    const out: Record<string, unknown> = {};
    for (const [key, read] of entries) {
      const member = read(value[key]);
      if (member !== undefined) out[key] = member;
    }
    return out as T;
  };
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
