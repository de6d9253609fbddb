// What the daemon's coordination protocol reports (the `acp/status` reply and the update
// key `acpStatus`), as the store's reader gives it (`readAcpStatus`): members are the
// daemon's own, snake_case; every one may be missing, and one that is there has its type.

export interface AcpAgent {
  agent_id?: string;
  name?: string;
  title?: string;
  role_slug?: string;
  framework?: string;
  operating_state?: string;
  current_task_id?: string;
  current_task_summary?: string;
  last_wake_at?: string;
  last_heartbeat_at?: string;
  updated_at?: string;
}

export interface AcpTask {
  task_id?: string;
  assigned_to?: string;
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
  current_task?: string;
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

export interface AcpPlan {
  coordinator?: string;
  focus?: string;
  updated_at?: string;
}

export interface AcpDependencies {
  agent_waits?: AgentWait[];
  communication_blockers?: AcpBlocker[];
  updated_at?: string;
}

export interface AcpQuorvant {
  agents?: AcpAgent[];
  tasks?: AcpTask[];
  recent_public_messages?: PublicMessage[];
  current_plan?: AcpPlan;
  dependencies?: AcpDependencies;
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

/** The names of a name list, trimmed, the empty ones left out. */
export function namesOf(value: NameList | undefined): string[] {
  const names = typeof value === "string" ? value.split(",") : (value ?? []);
  return names.map((name) => name.trim()).filter(Boolean);
}
