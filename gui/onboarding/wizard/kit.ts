// The UI-kit pieces the wizard uses, in one place.
export { mergeClassNames as cn } from "../../core/cn";

const AVATAR_BASE = "https://api.dicebear.com";

/** Avatar picture address for a seed and style. */
export function avatarSrc(seed: string, style: string = "pixel-art"): string {
  return `${AVATAR_BASE}/9.x/${encodeURIComponent(style)}/svg?seed=${encodeURIComponent(seed)}&backgroundColor=transparent`;
}
