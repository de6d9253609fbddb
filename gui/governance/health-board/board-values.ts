// The health board's rules: each persona's state and trend, the header's counts and tooltip,
// and the order of the cards.

import { isNumber } from "../../core/guards";
import type { ControlRoomSettings, Persona } from "../../core/store/records";
import { classifyAgentHealth, type HealthState } from "../../core/tables/health";
import type { StatusTone } from "../../core/ui";
import type { AgentTrustProfile } from "../../core/tables/trust-profiles";

export type Trend = "rising" | "falling" | "stable";

export const TREND_LABEL: Readonly<Record<Trend, string>> = { rising: "↑ Rising", falling: "↓ Falling", stable: "Stable" };

const TREND_WINDOW = 10;
const TREND_MARGIN = 1.5;

const mean = (values: readonly number[]) => values.reduce((a, b) => a + b, 0) / values.length;

/** The last ten values against the (up to) ten before them; a change beyond 1.5 either way. */
export function healthTrend(sparkline: readonly number[] | undefined): Trend {
  const values = (sparkline ?? []).filter(isNumber);
  if (values.length < TREND_WINDOW) return "stable";
  const recent = values.slice(-TREND_WINDOW);
  const before = values.slice(-2 * TREND_WINDOW, -TREND_WINDOW);
  if (before.length === 0) return "stable";
  const change = mean(recent) - mean(before);
  if (change > TREND_MARGIN) return "rising";
  if (change < -TREND_MARGIN) return "falling";
  return "stable";
}

/** The trust profile's state, else the persona's own health by the classification rule. */
export function personaState(
  persona: Persona,
  profile: Pick<AgentTrustProfile, "status"> | undefined,
  settings: Pick<ControlRoomSettings, "swapThreshold" | "alertThreshold">,
): HealthState {
  return (profile?.status as HealthState | undefined) ?? classifyAgentHealth(persona, undefined, settings);
}

export interface StatusCounts {
  nominal: number;
  watching: number;
  alert: number;
  critical: number;
}

export function statusCounts(profiles: readonly Pick<AgentTrustProfile, "status">[]): StatusCounts {
  const count = (status: HealthState) => profiles.filter((p) => p.status === status).length;
  return { nominal: count("nominal"), watching: count("watching"), alert: count("alert"), critical: count("critical") };
}

/** The header's counts: healthy and watch always, alert and critical when there are any. */
export function statusCountLabels(counts: StatusCounts): string[] {
  return [
    `${counts.nominal} healthy`,
    `${counts.watching} watch`,
    ...(counts.alert > 0 ? [`${counts.alert} alert`] : []),
    ...(counts.critical > 0 ? [`${counts.critical} critical`] : []),
  ];
}

export function orgHealthTooltip(
  health: number,
  agents: number,
  settings: Pick<ControlRoomSettings, "swapThreshold" | "alertThreshold">,
): string {
  const { alertThreshold: alert, swapThreshold: swap } = settings;
  return (
    `Organization Health: ${health}/100. The mathematical average across all ${agents} agents. ULVEK measures six behavioral signals per agent, ` +
    "including action variety, scope adherence, and response pattern stability. When signals degrade, health drops. " +
    `85+ is healthy, ${alert} to 84 needs watching, ${swap} to ${alert - 1} is alert, below ${swap} triggers auto-swap when enabled.`
  );
}

const healthOf = (p: Persona) => (typeof p.health === "number" && Number.isFinite(p.health) ? p.health : 100);

/** Worst first; equal health keeps the team's order. */
export function sortByHealth(personas: readonly Persona[]): Persona[] {
  return [...personas].sort((a, b) => healthOf(a) - healthOf(b));
}

export function statusText(status: string | undefined): string {
  return (status ?? "").replace(/_/g, " ");
}

export function ulvekDotTone(state: HealthState): { tone: StatusTone; pulse: boolean } {
  if (state === "critical") return { tone: "destructive", pulse: true };
  if (state === "nominal") return { tone: "primary", pulse: false };
  return { tone: "muted", pulse: false };
}

/** The three bands of the health legend. */
export function healthBandRows(settings: Pick<ControlRoomSettings, "swapThreshold" | "alertThreshold">): { range: string; text: string }[] {
  return [
    { range: "85 to 100: Healthy", text: "Agent is performing well. Behavior matches job description. No intervention needed." },
    {
      range: `${settings.alertThreshold} to 84: Watch`,
      text: "Early signs of degradation. ULVEK is scanning more frequently. Consider reviewing recent work.",
    },
    {
      range: `Below ${settings.swapThreshold}: Auto-swap`,
      text: "Agent is below the swap threshold. If auto-swap is enabled, ULVEK replaces the agent and preserves memory.",
    },
  ];
}
