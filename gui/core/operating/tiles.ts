// The two rows of six status tiles: proof signals and operating lanes.

import type { Persona, Task } from "../store/records";
import type { AcpEvent, LivenessEntry } from "../api/protocol";
import type { OperatingContext } from "./roster";
import { count } from "./text";
import type { BlockerCard, LaneTone, OperatingInput, OperatingLane } from "./types";

const ATTENTION_LIVENESS = new Set(["stale", "dead", "recovering"]);
const ACTIVE_STATES = new Set(["in_flight", "blocked", "queued"]);
const DRIFT_STATUSES = new Set(["drifting", "quarantined", "derelict"]);
const SEP = " \u00b7 ";

export function healthIssues(personas: readonly Persona[]): Persona[] {
  return personas.filter((p) => typeof p.health === "number" && (p.health < 70 || (p.health < 85 && DRIFT_STATUSES.has(String(p.status)))));
}

/** The figures both rows and the narrative are built from. */
export interface OperatingCounts {
  events: number;
  handoffs: number;
  routed: number;
  blockersFiled: number;
  driftFiled: number;
  receipts: number;
  waits: number;
  agentWaits: number;
  driftReports: number;
  attention: number;
  activeTasks: number;
  shippedTasks: number;
  blockedTasks: number;
  /** Tasks whose receipt is verified, and whose receipt failed or is partial. */
  verifiedTasks: number;
  receiptIssues: number;
  sources: string[];
}

/** The task list's figures, counted in one pass over it. */
function taskFigures(tasks: readonly Task[]) {
  let active = 0;
  let shipped = 0;
  let blocked = 0;
  let verified = 0;
  let issues = 0;
  for (const t of tasks) {
    if (ACTIVE_STATES.has(String(t.state))) active++;
    if (t.state === "shipped") shipped++;
    else if (t.state === "blocked") blocked++;
    const receipt = t.receipt?.status;
    if (receipt === "verified") verified++;
    else if (receipt === "failed" || receipt === "partial") issues++;
  }
  return { active, shipped, blocked, verified, issues };
}

export function operatingCounts(
  ctx: OperatingContext,
  input: OperatingInput,
  events: AcpEvent[],
  liveness: LivenessEntry[],
  waits: number,
  sources: string[],
): OperatingCounts {
  const kinds = new Map<string, number>();
  for (const e of events) kinds.set(e.kind ?? "", (kinds.get(e.kind ?? "") ?? 0) + 1);
  const of = (kind: string) => kinds.get(kind) ?? 0;
  const tasks = taskFigures(input.tasks);
  return {
    events: events.length,
    handoffs: of("handoff_filed"),
    routed: of("message_routed"),
    blockersFiled: of("blocker_filed"),
    driftFiled: of("drift_report_filed"),
    receipts: of("receipt_filed"),
    waits,
    agentWaits: ctx.agentWaits.length,
    driftReports: input.acpStatus?.quorvant?.drift_reports?.length ?? 0,
    attention: liveness.filter((l) => ATTENTION_LIVENESS.has(String(l.status))).length,
    activeTasks: tasks.active,
    shippedTasks: tasks.shipped,
    blockedTasks: tasks.blocked,
    verifiedTasks: tasks.verified,
    receiptIssues: tasks.issues,
    sources,
  };
}

function lane(id: string, label: string, value: string, detail: string, evidence: string, tone: LaneTone): OperatingLane {
  return { id, label, value, detail, evidence, tone };
}

export function proofSignals(
  ctx: OperatingContext,
  input: OperatingInput,
  c: OperatingCounts,
  cards: BlockerCard[],
  liveness: LivenessEntry[],
): OperatingLane[] {
  const blockers = c.blockersFiled + c.waits;
  const first = cards[0];
  const working = input.personas.filter((p) => p.status === "working" || p.currentTask).length;
  const drift = c.driftFiled + c.driftReports;
  const issues = healthIssues(input.personas).length;
  const visible = liveness.length || ctx.roster.length || input.personas.length;
  const ulvek = input.ulvek;
  const assignments = input.skillAssignments.length;
  return [
    lane(
      "coordination",
      "Coordination",
      `${count(c.events, "update")}${SEP}${count(c.handoffs, "handoff")}`,
      blockers > 0
        ? (first?.title ?? `${count(blockers, "wait")} surfaced${c.agentWaits > 0 ? `${SEP}${count(c.agentWaits, "owner")}` : ""}`)
        : "Work ownership is clear",
      first?.routeLine ?? (c.routed > 0 ? `${count(c.routed, "team reply", "team replies")}` : "Recent coordination is visible"),
      blockers > 0 ? "warning" : "primary",
    ),
    lane(
      "readiness",
      "Team status",
      `${working} moving${SEP}${c.attention} need attention`,
      c.attention > 0 ? `${count(c.attention, "team issue")} surfaced` : "No team issue surfaced",
      `${count(visible, "agent")} visible without extra noise`,
      c.attention > 0 ? "warning" : "primary",
    ),
    lane(
      "trust",
      "Trust",
      `${ulvek?.observedPersonas ?? 0} checked${SEP}${ulvek?.signedActionsToday ?? 0} signed`,
      drift > 0
        ? `${count(drift, "drift report")} filed for review`
        : issues > 0
          ? `${count(issues, "health issue")} need review`
          : "No drift issue surfaced",
      ulvek?.contentBlind ? "Content-blind health checks" : "Health checks",
      issues > 0 ? "critical" : drift > 0 ? "warning" : ulvek?.online ? "primary" : "muted",
    ),
    lane(
      "bench",
      "Bench",
      `${input.bench.length} waiting`,
      input.bench.length > 0 ? "Ready when the project needs them" : "No idle agent is shown as working",
      "People only appear active when they have real work",
      "muted",
    ),
    lane(
      "model",
      "Tools",
      c.sources.length > 0 ? c.sources.join(SEP) : "Pending",
      c.sources.length > 0 ? "Connected sources by role" : "Awaiting connected source",
      "Models and apps help agents do the work",
      c.sources.length > 0 ? "primary" : "muted",
    ),
    lane(
      "skills",
      "Skill fit",
      assignments > 0 ? `${assignments} assigned` : `${input.skills.length} available`,
      assignments > 0 ? "Capabilities linked to roles" : "Tools are ready when Mirel assigns them",
      "Mirel matches tools to the work",
      assignments > 0 ? "primary" : "muted",
    ),
  ];
}

export function operatingLanes(
  ctx: OperatingContext,
  input: OperatingInput,
  c: OperatingCounts,
  cards: BlockerCard[],
  owner: string,
): OperatingLane[] {
  const plan = input.acpStatus?.quorvant?.current_plan;
  const firstActive = input.tasks.find((t) => ACTIVE_STATES.has(String(t.state)));
  const waiting = Math.max(c.blockedTasks, c.waits);
  const pending = input.assumptions.filter((a) => a.status === "pending");
  const queue = input.decisions.length + pending.length;
  const handoffs = c.handoffs + input.memory.filter((m) => m.kind === "handoff").length;
  const firstWait = ctx.agentWaits[0];
  const first = cards[0];
  const verified = c.verifiedTasks + c.receipts;
  const issues = c.receiptIssues;
  const assignments = input.skillAssignments.length;
  return [
    lane(
      "momentum",
      "Momentum",
      `${c.activeTasks} moving${SEP}${c.shippedTasks} shipped`,
      waiting > 0 ? count(waiting, "waiting item") : plan?.focus || firstActive?.summary || "No active task yet",
      ctx.planCoordinator ? `${ctx.planCoordinator} keeps the plan moving` : "Mirel keeps work moving from the current plan",
      waiting > 0 ? "warning" : c.activeTasks > 0 ? "primary" : "muted",
    ),
    lane(
      "owner_queue",
      `${owner} queue`,
      `${count(input.decisions.length, "decision")}${SEP}${count(pending.length, "assumption")}`,
      input.decisions[0]?.proposal || pending[0]?.content || `No ${owner} action required`,
      "Safe assumptions keep execution non-blocking",
      queue > 0 ? "warning" : "primary",
    ),
    lane(
      "handoffs",
      "Team coordination",
      `${count(handoffs, "handoff")}${SEP}${count(c.routed, "reply", "replies")}`,
      first?.title ??
        (handoffs > 0
          ? "Context has crossed role boundaries"
          : firstWait?.name && firstWait?.waiting_on
            ? `${firstWait.name} is waiting on ${firstWait.waiting_on}`
            : "No handoff yet"),
      first?.routeLine ?? (c.waits > 0 ? "Mirel keeps the wait visible until the next reply lands" : "The team can see the same context"),
      c.waits > 0 ? "warning" : handoffs > 0 || c.routed > 0 ? "primary" : "muted",
    ),
    lane(
      "receipts",
      "Completed work",
      `${verified} verified${SEP}${count(issues, "issue")}`,
      c.shippedTasks > 0 ? `${count(c.shippedTasks, "shipped task")}` : "Deliverables will appear as tasks ship",
      "Completed work stays reviewable",
      issues > 0 ? "warning" : c.shippedTasks > 0 ? "primary" : "muted",
    ),
    lane(
      "resources",
      "Tool fit",
      `${count(c.sources.length, "source")}${SEP}${count(assignments || input.skills.length, "tool")}`,
      assignments > 0 ? `${count(assignments, "tool assignment")} active` : "Tools remain unassigned until safe",
      "Routing uses current role and source facts",
      c.sources.length > 0 || assignments > 0 ? "primary" : "muted",
    ),
    lane(
      "bench",
      "Bench",
      `${input.bench.length} waiting`,
      c.attention > 0 ? "Team attention is visible" : "Idle roles are not shown as working",
      "Only real assignments appear active",
      c.attention > 0 ? "warning" : "muted",
    ),
  ];
}
