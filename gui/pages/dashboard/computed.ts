// The dashboard's derived values: the feed, task progress, decisions waiting, deliverables.
// Each is a plain function of store values so the view only memoises and renders.

import type { BlockerCard, OperatingModel } from "../../core/operating/types";
import type { Assumption, ChannelMessage, Decision, LiveMessage, Persona, Skill, SkillAssignment, Task } from "../../core/store/records";
import {
  channelMessageAsLive,
  classifyArtifactKind,
  dedupeMessages,
  isNotableChannelMessage,
  isProtocolNoise,
  matchesPeerFilter,
} from "../../core/tables/feeds";
import { displayTaskState, isTaskShipped } from "../../core/tables/tasks";
import type { DriftSweepEntry } from "../../core/tables/types";
import { rowKeys } from "../../core/ui/row-keys";
import { formatTimeAgo } from "../../core/ui/time";
import type { Deliverable, ProgressRow, TaskProgress, TaskRow } from "./dashboard-context";

export type { Deliverable, ProgressRow, TaskProgress, TaskRow };

export function ownerLabelOf(ownerName: string): string {
  return ownerName.trim() || "CEO";
}

export function inboxTitleOf(ownerLabel: string): string {
  return ownerLabel === "You" ? "CEO Inbox" : `${ownerLabel}'s Inbox`;
}

export { chiefOfStaffNameOf } from "../../core/store/normalizers";

/** Live messages, operating communication and notable channel messages, without chatter, once each, oldest first. */
export function buildDashboardFeed(
  channel: readonly ChannelMessage[],
  liveMessages: readonly LiveMessage[],
  operating: Pick<OperatingModel, "operatingCommunication">,
  personas: readonly Persona[],
): LiveMessage[] {
  const keep = (m: LiveMessage) => !isProtocolNoise(m);
  const channelRecords = channel
    .filter(isNotableChannelMessage)
    .map((m) => channelMessageAsLive(m, personas))
    .filter(keep);
  const communication = operating.operatingCommunication.filter(keep);
  const peerOnly = communication.length > 0;
  const live = liveMessages.filter(keep).filter((m) => matchesPeerFilter(m, peerOnly));
  return dedupeMessages(live, communication, channelRecords);
}

export function buildTaskRows(tasks: readonly Task[], personas: readonly Persona[]): TaskRow[] {
  const byRoleCode = new Map<string, Persona>();
  for (const p of personas) if (!byRoleCode.has(p.roleCode)) byRoleCode.set(p.roleCode, p);
  const keys = rowKeys(tasks, "id");
  return tasks.map((task, index) => ({
    task,
    index,
    key: keys[index],
    persona: task.assignedTo === undefined ? undefined : byRoleCode.get(task.assignedTo),
  }));
}

export function buildTaskProgress(taskRows: readonly TaskRow[]): TaskProgress {
  const rows = taskRows.map((row) => ({ ...row, displayState: displayTaskState(row.task) }));
  const done = rows.filter((r) => r.displayState === "shipped");
  return {
    rows,
    done,
    active: rows.filter((r) => r.displayState === "in_flight"),
    blockedRows: rows.filter((r) => r.displayState === "blocked" || r.displayState === "abandoned"),
    outstanding: rows.filter((r) => r.displayState !== "shipped"),
    queued: rows.filter((r) => r.displayState === "queued"),
    total: rows.length,
    percent: rows.length === 0 ? 0 : Math.round((done.length / rows.length) * 100),
  };
}

export function blockerCardsByTask(cards: readonly BlockerCard[]): Map<string, BlockerCard> {
  const map = new Map<string, BlockerCard>();
  for (const card of cards) if (card.taskId) map.set(card.taskId, card);
  return map;
}

export function openDecisionsOf(todayDecisions: readonly Decision[], dismissed: ReadonlySet<string>): Decision[] {
  return todayDecisions.filter((d) => !dismissed.has(d.id));
}

export function pendingAssumptionsOf(assumptions: readonly Assumption[]): Assumption[] {
  return assumptions.filter((a) => a.status === "pending");
}

export function sweepByAgent(entries: readonly DriftSweepEntry[]): Map<string, DriftSweepEntry> {
  const map = new Map<string, DriftSweepEntry>();
  for (const entry of entries) if (entry.agentId) map.set(entry.agentId, entry);
  return map;
}

export function skillsOfRole(roleCode: string, skills: readonly Skill[], assignments: readonly SkillAssignment[]): Skill[] {
  const byId = new Map(skills.map((s) => [s.id, s]));
  return assignments
    .filter((a) => a.roleCode === roleCode)
    .map((a) => byId.get(a.skillId))
    .filter((s): s is Skill => !!s);
}

/** The last non-empty segment of a slash path. */
export function lastSegment(path: string | undefined): string | undefined {
  return (path ?? "")
    .split("/")
    .filter((part) => part.trim() !== "")
    .at(-1);
}

/** Each persona's shipped tasks, persona by persona, each persona's in task order. */
export function buildDeliverableList(personas: readonly Persona[], tasks: readonly Task[], nowMs: number): Deliverable[] {
  // The shipped tasks by assignee once, not the whole task list again for every persona.
  const shippedBy = new Map<string, Task[]>();
  for (const task of tasks) {
    if (task.assignedTo === undefined || !isTaskShipped(task)) continue;
    const held = shippedBy.get(task.assignedTo);
    if (held) held.push(task);
    else shippedBy.set(task.assignedTo, [task]);
  }
  const list: Deliverable[] = [];
  for (const persona of personas) {
    for (const task of shippedBy.get(persona.roleCode) ?? []) {
      const when = task.shippedAt || task.startedAt || persona.joinedAt;
      list.push({
        name: lastSegment(task.inflightPath) ?? task.summary ?? "",
        by: persona.name,
        code: persona.roleCode,
        time: when ? formatTimeAgo(when, nowMs) : "",
        kind: classifyArtifactKind(task.inflightPath, task.summary),
        taskId: task.id,
        path: task.inflightPath || `artifacts/agent-output/${task.id}.md`,
        receipt: task.receipt,
        source: "live",
      });
    }
  }
  return list;
}
