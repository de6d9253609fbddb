// The first-person feed: public team messages, narrated events and the store's own
// tasks, assumptions, decisions and handoff memories, in time order.

import { isoAt } from "../store/defaults";
import type { LiveMessage, Persona } from "../store/records";
import { narrateEvent } from "./narrate";
import { namesOf, type AcpEvent, type PublicMessage } from "../api/protocol";
import type { FeedContext } from "./roster";
import { isFillerLine, mentionNames, plainText, taskPhrase } from "./text";
import type { OperatingInput } from "./types";

/** What the feed reads of the model's input (of the protocol status, its public messages only). */
export type FeedInput = Pick<OperatingInput, "acpStatus" | "tasks" | "assumptions" | "decisions" | "memory" | "sessionMeta" | "project">;

const MIREL = { fromName: "Mirel", fromRole: "Chief of Staff", fromFramework: "ZELK" };

function personaSpeaker(persona: Persona | undefined) {
  if (!persona) return { ...MIREL };
  return {
    fromName: persona.name || MIREL.fromName,
    fromRole: persona.title || MIREL.fromRole,
    fromFramework: persona.harness || MIREL.fromFramework,
  };
}

export function ownerLabel(input: Pick<OperatingInput, "sessionMeta">): string {
  return (input.sessionMeta?.ownerName ?? "").trim() || "CEO";
}

export function publicMessage(ctx: FeedContext, message: PublicMessage): LiveMessage | undefined {
  const content = mentionNames(message.content, namesOf(message.to_names));
  if (!content || isFillerLine(content)) return undefined;
  const r = message.from ? ctx.rosterById.get(message.from) : undefined;
  const out: LiveMessage = {
    id: `quorvant_${message.message_id}_${message.at}`,
    type: message.kind === "system" ? "system" : "channel",
    fromName: message.from_name || r?.name || message.from,
    fromRole: r?.title || (message.kind === "system" ? "Team" : "Project"),
    fromFramework: r?.framework || (message.source === "telegram" ? "Telegram" : "ZELK"),
    content,
    at: message.at,
    agentId: r?.agent_id || message.from,
  };
  if (message.priority === "blocker" || message.kind === "blocker") out.severity = 0.5;
  return out;
}

function taskMessages(ctx: FeedContext, input: FeedInput, publics: PublicMessage[], nowMs: number): LiveMessage[] {
  const namedByBlocker = new Set(publics.filter((m) => m.kind === "blocker" && m.task_id).map((m) => m.task_id));
  const out: LiveMessage[] = [];
  for (const task of input.tasks.slice(-18)) {
    const persona = task.assignedTo ? ctx.personaByCode.get(task.assignedTo) : undefined;
    const speaker = { ...personaSpeaker(persona), agentId: persona?.roleCode };
    const time = task.shippedAt || task.startedAt || input.sessionMeta?.createdAt || input.project?.createdAt || isoAt(nowMs);
    if (task.state === "blocked" && !namedByBlocker.has(task.id)) {
      out.push({
        id: `op_task_blocked_${task.id}`,
        type: "channel",
        ...speaker,
        content: `I'm waiting on ${taskPhrase(task.summary)}. Mirel has the dependency on the board and is moving it forward.`,
        at: time,
        severity: 0.5,
      });
    } else if (task.state === "shipped") {
      const receipt = task.receipt;
      const status = receipt?.status;
      // A receipt that names no status tells no more than none.
      const receiptText = !status
        ? "ZELK has the task completion recorded; validation can attach a receipt when the work is checked."
        : status === "verified"
          ? "The receipt is verified."
          : `The receipt is ${status} and needs review.`;
      const message: LiveMessage = {
        id: `op_task_shipped_${task.id}`,
        type: status === "failed" ? "system" : "conversation",
        ...speaker,
        content: `I finished ${taskPhrase(task.summary)}. ${receiptText}`,
        at: task.shippedAt || receipt?.issuedAt || time,
      };
      if (status === "failed") message.severity = 1;
      else if (status === "partial") message.severity = 0.5;
      out.push(message);
    }
  }
  return out;
}

function assumptionMessages(ctx: FeedContext, input: FeedInput): LiveMessage[] {
  const owner = ownerLabel(input);
  return input.assumptions
    .filter((a) => a.status === "pending")
    .slice(-10)
    .map((a) => {
      const persona = a.madeBy ? ctx.personaByCode.get(a.madeBy) : undefined;
      return {
        id: `op_assumption_${a.id}`,
        type: "channel",
        ...personaSpeaker(persona),
        content: `I'm assuming ${plainText(a.content)} for now because ${plainText(a.reason)}. ${owner} can accept, revise, or reject it.`,
        at: a.createdAt,
        agentId: persona?.roleCode || a.madeBy,
      };
    });
}

function decisionMessages(ctx: FeedContext, input: FeedInput): LiveMessage[] {
  return input.decisions.slice(-10).map((d) => {
    const persona = d.from ? ctx.personaByCode.get(d.from) : undefined;
    const message: LiveMessage = {
      id: `op_decision_${d.id}`,
      type: "channel",
      ...personaSpeaker(persona),
      content: d.context ? `${d.proposal} ${d.context}` : String(d.proposal ?? ""),
      at: d.filedAt,
      agentId: persona?.roleCode || d.from,
      conversationId: d.id,
    };
    if (d.driftRelated) message.severity = 0.5;
    return message;
  });
}

function handoffMemoryMessages(ctx: FeedContext, input: FeedInput): LiveMessage[] {
  return input.memory
    .filter((m) => m.kind === "handoff")
    .slice(0, 8)
    .map((m) => {
      const persona = m.roleCode ? ctx.personaByCode.get(m.roleCode) : undefined;
      const excerpt = plainText(m.excerpt);
      return {
        id: `op_handoff_memory_${m.id}`,
        type: "channel",
        fromName: persona?.name || "Mirel",
        fromRole: persona?.title || "Operating Memory",
        fromFramework: persona?.harness || "ZELK",
        content: excerpt ? `I recorded a handoff: ${plainText(m.title)}. ${excerpt}` : `I recorded a handoff: ${plainText(m.title)}.`,
        at: m.writtenAt,
        agentId: persona?.roleCode || m.roleCode,
      };
    });
}

function timeOf(message: LiveMessage): number {
  const t = message.at ? Date.parse(message.at) : NaN;
  return Number.isNaN(t) ? 0 : t;
}

function byTime(messages: LiveMessage[]): LiveMessage[] {
  return messages
    .map((message, index) => ({ message, index, t: timeOf(message) }))
    .sort((a, b) => a.t - b.t || a.index - b.index)
    .map((entry) => entry.message);
}

/** Keyed by `key`, a later entry replaces an earlier one at the earlier one's position. */
function replaceInPlace(messages: LiveMessage[], key: (m: LiveMessage) => string | undefined): LiveMessage[] {
  const out: LiveMessage[] = [];
  const position = new Map<string, number>();
  for (const message of messages) {
    const k = key(message);
    if (k === undefined) {
      out.push(message);
    } else if (position.has(k)) {
      out[position.get(k)!] = message;
    } else {
      position.set(k, out.length);
      out.push(message);
    }
  }
  return out;
}

const STATUS_LINE_STARTS = ["i'm working on ", "i'm checked in ", "i'm starting ", "i'm going to check on ", "i'm following up on "];

function statusLineKey(message: LiveMessage): string | undefined {
  if (!message.id.startsWith("op_")) return undefined;
  const content = String(message.content ?? "");
  const lowered = content.toLowerCase();
  const isStatus =
    STATUS_LINE_STARTS.some((start) => lowered.startsWith(start)) ||
    lowered.includes(" has not checked in recently") ||
    lowered.includes(" missed a check-in");
  if (!isStatus) return undefined;
  return `${message.agentId || message.fromName}\u0000${message.fromName}\u0000${content}`;
}

export function operatingCommunication(ctx: FeedContext, input: FeedInput, events: AcpEvent[], nowMs: number): LiveMessage[] {
  const publics = input.acpStatus?.quorvant?.recent_public_messages ?? [];
  const all = [
    ...publics.map((m) => publicMessage(ctx, m)),
    ...events.map((e) => narrateEvent(ctx, e)),
    ...taskMessages(ctx, input, publics, nowMs),
    ...assumptionMessages(ctx, input),
    ...decisionMessages(ctx, input),
    ...handoffMemoryMessages(ctx, input),
  ].filter((m): m is LiveMessage => !!m && !!m.content);
  const unique = replaceInPlace(byTime(all), (m) => m.id);
  return byTime(replaceInPlace(unique, statusLineKey));
}
