// The owner's avatar choice, kept in browser storage as JSON under `zelk:owner-avatar`.

import type { AvatarStyle, OwnerAvatar } from "./records";
import { OWNER_AVATAR_KEY } from "./storage-keys";

function storage(): Storage | null {
  try {
    return typeof localStorage === "undefined" ? null : localStorage;
  } catch {
    return null;
  }
}

export function readOwnerAvatar(): OwnerAvatar {
  const fallback: OwnerAvatar = { seed: "You", style: "pixel-art" };
  try {
    const text = storage()?.getItem(OWNER_AVATAR_KEY);
    if (!text) return fallback;
    const stored = JSON.parse(text) as { seed?: unknown; style?: unknown } | null;
    if (!stored || typeof stored !== "object") return fallback;
    const seed = typeof stored.seed === "string" && stored.seed ? stored.seed : "You";
    const style: AvatarStyle = stored.style === "toon-head" ? "toon-head" : "pixel-art";
    return { seed, style };
  } catch {
    return fallback;
  }
}

export function storeOwnerAvatar(seed: string, style: AvatarStyle): void {
  try {
    storage()?.setItem(OWNER_AVATAR_KEY, JSON.stringify({ seed, style }));
  } catch {
    // storage full or refused: the choice lasts for this page only
  }
}
