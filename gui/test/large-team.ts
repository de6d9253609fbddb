// A large synthetic project for benchmarks: personas, tasks, live and channel messages,
// and an update payload whose protocol status covers the same team.

import type { AcpStatus } from "../core/api/protocol";
import { createInitialState, type ControlRoomState } from "../core/store/state";

export interface TeamSize {
  personas: number;
  tasks: number;
  liveMessages: number;
  channelMessages: number;
  events: number;
}

const STATES = ["in_progress", "done", "blocked", "queued", "claimed"];
const KINDS = [
  "wake_packet_written",
  "lease_claimed",
  "handoff_filed",
  "receipt_filed",
  "blocker_filed",
  "liveness_stale",
  "assumption_made",
  "message_routed",
];
const at = (minute: number) => new Date(Date.UTC(2026, 1, 1, 8, 0, 0) + minute * 60_000).toISOString();

export function largeState(size: TeamSize, nowMs: number): ControlRoomState {
  const base = createInitialState(nowMs);
  return {
    ...base,
    personas: Array.from({ length: size.personas }, (_, i) => ({
      roleCode: i === 0 ? "[COS]" : `[P${i}]`,
      name: i === 0 ? "Ada" : `Agent ${i} (C++)`,
      title: i === 0 ? "Chief of Staff" : `Engineer ${i}`,
      harness: ["Claude", "ChatGPT", "Gemini"][i % 3],
      health: 60 + (i % 40),
      healthSparkline: [90, 88, 86],
      status: i % 7 === 0 ? "drifting" : "working",
    })),
    tasks: Array.from({ length: size.tasks }, (_, i) => ({
      id: `t_${i}`,
      assignedTo: `[P${i % size.personas}]`,
      summary: `task_build-feature-${i} and review docs`,
      state: ["in_flight", "shipped", "blocked", "queued"][i % 4],
      startedAt: at(i),
      receipt: i % 4 === 1 ? { status: i % 8 === 1 ? "verified" : "partial" } : undefined,
    })),
    liveMessages: Array.from({ length: size.liveMessages }, (_, i) => ({ id: `l_${i}`, content: `live ${i}`, at: at(i) })),
    channel: Array.from({ length: size.channelMessages }, (_, i) => ({
      id: `c_${i}`,
      kind: i % 3 ? "ambient" : "escalation",
      text: `message ${i}`,
      at: at(i),
    })),
    decisions: Array.from({ length: 12 }, (_, i) => ({ id: `d_${i}`, from: `[P${i}]`, proposal: `Decide ${i}?`, filedAt: at(i) })),
    assumptions: Array.from({ length: 15 }, (_, i) => ({
      id: `a_${i}`,
      content: `assume ${i}`,
      reason: "speed",
      madeBy: `[P${i}]`,
      status: "pending",
      createdAt: at(i),
    })),
  };
}

export function largeUpdate(size: TeamSize): Record<string, unknown> {
  const agentId = (i: number) => `ag_${i}`;
  const acpStatus: AcpStatus = {
    liveness: Array.from({ length: size.personas }, (_, i) => ({
      agent_id: agentId(i),
      status: i % 9 ? "ok" : "stale",
      checked_at: at(i),
    })),
    recentEvents: Array.from({ length: size.events }, (_, i) => ({
      event_id: `e_${i}`,
      kind: KINDS[i % KINDS.length],
      actor_id: agentId(i % size.personas),
      actor_name: i % size.personas === 0 ? "Ada" : `Agent ${i % size.personas} (C++)`,
      target_id: agentId((i + 1) % size.personas),
      task_id: `t_${i % size.tasks}`,
      summary: `Agent ${i % size.personas} (C++) handed work to Agent ${(i + 1) % size.personas} (C++): step ${i}`,
      timestamp_utc: at(i),
    })),
    quorvant: {
      agents: Array.from({ length: size.personas }, (_, i) => ({
        agent_id: agentId(i),
        name: i === 0 ? "Ada" : `Agent ${i} (C++)`,
        title: i === 0 ? "Chief of Staff" : `Engineer ${i} [P${i}]`,
        role_slug: `role-${i}`,
        framework: "claude",
        operating_state: "active",
        current_task_id: `t_${i}`,
      })),
      tasks: Array.from({ length: size.tasks }, (_, i) => ({
        task_id: `t_${i}`,
        assigned_to: agentId(i % size.personas),
        summary: `task_build-feature-${i} and review docs`,
        state: STATES[i % STATES.length],
        depends_on: i > 0 ? [`t_${i - 1}`] : [],
        updated_at: at(i),
      })),
      recent_public_messages: Array.from({ length: 30 }, (_, i) => ({
        message_id: `m_${i}`,
        from: agentId(i),
        kind: i % 5 ? "update" : "blocker",
        content: `Agent ${i + 1} (C++), please look`,
        to_names: [`Agent ${i + 1} (C++)`],
        task_id: `t_${i}`,
        at: at(i),
      })),
      blockers: Array.from({ length: 10 }, (_, i) => ({
        blocker_id: `b_${i}`,
        task_id: `t_${i * 4 + 2}`,
        from: agentId(i),
        blocked_by: agentId(i + 1),
        mirel_visible: true,
        at: at(i),
      })),
      dependencies: {
        agent_waits: Array.from({ length: 10 }, (_, i) => ({
          task_id: `t_${i}`,
          agent_id: agentId(i),
          name: `Agent ${i}`,
          waiting_on: agentId(i + 1),
        })),
      },
      current_plan: { coordinator: "Ada", focus: "Ship it", updated_at: at(1) },
    },
  };
  return {
    type: "update",
    acpStatus,
    personas: largeState(size, 0).personas,
    tasks: largeState(size, 0).tasks,
    liveMessages: Array.from({ length: size.liveMessages }, (_, i) => ({ id: `l_${i}`, content: `live ${i}`, at: at(i) })),
    channel: Array.from({ length: size.channelMessages }, (_, i) => ({ id: `c_${i}`, text: `message ${i}` })),
    today: null,
    ulvek: null,
  };
}
