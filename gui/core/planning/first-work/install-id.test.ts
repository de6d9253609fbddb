import { describe, expect, it } from "vitest";
import { getInstallId, INSTALL_ID_KEY } from "./install-id";

function memoryStorage() {
  const values = new Map<string, string>();
  return {
    values,
    getItem: (key: string) => values.get(key) ?? null,
    setItem: (key: string, value: string) => void values.set(key, value),
  };
}

describe("getInstallId", () => {
  it("stores a new id once and returns it on every later call", () => {
    const storage = memoryStorage();
    let n = 0;
    const uuid = () => `uuid-${++n}`;
    expect(getInstallId(storage, uuid)).toBe("uuid-1");
    expect(getInstallId(storage, uuid)).toBe("uuid-1");
    expect(storage.values.get(INSTALL_ID_KEY)).toBe("uuid-1");
    storage.values.clear();
    expect(getInstallId(storage, uuid)).toBe("uuid-2");
  });

  it("uses the page's storage and a version-4 UUID by default", () => {
    localStorage.removeItem(INSTALL_ID_KEY);
    const id = getInstallId();
    expect(id).toMatch(/^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
    expect(localStorage.getItem(INSTALL_ID_KEY)).toBe(id);
    expect(getInstallId()).toBe(id);
  });

  it("still gives an id when storage refuses", () => {
    const refusing = {
      getItem: () => {
        throw new Error("SecurityError");
      },
      setItem: () => {},
    };
    const full = {
      getItem: () => null,
      setItem: () => {
        throw new Error("QuotaExceededError");
      },
    };
    expect(getInstallId(refusing, () => "fresh")).toBe("fresh");
    expect(getInstallId(full, () => "fresh")).toBe("fresh");
  });
});
