// Reading the replies of the two setup routes. Anything that is not the expected shape
// counts as no reply.

import type { PlannedAgent, SetupPlan } from "../../core/planning/records";
import type { PreviewLine, PreviewReply, PreviewRole } from "./state";

type Loose = Record<string, unknown>;

function isObject(value: unknown): value is Loose {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

function str(value: unknown): string {
  return typeof value === "string" ? value : "";
}

function optionalStr(value: unknown): string | undefined {
  return typeof value === "string" && value.trim() !== "" ? value : undefined;
}

export function readPreviewReply(reply: unknown): PreviewReply | undefined {
  if (!isObject(reply)) return undefined;
  const roles: PreviewRole[] = (Array.isArray(reply.roles) ? reply.roles : [])
    .filter(isObject)
    .map((r) => ({ name: str(r.name), title: str(r.title), role: str(r.role), harness: str(r.harness) }))
    .filter((r) => r.name.trim() !== "");
  const liveLines: PreviewLine[] = (Array.isArray(reply.liveLines) ? reply.liveLines : [])
    .filter(isObject)
    .map((l) => ({ name: str(l.name), role: str(l.role), harness: str(l.harness), text: str(l.text) }))
    .filter((l) => l.text.trim() !== "");
  return {
    roles,
    liveLines,
    teaserTitle: optionalStr(reply.teaserTitle),
    teaserCopy: optionalStr(reply.teaserCopy),
    action: optionalStr(reply.action),
  };
}

function isAgent(value: unknown): value is PlannedAgent {
  return (
    isObject(value) &&
    ["initials", "name", "title", "role", "jd", "harness"].every((key) => typeof value[key] === "string")
  );
}

/** A setup plan with at least one well-formed agent, or nothing. */
export function readPlanReply(reply: unknown): SetupPlan | undefined {
  if (!isObject(reply) || !Array.isArray(reply.agents) || reply.agents.length === 0) return undefined;
  if (!reply.agents.every(isAgent)) return undefined;
  const list = (value: unknown) => (Array.isArray(value) ? value : []);
  return {
    source: str(reply.source),
    provider: str(reply.provider),
    model: str(reply.model),
    rationale: str(reply.rationale),
    agents: reply.agents as PlannedAgent[],
    firstTasks: list(reply.firstTasks),
    liveMessages: list(reply.liveMessages),
    firstDecisions: list(reply.firstDecisions),
  };
}
