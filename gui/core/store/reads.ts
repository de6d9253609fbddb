// Reads with a fallback: a failed request or a reply of the wrong shape gives the fallback.

import { getRoute, postRoute } from "../api/request-route";

export const isList = (value: unknown): value is unknown[] => Array.isArray(value);
export const isRecord = (value: unknown): value is Record<string, unknown> =>
  value !== null && typeof value === "object" && !Array.isArray(value);
const isAny = (_value: unknown): _value is unknown => true;

export async function getOr<T>(route: string, fallback: T, accept: (value: unknown) => boolean = isAny): Promise<T> {
  try {
    const value = await getRoute<unknown>(route);
    return accept(value) ? (value as T) : fallback;
  } catch {
    return fallback;
  }
}

export async function postOr<T>(route: string, body: unknown, fallback: T, accept: (value: unknown) => boolean = isAny): Promise<T> {
  try {
    const value = await postRoute<unknown>(route, body);
    return accept(value) ? (value as T) : fallback;
  } catch {
    return fallback;
  }
}

export function getList<T>(route: string, fallback: T[] = []): Promise<T[]> {
  return getOr<T[]>(route, fallback, isList);
}
