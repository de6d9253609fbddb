// The plain values of the Settings page's sections.

import type { AvatarStyle, Persona } from "../../core/store/records";

/** The avatar styles the "You" section previews; "initials" is a preview only and never stored. */
export type PreviewStyle = "initials" | AvatarStyle;

export const AVATAR_PREVIEW_STYLES: readonly { id: PreviewStyle; label: string }[] = [
  { id: "initials", label: "Initials" },
  { id: "pixel-art", label: "Pixel Art" },
  { id: "toon-head", label: "Characters" },
];

export function ownerTitleLabel(title: string): string {
  return title === "Owner" ? "CEO" : title;
}

export function topologyLabel(topology: string): string {
  return topology.replaceAll("_", " ");
}

/** The eight seeds offered for the owner's avatar, in order. */
export function ownerSeedChoices(ownerName: string): string[] {
  return [ownerName, `${ownerName}-alt`, `${ownerName}-v2`, `${ownerName}-pro`, "boss", "captain", "chief", "founder"];
}

export interface PreviewAvatar {
  key: string;
  /** The first word of the persona's name. */
  label: string;
  /** Drawn when the preview is "Initials". */
  initial: string;
  /** The seed and style the avatar component draws; null for "Initials". */
  avatar: { seed: string; style: AvatarStyle } | null;
}

/** The first five personas as the preview draws them. */
export function previewAvatars(personas: readonly Persona[], style: PreviewStyle): PreviewAvatar[] {
  return personas.slice(0, 5).map((p) => ({
    key: p.roleCode,
    label: p.name.trim().split(/\s+/)[0] ?? "",
    initial: p.initial || p.name.charAt(0),
    avatar: style === "initials" ? null : { seed: p.name, style },
  }));
}

export const ALERT_MAX = 95;

/** The alert slider runs from one above the swap threshold to 95. */
export function alertBounds(swapThreshold: number): { min: number; max: number } {
  return { min: Math.min(swapThreshold + 1, ALERT_MAX), max: ALERT_MAX };
}
