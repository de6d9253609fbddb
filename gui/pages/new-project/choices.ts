// The New Project form's two menus, in menu order.

export interface ProjectIntent {
  id: string;
  label: string;
  /** How many personas the form announces; the planner decides the real team. */
  teamSize: number;
}

export const PROJECT_INTENTS: readonly ProjectIntent[] = [
  { id: "software", label: "Build software or automate something", teamSize: 5 },
  { id: "content", label: "Create content", teamSize: 4 },
  { id: "productivity", label: "Productivity / business work", teamSize: 4 },
  { id: "evaluate", label: "Evaluate a business opportunity", teamSize: 3 },
  { id: "research", label: "Research", teamSize: 3 },
  { id: "explore", label: "Explore an idea", teamSize: 2 },
  { id: "other", label: "Other", teamSize: 4 },
];

export const INTENT_PROMPT = "Pick the closest match";

/** Personas announced for an intent; 4 for an id the menu does not hold. */
export function announcedTeamSize(intent: string): number {
  return PROJECT_INTENTS.find((i) => i.id === intent)?.teamSize ?? 4;
}

export interface OperatingStyleChoice {
  id: string;
  label: string;
}

export const OPERATING_STYLES: readonly OperatingStyleChoice[] = [
  { id: "ceo", label: "CEO, strategic, delegates broadly" },
  { id: "hands-on", label: "Hands-on captain, tighter approval gates (recommended)" },
  { id: "department", label: "Department head, manage by exception" },
  { id: "peer", label: "Peer contributor, you're in the org chart" },
  { id: "not-sure", label: "Not sure, start me on Hands-on" },
];

export const DEFAULT_STYLE = "hands-on";
