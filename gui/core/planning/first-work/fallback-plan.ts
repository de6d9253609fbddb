import { planTeam } from "../planner/plan-team";
import { roleCodeOf, type PlannedAgent, type SeedLiveMessage, type SeedTask, type SetupPlan } from "../records";
import { isoNow, randomBase36, type BuildEnv } from "./build-env";
import {
  CHIEF_OF_STAFF_TASK,
  DEFAULT_FALLBACK_TASK,
  FALLBACK_TASKS,
  FALLBACK_TEXTS as T,
  OWNERS_NAMED,
  STARTERS_POSTING,
} from "./fallback-tables";

function fallbackTask(agent: PlannedAgent): string {
  if (agent.isCoS) return CHIEF_OF_STAFF_TASK;
  return FALLBACK_TASKS.find((row) => row.roles.includes(agent.role))?.summary ?? DEFAULT_FALLBACK_TASK;
}

function speaker(agent: PlannedAgent): Pick<SeedLiveMessage, "fromName" | "fromRole" | "fromFramework"> {
  return { fromName: agent.name, fromRole: agent.title, fromFramework: agent.harness ?? "" };
}

/**
 * The setup plan used when no setup model answers: the given team (or a planned one), one
 * task each, the team's first channel lines and one decision for the owner.
 */
export function buildFallbackPlan(
  agents: readonly PlannedAgent[],
  intent: string | undefined,
  detail: string,
  projectName: string,
  userName: string,
  env: BuildEnv = {},
): SetupPlan {
  const random = env.random ?? Math.random;
  const now = isoNow(env);
  const project = projectName.trim() || "the project";
  const owner = userName.trim() || "the CEO";
  const team = agents.length > 0 ? [...agents] : planTeam({ intent, detail, projectName });
  const lead = team.find((a) => a.isCoS) ?? team[0];
  const others = team.filter((a) => a !== lead);

  const firstTasks: SeedTask[] = team.map((agent) => ({
    id: `t_${agent.initials.toLowerCase()}_${randomBase36(6, random)}`,
    assignedTo: roleCodeOf(agent),
    summary: `${fallbackTask(agent)} for ${project}`,
    state: "in_flight",
    eta: agent.isCoS ? "ETA 2m" : "ETA 10m",
    startedAt: now,
  }));
  const summaryOf = (agent: PlannedAgent) => firstTasks[team.indexOf(agent)].summary;
  const messageId = () => `lm_${randomBase36(8, random)}`;

  const liveMessages: SeedLiveMessage[] = [];
  if (lead) {
    const owners = others
      .slice(0, OWNERS_NAMED)
      .map((a) => T.ownsLine(a.name, summaryOf(a)))
      .join("; ");
    liveMessages.push({
      id: messageId(),
      type: "channel",
      ...speaker(lead),
      content: T.leadLine(project, owners || T.noOwners, owner),
      at: now,
      agentId: roleCodeOf(lead),
    });
  }
  const leadName = lead?.name ?? "Mirel";
  for (const agent of others.slice(0, STARTERS_POSTING)) {
    liveMessages.push({
      id: messageId(),
      type: "channel",
      ...speaker(agent),
      content: T.startLine(leadName, summaryOf(agent)),
      at: now,
      agentId: roleCodeOf(agent),
    });
  }
  liveMessages.push({
    id: messageId(),
    type: "system",
    ...(lead ? speaker(lead) : { fromName: "Mirel", fromRole: "Chief of Staff", fromFramework: "ZELK" }),
    content: T.systemLine,
    at: now,
  });

  return {
    source: T.source,
    provider: T.provider,
    model: T.model,
    rationale: T.rationale,
    agents: team,
    firstTasks,
    liveMessages,
    firstDecisions: [
      {
        id: `dec_${randomBase36(8, random)}`,
        from: lead ? roleCodeOf(lead) : "[COS]",
        proposal: T.proposal,
        context: T.context(project, owner),
        filedAt: now,
        actions: T.actions.map((action) => ({ ...action })),
      },
    ],
  };
}
