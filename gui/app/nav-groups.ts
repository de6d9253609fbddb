// The sidebar's navigation: each item opens the dashboard panel of its kind.

import {
  Activity,
  Archive,
  Brain,
  Coins,
  FileText,
  HelpCircle,
  Home,
  Landmark,
  MessagesSquare,
  Network,
  Plug,
  Radio,
  Settings,
  ShieldCheck,
  Smartphone,
  Sparkles,
  Sunrise,
  Users,
  UsersRound,
  type LucideIcon,
} from "lucide-react";
import type { CenterPanelKind } from "../core/store/records";

export interface NavItem {
  kind: CenterPanelKind;
  label: string;
  icon: LucideIcon;
  subtitle?: string;
  healthBadge?: boolean;
  /** Small extra icons after the label. */
  extraIcons?: boolean;
}

export interface NavGroup {
  label?: string;
  /** The group stays at the top while the list scrolls. */
  sticky?: boolean;
  items: NavItem[];
}

export const NAV_GROUPS: readonly NavGroup[] = [
  {
    sticky: true,
    items: [
      { kind: "home", label: "Home", icon: Home },
      { kind: "catchup", label: "Catch me up", icon: Sunrise },
    ],
  },
  {
    label: "Team",
    items: [
      { kind: "team", label: "Team", icon: Users },
      { kind: "orgchart", label: "Org Chart", icon: Network },
      { kind: "bench", label: "Bench", icon: UsersRound },
    ],
  },
  {
    label: "Communication",
    items: [
      { kind: "live", label: "ZELK Live", icon: Radio },
      { kind: "channel", label: "Channel", icon: MessagesSquare },
      { kind: "threads", label: "Threads", icon: FileText },
      { kind: "remote", label: "Manage on the Go", icon: Smartphone, extraIcons: true },
    ],
  },
  {
    label: "Work",
    items: [
      { kind: "skills", label: "Skills", icon: Sparkles },
      { kind: "memory", label: "Project Memory", icon: Brain },
      { kind: "vault", label: "Project Vault", icon: Archive },
    ],
  },
  {
    label: "Trust & Governance",
    items: [
      { kind: "ulvek", label: "ULVEK", icon: ShieldCheck, subtitle: "Trust Layer for Autonomous Systems", healthBadge: true },
      { kind: "drift", label: "Agent Health", icon: Activity, healthBadge: true },
      { kind: "constitution", label: "Constitution", icon: Landmark },
    ],
  },
  {
    label: "System",
    items: [
      { kind: "settings", label: "Settings", icon: Settings },
      { kind: "tokens", label: "Token Usage", icon: Coins },
      { kind: "integrations", label: "Integrations", icon: Plug },
    ],
  },
  {
    items: [{ kind: "help", label: "Help", icon: HelpCircle }],
  },
];
