// The install id: one random UUID per browser storage, sent with every project the page creates.

export const INSTALL_ID_KEY = "zelk_install_id";

type IdStorage = Pick<Storage, "getItem" | "setItem">;

function randomUuid(): string {
  const c = globalThis.crypto;
  if (typeof c?.randomUUID === "function") return c.randomUUID();
  const bytes = new Uint8Array(16);
  c.getRandomValues(bytes);
  bytes[6] = (bytes[6] & 0x0f) | 0x40;
  bytes[8] = (bytes[8] & 0x3f) | 0x80;
  const hex = Array.from(bytes, (b) => b.toString(16).padStart(2, "0")).join("");
  return `${hex.slice(0, 8)}-${hex.slice(8, 12)}-${hex.slice(12, 16)}-${hex.slice(16, 20)}-${hex.slice(20)}`;
}

/**
 * The stored install id, or a new one stored first. When storage cannot be read the id is
 * fresh for this call only.
 */
export function getInstallId(storage?: IdStorage, newUuid: () => string = randomUuid): string {
  let store: IdStorage | undefined;
  try {
    store = storage ?? globalThis.localStorage;
    const stored = store?.getItem(INSTALL_ID_KEY);
    if (stored) return stored;
  } catch {
    return newUuid();
  }
  const id = newUuid();
  try {
    store?.setItem(INSTALL_ID_KEY, id);
  } catch {
    // Storage is full or refused the write: the id still serves this run.
  }
  return id;
}
