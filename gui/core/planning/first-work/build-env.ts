import type { IdSources } from "../../store/ids";

/** The clock and random sources of one build; tests pass fixed ones. */
export interface BuildEnv {
  now?: () => Date;
  /** Random numbers in [0, 1), for the fallback plan's ids. */
  random?: () => number;
  /** Id sources for `newLocalId`. */
  ids?: IdSources;
}

const BASE36 = "0123456789abcdefghijklmnopqrstuvwxyz";

export function randomBase36(length: number, random: () => number): string {
  let out = "";
  for (let i = 0; i < length; i += 1) {
    out += BASE36[Math.min(35, Math.max(0, Math.floor(random() * 36)))];
  }
  return out;
}

export function isoNow(env: BuildEnv): string {
  return (env.now ? env.now() : new Date()).toISOString();
}
