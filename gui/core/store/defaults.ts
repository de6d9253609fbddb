// The default values the store starts from and falls back to.

import type { ControlRoomSettings, Project, TodayBrief, UlvekBand } from "./records";

// The last time asked for and its text: a merge asks for the same time for every agent
// without a time of its own.
let lastMs = NaN;
let lastText = "";

export function isoAt(nowMs: number): string {
  if (nowMs !== lastMs) {
    lastText = new Date(nowMs).toISOString();
    lastMs = nowMs;
  }
  return lastText;
}

export function defaultProject(nowMs: number): Project {
  return { id: "default", name: "", description: "", createdAt: isoAt(nowMs), teamSize: 0, topology: "chief_of_staff" };
}

export function defaultTodayBrief(nowMs: number): TodayBrief {
  return {
    unattendedFor: "0m",
    counts: { shipped: 0, inFlight: 0, needsYou: 0, drifting: 0 },
    lastAction: { at: isoAt(nowMs), byRoleCode: "[SYS]", byName: "ZELK", byTitle: "System" },
    decisions: [],
    shippedToday: [],
    runningNow: [],
  };
}

export function defaultUlvekBand(): UlvekBand {
  return { observedPersonas: 0, signedActionsToday: 0, autoSwapLog: [], contentBlind: true, online: false };
}

export function defaultSettings(): ControlRoomSettings {
  return {
    swapThreshold: 70,
    alertThreshold: 75,
    pauseAutoSwap: false,
    notifyTelegram: true,
    notifyEmail: false,
    channelDefaultFilter: "decisions",
    budgetCap: null,
  };
}
