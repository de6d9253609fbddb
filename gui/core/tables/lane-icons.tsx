import { BadgeCheck, Cpu, Network, ShieldCheck, Sparkles, Users, type LucideIcon } from "lucide-react";

const LANE_ICONS: Readonly<Record<string, LucideIcon>> = {
  coordination: Network,
  readiness: BadgeCheck,
  trust: ShieldCheck,
  bench: Users,
  model: Cpu,
  skills: Sparkles,
};

/** The 12 px icon of a proof signal; unknown ids get the coordination icon. */
export function renderLaneIcon(tileId: string) {
  const Icon = (Object.hasOwn(LANE_ICONS, tileId) ? LANE_ICONS[tileId] : undefined) ?? LANE_ICONS.coordination;
  return <Icon className="h-3 w-3 shrink-0 text-primary" size={12} aria-hidden="true" />;
}
