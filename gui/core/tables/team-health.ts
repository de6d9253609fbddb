// The team's health at a glance: the organisation's figure (the mean of its members' health)
// and the three tones a health figure is shown in, with fixed bounds or the swap threshold.

import type { ControlRoomSettings, Persona } from "../store/records";

export type HealthTone = "primary" | "orange" | "destructive";

/** The rounded average of the personas' health; 100 for an empty team. */
export function orgHealth(personas: readonly Pick<Persona, "health">[]): number {
  if (personas.length === 0) return 100;
  const sum = personas.reduce((total, p) => total + (typeof p.health === "number" && Number.isFinite(p.health) ? p.health : 0), 0);
  return Math.round(sum / personas.length);
}

/** 85 and above primary, 75 and above orange, else destructive. */
export function healthTone(health: number): HealthTone {
  if (health >= 85) return "primary";
  if (health >= 75) return "orange";
  return "destructive";
}

/** 85 and above primary, the swap threshold and above orange, else destructive. */
export function thresholdHealthTone(health: number, settings: Pick<ControlRoomSettings, "swapThreshold">): HealthTone {
  if (health >= 85) return "primary";
  if (health >= settings.swapThreshold) return "orange";
  return "destructive";
}

export const HEALTH_TEXT_CLASS: Readonly<Record<HealthTone, string>> = {
  primary: "text-primary",
  orange: "text-orange-400",
  destructive: "text-destructive",
};

export const HEALTH_BAR_CLASS: Readonly<Record<HealthTone, string>> = {
  primary: "bg-primary",
  orange: "bg-orange-400",
  destructive: "bg-destructive",
};

export const HEALTH_TONE_WORD: Readonly<Record<HealthTone, string>> = {
  primary: "healthy",
  orange: "watch",
  destructive: "critical",
};

/** A context window's use: above 80 % destructive, above 60 % orange, else primary. */
export function contextTone(percent: number): HealthTone {
  if (percent > 80) return "destructive";
  if (percent > 60) return "orange";
  return "primary";
}
