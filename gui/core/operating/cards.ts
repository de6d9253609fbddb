// A card for every piece of work that waits on someone's reply.

import { namesOf, type AcpBlocker, type AcpStatus } from "../api/protocol";
import { nameOfAgent, roleCodeOfAgent, type OperatingContext } from "./roster";
import { mention, taskPhrase } from "./text";
import type { BlockerCard } from "./types";

/** quorvant.blockers then dependencies.communication_blockers, merged by blocker_id. */
export function openWaits(acp: AcpStatus | null | undefined): AcpBlocker[] {
  const merged = new Map<string, AcpBlocker>();
  const sources = [...(acp?.quorvant?.blockers ?? []), ...(acp?.quorvant?.dependencies?.communication_blockers ?? [])];
  for (const blocker of sources) {
    if (!blocker.blocker_id) continue;
    merged.set(blocker.blocker_id, { ...merged.get(blocker.blocker_id), ...blocker });
  }
  return [...merged.values()];
}

function coordinatorOf(ctx: OperatingContext, b: AcpBlocker) {
  const persona = ctx.chiefPersona;
  const chief = ctx.rosterChief;
  const copiedNames = namesOf(b.copied_to_names);
  const copiedIds = namesOf(b.copied_to);
  const visible = b.mirel_visible === true;
  const name =
    copiedNames.find((n) => n === persona?.name || n === chief?.name) || (visible ? persona?.name || chief?.name || "Mirel" : undefined);
  const agentId =
    (chief?.agent_id && copiedIds.includes(chief.agent_id) ? chief.agent_id : undefined) || (visible ? chief?.agent_id : undefined);
  const roleCode = name ? persona?.roleCode || roleCodeOfAgent(ctx, agentId) : undefined;
  return { name, agentId, roleCode };
}

export function blockerCard(ctx: OperatingContext, b: AcpBlocker): BlockerCard {
  const task = b.task_id ? ctx.storeTaskById.get(b.task_id) : undefined;
  const wait =
    ctx.agentWaits.find((w) => b.task_id && w.task_id === b.task_id) || ctx.agentWaits.find((w) => b.from && w.agent_id === b.from);
  const blockedId = b.from || wait?.agent_id || task?.assignedTo;
  const ownerId = b.blocked_by || wait?.waiting_on;
  const blockedName = b.from_name || wait?.name || nameOfAgent(ctx, blockedId) || "Someone";
  const ownerName = b.blocked_by_name || nameOfAgent(ctx, ownerId) || wait?.waiting_on || "the unblock owner";
  const summary = task?.summary || (b.task_id ? ctx.protocolTaskById.get(b.task_id)?.summary : undefined);
  const phrase = taskPhrase(summary || b.task_id || "the waiting work");
  const coordinator = coordinatorOf(ctx, b);
  const owner = mention(ownerName);
  return {
    id: b.blocker_id ?? "",
    taskId: b.task_id,
    taskSummary: summary,
    title: `${mention(blockedName)} is waiting on ${owner}`,
    detail: `${blockedName} is waiting for ${ownerName} to post the next reply for ${phrase}.`,
    routeLine: coordinator.name
      ? `${owner} owns the next reply. ${mention(coordinator.name)} is keeping it moving and can use an assumption if needed.`
      : `${owner} owns the next reply.`,
    nextAction: `Open ${ownerName} for the next reply, or open ${blockedName} to see what is waiting.`,
    blockedName,
    blockedAgentId: blockedId,
    blockedRoleCode: roleCodeOfAgent(ctx, blockedId),
    ownerName,
    ownerAgentId: ownerId,
    ownerRoleCode: roleCodeOfAgent(ctx, ownerId),
    coordinatorName: coordinator.name,
    coordinatorAgentId: coordinator.agentId,
    coordinatorRoleCode: coordinator.roleCode,
    at: b.at,
  };
}
