// The "Starting work" screen's log: one line per agent, then three fixed lines and the
// open line, each with its "00:ss" time and how long it stays before the next appears.

import type { PlannedAgent } from "../../core/planning/records";

export interface FactoryLogLine {
  time: string;
  /** The highlighted name, shown before the rest of the line. */
  name?: string;
  text: string;
  open: boolean;
}

export const DONE_LINE_MS = 1800;
export const OPEN_LINE_MS = 2400;
export const MOVE_ON_AFTER_MS = 2000;

function clock(seconds: number): string {
  return `${String(Math.floor(seconds / 60)).padStart(2, "0")}:${String(seconds % 60).padStart(2, "0")}`;
}

/** Lines are rendered as text, so names need no escaping here. */
export function buildFactoryLog(team: readonly PlannedAgent[]): FactoryLogLine[] {
  const lines: FactoryLogLine[] = team.map((agent) => ({
    time: "",
    name: agent.name,
    text: agent.isCoS ? ` / team lead / ${agent.harness}` : ` / ${agent.title}`,
    open: false,
  }));
  for (const text of ["Agents started talking in ZELK Live", "First tasks allocated", "Health checks active"]) {
    lines.push({ time: "", text, open: false });
  }
  // Two seconds between lines, three before the open line.
  let t = 1;
  for (const line of lines) {
    line.time = clock(t);
    t += 2;
  }
  lines.push({ time: clock(t + 1), text: "Starting the first steps now.", open: true });
  return lines;
}

/** When each line appears, and when the screen moves on, in ms after it opens. */
export function factorySchedule(lines: readonly FactoryLogLine[]): { lineAt: number[]; moveOnAt: number } {
  const lineAt: number[] = [];
  let at = 0;
  for (const l of lines) {
    lineAt.push(at);
    at += l.open ? OPEN_LINE_MS : DONE_LINE_MS;
  }
  const last = lineAt.length > 0 ? lineAt[lineAt.length - 1] : 0;
  return { lineAt, moveOnAt: last + MOVE_ON_AFTER_MS };
}

/** "~/.zelk/<project name lower-cased, white-space runs as hyphens, or session>". */
export function sessionFolderNote(projectName: string): string {
  const slug = projectName.trim().toLowerCase().replace(/\s+/g, "-");
  return `~/.zelk/${slug || "session"}`;
}

export const RUNNING_STRIP = [
  "Mirel assigns first work",
  "ZELK Live opens",
  "Tasks move to the team",
  "Bench roles stay warm",
  "Health checks active",
  "Control Room opens",
] as const;
