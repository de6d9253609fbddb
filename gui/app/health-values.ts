// Team health figures shown by the top bar and the sidebar. The top bar colours by the
// configured swap threshold; the sidebar's badges use fixed bounds.

import type { AutoSwapEntry, ControlRoomSettings, Persona } from "../core/store/records";

export type HealthTone = "primary" | "orange" | "destructive";

/** The rounded average of the personas' health; 100 for an empty team. */
export function orgHealth(personas: readonly Pick<Persona, "health">[]): number {
  if (personas.length === 0) return 100;
  const sum = personas.reduce((total, p) => total + (typeof p.health === "number" && Number.isFinite(p.health) ? p.health : 0), 0);
  return Math.round(sum / personas.length);
}

export function topBarHealthTone(health: number, settings: Pick<ControlRoomSettings, "swapThreshold">): HealthTone {
  if (health >= 85) return "primary";
  if (health >= settings.swapThreshold) return "orange";
  return "destructive";
}

export function topBarHealthWord(health: number, settings: Pick<ControlRoomSettings, "swapThreshold">): string {
  const tone = topBarHealthTone(health, settings);
  return tone === "primary" ? "healthy" : tone === "orange" ? "watch" : "critical";
}

export function sidebarHealthTone(health: number): HealthTone {
  if (health >= 85) return "primary";
  if (health >= 75) return "orange";
  return "destructive";
}

export const HEALTH_TEXT_CLASS: Readonly<Record<HealthTone, string>> = {
  primary: "text-primary",
  orange: "text-orange-400",
  destructive: "text-destructive",
};

export function criticalCount(personas: readonly Persona[], settings: Pick<ControlRoomSettings, "swapThreshold">): number {
  return personas.filter(
    (p) => p.status === "drifting" || p.status === "quarantined" || (typeof p.health === "number" && p.health < settings.swapThreshold),
  ).length;
}

export function autoSwapCount(log: readonly AutoSwapEntry[] | undefined): number {
  return log?.length ?? 0;
}
