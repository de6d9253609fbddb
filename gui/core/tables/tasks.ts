// Display rules for tasks, progress bars and operating cards.

import type { Task } from "../store/records";
import type { LaneTone } from "../operating/types";

export function cleanTaskTitle(text: string | undefined | null): string {
  const cleaned = (text ?? "")
    .replace(/[\u201c\u201d]/g, '"')
    .replace(/"([^"]*)"/g, "$1")
    .replace(/\btask[_-]+/gi, "")
    .replace(/[_-]+/g, " ")
    .replace(/\s+/g, " ")
    .trim();
  return cleaned || "Untitled work";
}

/** A task marked shipped that still carries an ETA and shows no proof is still in flight. */
export function displayTaskState(task: Task): string {
  const state = task.state ?? "queued";
  if (state === "shipped" && task.eta && !task.shippedAt && !task.receipt) return "in_flight";
  return state;
}

export function isTaskShipped(task: Task): boolean {
  return displayTaskState(task) === "shipped";
}

export function getTaskEta(task: Task): string | undefined {
  return isTaskShipped(task) ? undefined : task.eta;
}

export function labelTaskState(state: string | undefined): string {
  switch (state) {
    case "shipped":
      return "Done";
    case "in_flight":
      return "Working";
    case "blocked":
      return "Waiting";
    case "abandoned":
      return "Stopped";
    default:
      return "Queued";
  }
}

export function pickTaskStateTextClass(state: string | undefined): string {
  switch (state) {
    case "shipped":
    case "in_flight":
      return "text-primary";
    case "blocked":
      return "text-amber-500";
    case "abandoned":
      return "text-destructive";
    default:
      return "text-muted-foreground";
  }
}

export function pickProgressBarClass(percent: number, waitingRows: number): string {
  if (waitingRows > 0) return "bg-amber-500";
  return percent >= 50 ? "bg-primary" : "bg-primary/80";
}

export function pickCardToneClass(tone: LaneTone | string | undefined): string {
  switch (tone) {
    case "critical":
      return "border-destructive/50 bg-destructive/10";
    case "warning":
      return "border-amber-500/45 bg-amber-500/10";
    case "primary":
      return "border-primary/45 bg-primary/10";
    default:
      return "border-border/50 bg-card/35";
  }
}
