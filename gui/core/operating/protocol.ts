// What the daemon's coordination protocol reports (the `acp/status` reply and the update
// key `acpStatus`). Members are the daemon's own, snake_case; every one may be missing.

export interface AcpAgent {
  agent_id?: string;
  name?: string;
  title?: string;
  role_slug?: string;
  framework?: string;
  operating_state?: string;
  current_task_id?: string | null;
  current_task_summary?: string | null;
  last_wake_at?: string;
  last_heartbeat_at?: string;
  updated_at?: string;
}

export interface AcpTask {
  task_id?: string;
  assigned_to?: string | null;
  summary?: string;
  state?: string;
  depends_on?: string[];
  updated_at?: string;
}

export interface RosterEntry {
  agent_id?: string;
  role_slug?: string;
  name?: string;
  title?: string;
  framework?: string;
  layer?: string;
  status?: string;
  phase?: string;
  visible?: boolean;
  is_chief_of_staff?: boolean;
  health?: number;
  current_task?: string | null;
  last_heartbeat_at?: string;
  last_wake_at?: string;
}

export interface LivenessEntry {
  agent_id?: string;
  status?: string;
  checked_at?: string;
  last_heartbeat_at?: string;
}

export interface AcpEvent {
  event_id?: string;
  kind?: string;
  actor_id?: string;
  actor_name?: string;
  actor_role?: string;
  actor_framework?: string;
  target_id?: string;
  task_id?: string;
  summary?: string;
  severity?: string;
  timestamp_utc?: string;
}

/** Names may come as a list or as one comma-separated text. */
export type NameList = string[] | string;

export interface PublicMessage {
  message_id?: string;
  from?: string;
  from_name?: string;
  kind?: string;
  content?: string;
  to_names?: NameList;
  copied_to?: NameList;
  copied_to_names?: NameList;
  task_id?: string;
  priority?: string;
  source?: string;
  at?: string;
  mirel_visible?: boolean;
}

export interface AcpBlocker {
  blocker_id?: string;
  task_id?: string;
  from?: string;
  from_name?: string;
  blocked_by?: string;
  blocked_by_name?: string;
  copied_to?: NameList;
  copied_to_names?: NameList;
  mirel_visible?: boolean;
  at?: string;
}

export interface AgentWait {
  task_id?: string;
  agent_id?: string;
  name?: string;
  waiting_on?: string;
}

export interface AcpQuorvant {
  agents?: AcpAgent[];
  tasks?: AcpTask[];
  recent_public_messages?: PublicMessage[];
  current_plan?: { coordinator?: string; focus?: string; updated_at?: string };
  dependencies?: { agent_waits?: AgentWait[]; communication_blockers?: AcpBlocker[]; updated_at?: string };
  blockers?: AcpBlocker[];
  drift_reports?: unknown[];
  updated_at?: string;
}

export interface AcpStatus {
  protocol?: string;
  roster?: RosterEntry[];
  liveness?: LivenessEntry[];
  recentEvents?: AcpEvent[];
  quorvant?: AcpQuorvant;
}

export function listOf<T>(value: unknown): T[] {
  return Array.isArray(value) ? (value as T[]) : [];
}

export function namesOf(value: NameList | undefined | null): string[] {
  if (Array.isArray(value)) return value.filter((v): v is string => typeof v === "string" && v.trim() !== "").map((v) => v.trim());
  if (typeof value === "string")
    return value
      .split(",")
      .map((v) => v.trim())
      .filter(Boolean);
  return [];
}
