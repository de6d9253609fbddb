// Avatar pictures come from an outside image service, built from a seed text so the same
// name always shows the same picture. The service's base address is a setting.

import { encodeUrlPart } from "../url-part";

export const avatarSettings = {
  baseUrl: "https://api.dicebear.com",
};

export function buildAvatarUrl(seed: string, style = "pixel-art"): string {
  const base = avatarSettings.baseUrl.replace(/\/+$/, "");
  return `${base}/9.x/${encodeUrlPart(style)}/svg?seed=${encodeUrlPart(seed)}&backgroundColor=transparent`;
}
