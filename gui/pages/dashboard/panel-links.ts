// Where the overview strip's buttons lead.

import type { CenterPanel } from "../../core/store/records";

export function continuityPanel(id: string): CenterPanel {
  return id === "accountability" ? { kind: "live" } : { kind: "team" };
}

export function proofSignalPanel(id: string): CenterPanel {
  switch (id) {
    case "coordination":
      return { kind: "live" };
    case "readiness":
      return { kind: "team" };
    case "trust":
      return { kind: "ulvek", focus: "health" };
    case "bench":
      return { kind: "bench" };
    default:
      return { kind: "skills" };
  }
}

export function operatingLanePanel(id: string): CenterPanel {
  switch (id) {
    case "owner_queue":
      return { kind: "catchup" };
    case "handoffs":
      return { kind: "live" };
    case "receipts":
      return { kind: "audit" };
    case "resources":
      return { kind: "skills" };
    case "bench":
      return { kind: "bench" };
    default:
      return { kind: "home" };
  }
}

/** Layout sizes of the dashboard and their drag bounds. */
export const DASHBOARD_SIZES = {
  rightColumn: { initial: 290, min: 200, max: 500 },
  overviewStrip: { initial: 200, minAbove: 80, maxAbove: 400, minBelow: 80, maxBelow: 600 },
  inbox: { initial: 150, min: 60, max: 300 },
  liveFeed: { initial: 180, min: 60, max: 400 },
} as const;
