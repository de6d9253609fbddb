// Short local ids: "<prefix>_" and 8 characters of a random UUID, or of a random number
// where the platform has no UUID generator. The sources are injectable for tests.

export interface IdSources {
  randomUUID?: () => string;
  random?: () => number;
}

function defaultSources(): IdSources {
  const c = globalThis.crypto as Crypto | undefined;
  return {
    randomUUID: typeof c?.randomUUID === "function" ? () => c.randomUUID() : undefined,
    random: Math.random,
  };
}

export function newLocalId(prefix: string, sources: IdSources = defaultSources()): string {
  if (sources.randomUUID) return `${prefix}_${sources.randomUUID().slice(0, 8)}`;
  const random = sources.random ?? Math.random;
  const digits = Math.floor(random() * 36 ** 8)
    .toString(36)
    .padStart(8, "0");
  return `${prefix}_${digits.slice(-8)}`;
}

/** A stand-in job-description hash: "0x" and 8 random hexadecimal digits. */
export function randomJdHash(random: () => number = Math.random): string {
  let hex = "";
  for (let i = 0; i < 8; i++) hex += Math.floor(random() * 16).toString(16);
  return `0x${hex}`;
}
