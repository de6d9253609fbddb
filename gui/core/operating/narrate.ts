// One protocol event told in the voice of the agent (or of Mirel) who made it.

import type { LiveMessage } from "../store/records";
import type { AcpEvent } from "../api/protocol";
import { nameOfAgent, type FeedContext } from "./roster";
import { afterLeadingName, doneLine, eventBody, firstPersonSummary, isFillerLine, mention, plainText, taskPhrase } from "./text";

export const PROTOCOL_EVENT_KINDS = [
  "session_scaffolded",
  "roster_seeded",
  "bench_seeded",
  "wake_packet_written",
  "lease_claimed",
  "lease_released",
  "message_routed",
  "blocker_filed",
  "handoff_filed",
  "receipt_filed",
  "drift_report_filed",
  "assumption_made",
  "assumption_reviewed",
  "bench_activated",
  "agent_benched",
  "liveness_stale",
  "liveness_dead",
  "liveness_recovered",
  "protocol_guard",
  "protocol_guard_scan",
  "ulvek_advisory",
  "deliverable_completed",
] as const;

const NARRATED = new Set<string>(PROTOCOL_EVENT_KINDS);
const SILENT = new Set(["session_scaffolded", "roster_seeded", "bench_seeded", "lease_released", "message_routed"]);
const MIREL_SPEAKS = new Set(["ulvek_advisory", "roster_seeded", "bench_seeded", "session_scaffolded"]);

export interface Speaker {
  fromName: string;
  fromRole: string;
  fromFramework: string;
  agentId?: string;
}

export function eventSpeaker(event: AcpEvent): Speaker {
  const kind = event.kind ?? "";
  if (kind.startsWith("liveness_") || kind.startsWith("protocol_guard") || MIREL_SPEAKS.has(kind)) {
    return { fromName: "Mirel", fromRole: "Chief of Staff", fromFramework: "ZELK", agentId: event.actor_id };
  }
  return {
    fromName: event.actor_name || "ZELK",
    fromRole: event.actor_role || "Team",
    fromFramework: event.actor_framework || "ZELK",
    agentId: event.actor_id,
  };
}

function eventTaskId(ctx: FeedContext, event: AcpEvent): { id?: string; summary?: string } {
  if (event.task_id) {
    const stored = ctx.storeTaskById.get(event.task_id);
    if (stored) return { id: event.task_id, summary: stored.summary || event.task_id };
  }
  const current = event.actor_id ? ctx.rosterById.get(event.actor_id)?.current_task : undefined;
  if (current) return { id: current, summary: ctx.storeTaskById.get(current)?.summary || current };
  if (event.task_id) return { id: event.task_id, summary: event.task_id };
  return {};
}

function targetNames(ctx: FeedContext, event: AcpEvent): string[] {
  return (event.target_id ?? "")
    .split(",")
    .map((id) => nameOfAgent(ctx, id.trim()))
    .filter((name): name is string => !!name);
}

/** The line an event contributes to the feed, or undefined when it says nothing new. */
export function narrateEventText(ctx: FeedContext, event: AcpEvent): string | undefined {
  const kind = event.kind ?? "";
  if (!NARRATED.has(kind) || SILENT.has(kind)) return undefined;
  const task = eventTaskId(ctx, event);
  const taskText = task.summary ? taskPhrase(task.summary) : undefined;
  const wait = task.id ? ctx.waitsByTask.get(task.id) : undefined;
  const base = plainText(firstPersonSummary(event));
  if (isFillerLine(base)) return undefined;
  const actor = event.actor_name;
  const body = () => eventBody(event, targetNames(ctx, event));

  switch (kind) {
    case "wake_packet_written":
      if (!taskText) return "I'm checked in and ready for the next assignment.";
      if (wait) {
        const owned = wait.taskSummary ? taskPhrase(wait.taskSummary) : "the next piece";
        return `I'm working on ${taskText}. I know ${mention(wait.ownerName)} owns ${owned}; I'll keep ${mention(ctx.coordinatorName)} in the loop.`;
      }
      return `I'm working on ${taskText}. If I need help, I'll pull in ${mention(ctx.coordinatorName)} and the owner directly.`;
    case "lease_claimed":
      return taskText ? `I'm starting ${taskText} now.` : base;
    case "handoff_filed":
      return doneLine(body() || base, actor);
    case "receipt_filed": {
      const t = body() || base;
      if (isFillerLine(t) || /output:\s*artifacts\//i.test(t)) return undefined;
      if (actor && /^\s*:/.test(afterLeadingName(t, actor, true) ?? "")) return undefined;
      return /receipt/i.test(t) ? t : `I added the receipt: ${t}`;
    }
    case "drift_report_filed":
      return body() || base;
    case "blocker_filed":
      return body() || base || "I need help before I can keep moving.";
    case "assumption_made": {
      const x = base.replace(/^Assumption recorded:\s*/i, "").trim();
      return x ? `I'm assuming ${x} for now. Mirel can correct this if needed.` : base;
    }
    case "assumption_reviewed":
      return base.replace(/^(?:Owner|CEO) marked assumption/i, "CEO reviewed the assumption");
    case "bench_activated":
      return base || `${actor || "I"} is joining the active team for this phase.`;
    case "agent_benched":
      return base || `${actor || "I"} is moving to the bench until the work needs them again.`;
    case "liveness_stale":
      return actor
        ? `I'm going to check on ${actor}; ${actor} has not checked in recently.`
        : "I'm going to check on the team because someone has not checked in recently.";
    case "liveness_dead":
      return actor
        ? `I'm following up on ${actor}; ${actor} missed a check-in, so I'm holding the work until I know what's going on.`
        : "I'm following up on a missed check-in and holding the work until the team is clear.";
    case "liveness_recovered":
      return actor
        ? `${actor} is checked in again. I am moving the work back into the normal flow.`
        : "The team member is checked in again. I am moving the work back into the normal flow.";
    case "protocol_guard":
    case "protocol_guard_scan":
      return event.severity === "critical"
        ? "I held a suspicious operating-file change for review before it could affect the team."
        : "I noticed something unusual in the team's operating files and marked it for review.";
    default:
      return base;
  }
}

function eventType(event: AcpEvent): string {
  const kind = event.kind ?? "";
  if (kind === "message_routed" || /assumption|handoff|receipt|blocker/.test(kind)) return "channel";
  if (kind.startsWith("protocol_guard") || kind === "ulvek_advisory" || event.severity === "critical") return "system";
  return "conversation";
}

export function narrateEvent(ctx: FeedContext, event: AcpEvent): LiveMessage | undefined {
  const content = narrateEventText(ctx, event);
  if (!content) return undefined;
  const message: LiveMessage = {
    id: `op_${event.event_id}`,
    type: eventType(event),
    ...eventSpeaker(event),
    content,
    at: event.timestamp_utc,
  };
  if (event.severity === "critical") message.severity = 1;
  else if (event.severity === "warning") message.severity = 0.5;
  return message;
}
