// The dashboard's derived values: the feed, task progress, decisions waiting, deliverables.
// Each is a plain function of store values so the view only memoises and renders.

import type { BlockerCard, OperatingModel } from "../../core/operating/types";
import type { Assumption, ChannelMessage, Decision, LiveMessage, Persona, Skill, SkillAssignment, Task } from "../../core/store/records";
import {
  type ArtifactKind,
  channelMessageAsLive,
  classifyArtifactKind,
  type DedupedPart,
  dedupedPart,
  type FeedSender,
  isNotableChannelMessage,
  isProtocolNoise,
  matchesPeerFilter,
  mergeDedupedParts,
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

/** What a source's part was made of beside its list, and the part. */
interface KeptPart<W, V> {
  readonly with: W;
  readonly value: V;
}

// Each source's part of the feed, kept per list it was made from (an update keeps a list that
// did not change): an update that brings one new source builds that one's part again, not all.
const communicationParts = new WeakMap<readonly LiveMessage[], KeptPart<null, { part: DedupedPart; peerOnly: boolean }>>();
const liveParts = new WeakMap<readonly LiveMessage[], KeptPart<boolean, DedupedPart>>();
const channelParts = new WeakMap<readonly ChannelMessage[], KeptPart<readonly FeedSender[], DedupedPart>>();

function keptPart<L extends object, W, V>(parts: WeakMap<L, KeptPart<W, V>>, list: L, made: W, make: () => V): V {
  const kept = parts.get(list);
  if (kept && kept.with === made) return kept.value;
  const value = make();
  parts.set(list, { with: made, value });
  return value;
}

const keep = (m: LiveMessage) => !isProtocolNoise(m);

/** Live messages, operating communication and notable channel messages, without chatter, once each, oldest first. */
export function buildDashboardFeed(
  channel: readonly ChannelMessage[],
  liveMessages: readonly LiveMessage[],
  operating: Pick<OperatingModel, "operatingCommunication">,
  senders: readonly FeedSender[],
): LiveMessage[] {
  const communication = keptPart(communicationParts, operating.operatingCommunication, null, () => {
    const kept = operating.operatingCommunication.filter(keep);
    return { part: dedupedPart(kept), peerOnly: kept.length > 0 };
  });
  const peerOnly = communication.peerOnly;
  const live = keptPart(liveParts, liveMessages, peerOnly, () =>
    dedupedPart(liveMessages.filter((m) => matchesPeerFilter(m, peerOnly)).filter(keep)),
  );
  const channelRecords = keptPart(channelParts, channel, senders, () =>
    dedupedPart(
      channel
        .filter(isNotableChannelMessage)
        .map((m) => channelMessageAsLive(m, senders))
        .filter(keep),
    ),
  );
  return mergeDedupedParts([live, communication.part, channelRecords]);
}

// A task's row, and its row with the state it shows, kept while the task, its place, key and
// persona are the same: an update that changes a few tasks makes a few new rows, and a view that
// draws a row only when it changed draws those.
const rowOfTask = new WeakMap<Task, TaskRow>();
const progressRowOf = new WeakMap<TaskRow, ProgressRow>();

export function buildTaskRows(tasks: readonly Task[], personas: readonly Persona[]): TaskRow[] {
  const byRoleCode = new Map<string, Persona>();
  for (const p of personas) if (!byRoleCode.has(p.roleCode)) byRoleCode.set(p.roleCode, p);
  const keys = rowKeys(tasks, "id");
  return tasks.map((task, index) => {
    const key = keys[index];
    const persona = task.assignedTo === undefined ? undefined : byRoleCode.get(task.assignedTo);
    const kept = rowOfTask.get(task);
    if (kept && kept.index === index && kept.key === key && kept.persona === persona) return kept;
    const row = { task, index, key, persona };
    rowOfTask.set(task, row);
    return row;
  });
}

function progressRowOfRow(row: TaskRow): ProgressRow {
  let kept = progressRowOf.get(row);
  if (!kept) {
    kept = { ...row, displayState: displayTaskState(row.task) };
    progressRowOf.set(row, kept);
  }
  return kept;
}

export function buildTaskProgress(taskRows: readonly TaskRow[]): TaskProgress {
  const rows = taskRows.map(progressRowOfRow);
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

/** The shipped tasks of each role code, in the list's order. */
function shippedTasksByAssignee(tasks: readonly Task[]): Map<string | undefined, Task[]> {
  const byCode = new Map<string | undefined, Task[]>();
  for (const task of tasks) {
    if (!isTaskShipped(task)) continue;
    const own = byCode.get(task.assignedTo);
    if (own) own.push(task);
    else byCode.set(task.assignedTo, [task]);
  }
  return byCode;
}

// A shipped task's kind of artifact, per task: the list is built again for every pushed update
// (the clock moves its times), and an update keeps a task that did not change.
const kindOfTask = new WeakMap<Task, ArtifactKind>();

function artifactKindOf(task: Task): ArtifactKind {
  let kind = kindOfTask.get(task);
  if (kind === undefined) {
    kind = classifyArtifactKind(task.inflightPath, task.summary);
    kindOfTask.set(task, kind);
  }
  return kind;
}

/** The shipped tasks as deliverables: persona by persona, each persona's in the task list's order. */
export function buildDeliverableList(personas: readonly Persona[], tasks: readonly Task[], nowMs: number): Deliverable[] {
  const list: Deliverable[] = [];
  const shipped = shippedTasksByAssignee(tasks);
  for (const persona of personas) {
    for (const task of shipped.get(persona.roleCode) ?? []) {
      const when = task.shippedAt || task.startedAt || persona.joinedAt;
      list.push({
        name: lastSegment(task.inflightPath) ?? task.summary ?? "",
        by: persona.name,
        code: persona.roleCode,
        time: when ? formatTimeAgo(when, nowMs) : "",
        kind: artifactKindOf(task),
        taskId: task.id,
        path: task.inflightPath || `artifacts/agent-output/${task.id}.md`,
        receipt: task.receipt,
        source: "live",
      });
    }
  }
  return list;
}
