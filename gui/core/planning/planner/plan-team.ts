import type { Calibration, PlannedAgent } from "../records";
import { calibrateExpertise, levelRank } from "./calibrate";
import { chooseHarness } from "./choose-harness";
import { agentJobDescription, chiefOfStaffJobDescription } from "./job-description";
import { anyTermMatches, containsAny } from "./match-term";
import { SPECIALISTS } from "./specialists";
import { member, type TeamMember } from "./team-member";
import { isPlanIntent, TEAM_CAPS, TEAM_TEMPLATES, type PlanIntent } from "./team-templates";
import { domainContextOf, inferIntentFromText } from "./text-tests";

export interface PlanTeamInput {
  intent?: string;
  detail?: string;
  userTitle?: string;
  operatingStyle?: string;
  projectName?: string;
}

/** What the planner read from the input before it builds the team. */
export interface PlanContext {
  /** Detail and project name, lower-cased. */
  lower: string;
  intent: PlanIntent;
  calibration: Calibration;
  domain: string | undefined;
  cap: number;
}

const DEVELOPER_CALIBRATION: Calibration = { level: "intermediate", score: 55 };

const BUILD_WORDS = ["build", "code", "develop", "program", "automate", "deploy", "prototype"];
const FINANCE_WORDS = ["financial model", "unit economics", "revenue model", "pricing model", "forecast", "valuation"];
const EXTRA_ENGINEER = member("ENG", "Mike", "Engineer", "Engineering", "Handles the technical build work this project requires.");
const EXTRA_FINANCE = member(
  "FIN",
  "Alex",
  "Financial Analyst",
  "Finance",
  "Builds the financial models and runs the numbers this project needs.",
);

function effectiveIntent(chosen: string | undefined, lower: string): PlanIntent {
  const inferred = inferIntentFromText(lower);
  if (inferred && !(inferred === "learn" && (chosen === "research" || chosen === "evaluate"))) {
    return inferred;
  }
  // An intent the planner has no template for plans as "other".
  return isPlanIntent(chosen) ? chosen : "other";
}

export function resolvePlanContext(input: PlanTeamInput): PlanContext {
  const text = [input.detail, input.projectName]
    .map((part) => (part ?? "").trim())
    .filter((part) => part !== "")
    .join(" ");
  const lower = text.toLowerCase();
  const intent = effectiveIntent(input.intent, lower);
  const calibration =
    input.intent === "developer"
      ? { ...DEVELOPER_CALIBRATION }
      : calibrateExpertise(input.detail ?? "", input.userTitle, input.operatingStyle, input.projectName);
  return {
    lower,
    intent,
    calibration,
    domain: domainContextOf(text),
    cap: TEAM_CAPS[intent][calibration.level],
  };
}

function addSpecialists(team: TeamMember[], ctx: PlanContext, templateSize: number): void {
  let slots = ctx.intent === "research" || ctx.intent === "explore" ? 1 : Math.max(1, ctx.cap - templateSize);
  for (const specialist of SPECIALISTS) {
    if (slots === 0) break;
    const { agent } = specialist;
    const qualifies =
      levelRank(ctx.calibration.level) >= levelRank(specialist.minLevel) &&
      anyTermMatches(ctx.lower, specialist.keywords) &&
      !team.some((a) => a.initials === agent.initials || a.title === agent.title);
    if (!qualifies) continue;
    const replaced = team.findIndex((a) => a.role === agent.role || a.role === "Analysis");
    if (replaced >= 0) {
      team[replaced] = agent;
      slots -= 1;
    } else if (team.length < ctx.cap) {
      team.push(agent);
      slots -= 1;
    }
  }
}

function addExpertExtras(team: TeamMember[], ctx: PlanContext): void {
  const { intent, lower, cap } = ctx;
  if (ctx.calibration.level !== "expert" || lower.length <= 15) return;
  if (intent === "research" || intent === "explore") return;
  if (
    !team.some((a) => a.role === "Engineering") &&
    intent !== "software" &&
    intent !== "demo" &&
    containsAny(lower, BUILD_WORDS) &&
    team.length < cap
  ) {
    team.push(EXTRA_ENGINEER);
  }
  if (!team.some((a) => a.role === "Finance") && intent !== "evaluate" && containsAny(lower, FINANCE_WORDS) && team.length < cap) {
    team.push(EXTRA_FINANCE);
  }
}

function chiefOfStaff(ctx: PlanContext, operatingStyle: string | undefined): PlannedAgent {
  return {
    initials: "COS",
    name: "Mirel",
    title: "Chief of Staff",
    role: "Operations",
    jd: chiefOfStaffJobDescription(ctx.calibration.level, operatingStyle, ctx.domain),
    harness: "Claude",
    isCoS: true,
  };
}

/** Plans the starting team from the owner's words: the Chief of Staff first, then the team. */
export function planTeam(input: PlanTeamInput): PlannedAgent[] {
  const ctx = resolvePlanContext(input);
  const template = TEAM_TEMPLATES[ctx.intent][ctx.calibration.level];
  const team = [...template];
  if (ctx.lower !== "") addSpecialists(team, ctx, template.length);
  addExpertExtras(team, ctx);
  const detail = input.detail ?? "";
  return [
    chiefOfStaff(ctx, input.operatingStyle),
    ...team.slice(0, ctx.cap).map((agent) => ({
      initials: agent.initials,
      name: agent.name,
      title: agent.title,
      role: agent.role,
      jd: agentJobDescription(agent, ctx.calibration.level, ctx.domain),
      harness: chooseHarness(agent.role, agent.title, input.intent, detail),
    })),
  ];
}
