// The launch: the `onboard` configuration built from the wizard's values and the plan,
// then `onboard`, `session/switch` and `status`, in that order, each awaited.

import { failureText } from "../../core/api/failure-text";
import type { AcceptedPersona, Calibration, SeedDecision, SeedLiveMessage, SeedTask, SetupPlan } from "../../core/planning/records";
import { NO_SESSION_PATH } from "../../core/planning/open-project";
import type { WizardState } from "./state";

export const NOT_INITIALIZED = "Session files were not created. ZELK did not report an initialized session.";
export const CREATION_FAILED = "Session creation failed.";
export const PLAN_NOT_READY = "ZELK setup intelligence has not finished yet.";

export interface OnboardBody {
  sessionName: string;
  projectType: string;
  role: string;
  frameworks: string[];
  credentials?: Record<string, string>;
  ownerName?: string;
  ownerTitle?: string;
  projectName?: string;
  projectDescription: string;
  installId: string;
  accepted: AcceptedPersona[];
  firstTasks: SeedTask[];
  liveMessages: SeedLiveMessage[];
  firstDecisions: SeedDecision[];
  calibration: {
    level: Calibration["level"];
    score: number;
    intent?: string;
    operatingStyle?: string;
    setupPlanner: { source: string; provider: string; model: string; rationale: string };
  };
  approval: { swap_mode: "automatic"; health_threshold: 70 };
}

function unlessEmpty(text: string): string | undefined {
  return text === "" ? undefined : text;
}

export function buildOnboardBody(state: WizardState, plan: SetupPlan, calibration: Calibration, installId: string): OnboardBody {
  const credentials = state.connections.credentials;
  return {
    sessionName: state.projectName || "default",
    projectType: state.intent || "general",
    role: state.userTitle,
    frameworks: [...state.connections.frameworks],
    credentials: Object.keys(credentials).length > 0 ? { ...credentials } : undefined,
    ownerName: unlessEmpty(state.userName),
    ownerTitle: unlessEmpty(state.userTitle),
    projectName: unlessEmpty(state.projectName),
    projectDescription: state.intentDetail || state.projectName,
    installId,
    accepted: plan.agents.map((a) => ({
      name: a.name,
      title: a.title,
      harness: a.harness,
      initials: a.initials,
      role: a.role,
      jd: a.jd,
      ...(a.isCoS === undefined ? {} : { isCoS: a.isCoS }),
    })),
    firstTasks: plan.firstTasks,
    liveMessages: plan.liveMessages,
    firstDecisions: plan.firstDecisions,
    calibration: {
      level: calibration.level,
      score: calibration.score,
      intent: state.intent,
      operatingStyle: state.operatingStyle,
      setupPlanner: { source: plan.source, provider: plan.provider, model: plan.model, rationale: plan.rationale },
    },
    approval: { swap_mode: "automatic", health_threshold: 70 },
  };
}

/** A failure of the launch's own checks, shown with its text. */
export class LaunchCheckFailed extends Error {}

export interface LaunchCalls {
  onboard(body: OnboardBody): Promise<unknown>;
  switchSession(sessionPath: string): Promise<unknown>;
  status(): Promise<unknown>;
  /** Runs after `onboard` answered, before its reply is checked. */
  afterOnboard(): void;
}

/** Runs the three calls; resolves with the new session path or rejects. */
export async function runLaunchCalls(body: OnboardBody, calls: LaunchCalls): Promise<string> {
  const reply = (await calls.onboard(body)) as { sessionPath?: unknown } | null;
  calls.afterOnboard();
  const sessionPath = reply?.sessionPath;
  if (typeof sessionPath !== "string" || sessionPath === "") throw new LaunchCheckFailed(NO_SESSION_PATH);
  await calls.switchSession(sessionPath);
  const status = (await calls.status()) as { initialized?: unknown } | null;
  if (status?.initialized !== true) throw new LaunchCheckFailed(NOT_INITIALIZED);
  return sessionPath;
}

/**
 * The text shown for a failed launch. The desktop's commands reject with plain texts that
 * are not meant for the owner, so only the launch's own checks (and, in a plain browser,
 * the server's error message) are shown as they are.
 */
export function launchErrorText(error: unknown, desktop: boolean): string {
  if (error instanceof LaunchCheckFailed) return error.message;
  return failureText(error, CREATION_FAILED, desktop);
}
