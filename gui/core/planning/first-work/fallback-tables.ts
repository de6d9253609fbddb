import type { RoleCategory } from "../records";

// Texts of the fallback setup plan.

export const CHIEF_OF_STAFF_TASK = "Create the first operating plan, task order, and handoff cadence";

/** First task by role category; the first row holding the role wins. */
export const FALLBACK_TASKS: readonly { roles: readonly RoleCategory[]; summary: string }[] = [
  { roles: ["Engineering", "Infrastructure"], summary: "Define and start the first build lane" },
  { roles: ["Product", "Strategy"], summary: "Turn the CEO brief into scope, assumptions, and first milestones" },
  { roles: ["Research", "Analysis"], summary: "Map the first evidence questions and useful sources" },
  { roles: ["Quality", "Usability"], summary: "Set the first verification checklist and risk checks" },
  { roles: ["Design"], summary: "Shape the first visual direction and review criteria" },
  { roles: ["Marketing", "Content", "Editorial"], summary: "Draft the first CEO-facing message and channel plan" },
  { roles: ["Finance", "Data"], summary: "Build the first numbers, assumptions, and tracking view" },
  { roles: ["Legal"], summary: "Identify the first policy, compliance, and approval questions" },
  { roles: ["Education"], summary: "Create the first learning path and practice checkpoint" },
  { roles: ["Operations"], summary: "Start the first operating lane and report blockers early" },
];

export const DEFAULT_FALLBACK_TASK = "Start the first useful work lane";

export const FALLBACK_TEXTS = {
  leadLine: (project: string, owners: string, owner: string) =>
    `I created the first task order for ${project}. ${owners} and I'll bring finished work back to ${owner}.`,
  ownsLine: (name: string, summary: string) => `${name} owns ${summary}`,
  noOwners: "I will keep the first lane moving",
  startLine: (leadName: string, summary: string) => `@${leadName} I'm starting ${summary} and will report the first useful output here.`,
  systemLine: "Clean start. I will keep the team health visible while the specialists work.",
  proposal: "Confirm the first operating direction.",
  context: (project: string, owner: string) =>
    `ZELK can continue moving on ${project} from the current brief, or ${owner} can adjust the first lane before work expands.`,
  actions: [
    { id: "continue", label: "Continue", verb: "approve" },
    { id: "adjust", label: "Adjust first lane", verb: "discuss" },
    { id: "pause", label: "Pause setup", verb: "pause" },
  ],
  source: "local_rules",
  provider: "ZELK local setup rules",
  model: "deterministic-bootstrap",
  rationale:
    "No setup model was available in this runtime, so ZELK used its local onboarding intelligence to form the first operating team without spending tokens.",
} as const;

/** Named in the lead's first line, and posting a start line. */
export const OWNERS_NAMED = 4;
export const STARTERS_POSTING = 5;
