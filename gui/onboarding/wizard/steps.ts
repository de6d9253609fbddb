// The wizard's step lists: the standard list (whose positions are the step index) and the
// developer track, each step with its rail label and phase.

export type StepId =
  | "welcome"
  | "intent"
  | "tell-us-more"
  | "project-name"
  | "your-role"
  | "operating-style"
  | "connections"
  | "team-proposal"
  | "factory-online"
  | "handoff";

export type PhaseId = "Start" | "Tools" | "Go";

export interface StepEntry {
  id: StepId;
  label: string;
  phase: PhaseId;
}

export const PHASES: readonly PhaseId[] = ["Start", "Tools", "Go"];

export const STANDARD_STEPS: readonly StepEntry[] = [
  { id: "welcome", label: "Welcome", phase: "Start" },
  { id: "intent", label: "Pick a goal", phase: "Start" },
  { id: "tell-us-more", label: "Add details", phase: "Start" },
  { id: "project-name", label: "Name it", phase: "Start" },
  { id: "your-role", label: "Your role", phase: "Start" },
  { id: "operating-style", label: "Your style", phase: "Start" },
  { id: "connections", label: "Tools", phase: "Tools" },
  { id: "team-proposal", label: "Meet the team", phase: "Tools" },
  { id: "factory-online", label: "Start work", phase: "Go" },
  { id: "handoff", label: "Dashboard", phase: "Go" },
];

export const DEVELOPER_STEPS: readonly StepEntry[] = [
  { id: "welcome", label: "Welcome", phase: "Start" },
  { id: "intent", label: "Choose track", phase: "Start" },
  { id: "connections", label: "Agent stack", phase: "Tools" },
  { id: "team-proposal", label: "Team + launch", phase: "Go" },
  { id: "factory-online", label: "Start work", phase: "Go" },
  { id: "handoff", label: "Dashboard", phase: "Go" },
];

export const FULL_SCREEN_STEPS: ReadonlySet<StepId> = new Set(["welcome", "factory-online", "handoff"]);

export const LAST_STEP_INDEX = STANDARD_STEPS.length - 1;

export function stepIdAt(index: number): StepId {
  return STANDARD_STEPS[Math.min(LAST_STEP_INDEX, Math.max(0, index))].id;
}

export function indexOfStep(id: StepId): number {
  return STANDARD_STEPS.findIndex((s) => s.id === id);
}

export function isDeveloperIntent(intent: string | undefined): boolean {
  return intent === "developer";
}

export function trackSteps(intent: string | undefined): readonly StepEntry[] {
  return isDeveloperIntent(intent) ? DEVELOPER_STEPS : STANDARD_STEPS;
}

export interface RailStep extends StepEntry {
  current: boolean;
  done: boolean;
}

export interface RailPhase {
  phase: PhaseId;
  steps: RailStep[];
  current: boolean;
  done: boolean;
}

export interface Rail {
  /** "Setup / <n> of <total>". */
  progressLabel: string;
  phases: RailPhase[];
}

/**
 * The rail of the current track. A step earlier than the current one is done (the tracks
 * keep the standard order, so standard positions decide it even when the current step is
 * not on the track).
 */
export function buildRail(intent: string | undefined, stepIndex: number): Rail {
  const steps = trackSteps(intent);
  const current = stepIdAt(stepIndex);
  const currentPos = indexOfStep(current);
  const position = Math.max(1, steps.findIndex((s) => s.id === current) + 1);
  const rows: RailStep[] = steps.map((s) => ({
    ...s,
    current: s.id === current,
    done: indexOfStep(s.id) < currentPos,
  }));
  const phases = PHASES.map((phase) => {
    const inPhase = rows.filter((s) => s.phase === phase);
    return {
      phase,
      steps: inPhase,
      current: inPhase.some((s) => s.current),
      done: inPhase.length > 0 && inPhase.every((s) => s.done),
    };
  }).filter((p) => p.steps.length > 0);
  return { progressLabel: `Setup / ${position} of ${steps.length}`, phases };
}
