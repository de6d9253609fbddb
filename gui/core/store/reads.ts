// Reads with a fallback: a failed request or a reply of the wrong shape gives the fallback.

import { getRoute } from "../api/request-route";
import { isList } from "../guards";

const isAny = (_value: unknown): _value is unknown => true;

export async function getOr<T>(route: string, fallback: T, accept: (value: unknown) => boolean = isAny): Promise<T> {
  try {
    const value = await getRoute<unknown>(route);
    return accept(value) ? (value as T) : fallback;
  } catch {
    return fallback;
  }
}

/** A reply read through its reader; a failed request reads as no reply (the reader's default). */
export async function getRead<T>(route: string, read: (raw: unknown) => T): Promise<T> {
  let raw: unknown;
  try {
    raw = await getRoute<unknown>(route);
  } catch {
    raw = undefined;
  }
  return read(raw);
}

/** A list reply read through its reader; a failed request or a reply that is no list gives the fallback. */
export async function getListOf<T>(route: string, read: (raw: unknown) => T[], fallback: T[] = []): Promise<T[]> {
  const raw = await getOr<unknown>(route, undefined, isList);
  return raw === undefined ? fallback : read(raw);
}
