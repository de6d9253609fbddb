// The short story of the project: what it is, who coordinates, what moves.

import type { OperatingContext } from "./roster";
import { count, waitTerms } from "./text";
import type { OperatingCounts } from "./tiles";
import type { ContextNarrative, OperatingInput } from "./types";

const SEP = " \u00b7 ";
const ACTIVE_STATES = new Set(["in_flight", "blocked", "queued"]);

export function contextNarrative(ctx: OperatingContext, input: OperatingInput, c: OperatingCounts): ContextNarrative {
  const meta = input.sessionMeta ?? {};
  const plan = input.acpStatus?.quorvant?.current_plan;
  const personas = input.personas.length;
  const domainSource = meta.projectType || input.project?.description || input.project?.name || "";
  const domainLabel = domainSource.replace(/[_-]+/g, " ").trim() || "current project";
  const hasLead = !!(ctx.chiefPersona || ctx.planCoordinator);
  const coordinator = ctx.planCoordinator || ctx.chiefPersona?.name || "Coordinator";
  const firstActive = input.tasks.find((t) => ACTIVE_STATES.has(String(t.state)));
  const jdRoles = Object.values(input.jdHistory ?? {}).filter((list) => Array.isArray(list) && list.length > 0).length;

  let momentum = "Chief of Staff role has not been seeded yet.";
  if (hasLead) {
    momentum = `${coordinator} is coordinating ${count(c.activeTasks, "active task")}`;
    if (c.shippedTasks > 0) momentum += ` with ${c.shippedTasks} shipped`;
    if (c.waits > 0) momentum += ` and ${count(c.waits, "wait")} in motion`;
    momentum += ".";
  }

  return {
    title: input.project?.name || meta.projectName || "Current project",
    subtitle: `Started from onboarding into ${count(personas, "role")}, ${count(input.tasks.length, "seeded task")}, and ${count(c.sources.length, "connected source")}.`,
    domainLabel,
    mirelMomentum: momentum,
    strategicNote: meta.projectType
      ? `Mirel is using the project context for ${domainLabel}.`
      : "Project context comes from the brief until more project details are available.",
    continuity: [
      {
        id: "wizard_intent",
        label: "Wizard intent",
        value: input.project?.description || meta.projectDescription || "No project brief recorded yet.",
        detail: "The dashboard starts from onboarding, not from a blank chat.",
      },
      {
        id: "organization",
        label: "Organization formed",
        value: `${count(personas, "role")}${SEP}${count(jdRoles, "JD")}`,
        detail: hasLead ? `${coordinator} owns coordination.` : "Coordination lead pending.",
      },
      {
        id: "execution",
        label: "Execution",
        value: `${c.activeTasks} moving${SEP}${c.shippedTasks} shipped`,
        detail: waitTerms(plan?.focus) || waitTerms(firstActive?.summary) || "No active task is moving yet.",
      },
      {
        id: "accountability",
        label: "Accountability",
        value: `${count(c.events, "update")}${SEP}${count(input.assumptions.length, "assumption")}`,
        detail: "Mirel keeps work moving and records assumptions for review.",
      },
    ],
  };
}
