// Reading the replies of the two setup routes. Anything that is not the expected shape
// counts as no reply.

import { isRecord } from "../../core/guards";
import type { PlannedAgent, SetupPlan } from "../../core/planning/records";
import type { PreviewLine, PreviewReply, PreviewRole } from "./state";

function str(value: unknown): string {
  return typeof value === "string" ? value : "";
}

function optionalStr(value: unknown): string | undefined {
  return typeof value === "string" && value.trim() !== "" ? value : undefined;
}

export function readPreviewReply(reply: unknown): PreviewReply | undefined {
  if (!isRecord(reply)) return undefined;
  const roles: PreviewRole[] = (Array.isArray(reply.roles) ? reply.roles : [])
    .filter(isRecord)
    .map((r) => ({ name: str(r.name), title: str(r.title), role: str(r.role), harness: str(r.harness) }))
    .filter((r) => r.name.trim() !== "");
  const liveLines: PreviewLine[] = (Array.isArray(reply.liveLines) ? reply.liveLines : [])
    .filter(isRecord)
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
  return isRecord(value) && ["initials", "name", "title", "role", "jd", "harness"].every((key) => typeof value[key] === "string");
}

/** A setup plan with at least one well-formed agent, or nothing. */
export function readPlanReply(reply: unknown): SetupPlan | undefined {
  if (!isRecord(reply) || !Array.isArray(reply.agents) || reply.agents.length === 0) return undefined;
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
