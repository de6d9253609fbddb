// Team health figures shown by the top bar and the sidebar. The top bar colours by the
// configured swap threshold; the sidebar's badges use fixed bounds.

import type { AutoSwapEntry, ControlRoomSettings, Persona } from "../core/store/records";
import { HEALTH_TONE_WORD, thresholdHealthTone } from "../core/tables/team-health";

export { HEALTH_TEXT_CLASS, orgHealth, type HealthTone } from "../core/tables/team-health";
export { healthTone as sidebarHealthTone, thresholdHealthTone as topBarHealthTone } from "../core/tables/team-health";

export function topBarHealthWord(health: number, settings: Pick<ControlRoomSettings, "swapThreshold">): string {
  return HEALTH_TONE_WORD[thresholdHealthTone(health, settings)];
}

export function criticalCount(personas: readonly Persona[], settings: Pick<ControlRoomSettings, "swapThreshold">): number {
  return personas.filter(
    (p) => p.status === "drifting" || p.status === "quarantined" || (typeof p.health === "number" && p.health < settings.swapThreshold),
  ).length;
}

export function autoSwapCount(log: readonly AutoSwapEntry[] | undefined): number {
  return log?.length ?? 0;
}
