// Words and tones for a persona's status.

const STATUS_LABELS: Readonly<Record<string, string>> = {
  working: "working",
  waiting: "waiting",
  starting: "starting",
  available: "waiting for next task",
  idle: "waiting for next task",
  standby: "standby",
  waiting_on_provider: "waiting on tool",
  waiting_on_tool: "waiting on tool",
  waiting_on_owner: "waiting on CEO",
  waiting_on_agent: "waiting on team",
  waiting_on_budget: "waiting on budget",
  blocked: "blocked",
  reviewing: "reviewing",
  handoff_ready: "handoff ready",
  drifting: "drifting",
  quarantined: "quarantined",
  derelict: "derelict",
};

export type StatusTone = "primary" | "destructive" | "muted";

/** The label of a status, or undefined for a status the page does not know. */
export function labelPersonaStatus(status: string | undefined | null): string | undefined {
  return status && Object.hasOwn(STATUS_LABELS, status) ? STATUS_LABELS[status] : undefined;
}

export function pickStatusTone(status: string | undefined | null): StatusTone {
  switch (status) {
    case "drifting":
    case "quarantined":
    case "derelict":
      return "destructive";
    case "idle":
    case "available":
    case "standby":
      return "muted";
    default:
      return "primary";
  }
}
