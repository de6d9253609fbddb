// A new project's team and first work, planned on the page: the owner's expertise rated,
// the team planned by the offline planner and its first work built, in the members the
// daemon's project routes (`project/create`, `chat-import/create`) read.

import { buildFirstWork, type BuildEnv } from "./first-work";
import { calibrateExpertise, planTeam } from "./planner";
import type { AcceptedPersona, Calibration, PlannedAgent, SeedDecision, SeedLiveMessage, SeedTask } from "./records";

export interface ProjectPlanInput {
  intent: string;
  detail: string;
  ownerTitle: string;
  operatingStyle: string;
  projectName: string;
}

export interface ProjectPlan {
  calibration: Calibration;
  accepted: AcceptedPersona[];
  first_tasks: SeedTask[];
  live_messages: SeedLiveMessage[];
  first_decisions: SeedDecision[];
}

export function acceptedPersonaOf(agent: PlannedAgent): AcceptedPersona {
  const { name, title, harness, initials, role, jd } = agent;
  return { name, title, harness, initials, role, jd, isCoS: agent.isCoS === true };
}

export function planProject(input: ProjectPlanInput, env: BuildEnv = {}): ProjectPlan {
  const { intent, detail, ownerTitle, operatingStyle, projectName } = input;
  const calibration = calibrateExpertise(detail, ownerTitle, operatingStyle, projectName);
  const agents = planTeam({ intent, detail, userTitle: ownerTitle, operatingStyle, projectName });
  const work = buildFirstWork(agents, intent, detail, calibration.level, projectName, env);
  return {
    calibration,
    accepted: agents.map(acceptedPersonaOf),
    first_tasks: work.tasks,
    live_messages: work.liveMessages,
    first_decisions: work.decisions,
  };
}
