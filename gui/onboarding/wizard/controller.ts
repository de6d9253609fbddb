// The wizard's controller: holds the state, runs the reducer and owns every timer and
// request (preview debounce, planning, draft notice, the handoff launch). Its clock,
// timers, storage and requests are given to it, so tests drive it with fake timers.

import { ONBOARDED_EVENT, ONBOARDED_KEY, OWNER_AVATAR_KEY } from "../../core/store/storage-keys";
import { buildFallbackPlan, type BuildEnv } from "../../core/planning/first-work";
import { calibrateExpertise, planTeam } from "../../core/planning/planner";
import type { PlannedAgent, SetupPlan } from "../../core/planning/records";
import { defaultSeedFor } from "./avatar-seed";
import { draftOf, DRAFT_KEY, parseDraft } from "./draft";
import { buildOnboardBody, launchErrorText, PLAN_NOT_READY, runLaunchCalls } from "./launch";
import { PREVIEW_DEBOUNCE_MS, shouldRequestPreview } from "./preview-trigger";
import { currentPlan, currentStep, wizardReducer, type WizardAction } from "./reducer";
import { readPlanReply, readPreviewReply } from "./replies";
import { planSignature, previewSignature } from "./signatures";
import { initialWizardState, type AvatarStyle, type WizardState } from "./state";
import { isDeveloperIntent, type StepId } from "./steps";

export const DRAFT_NOTICE_MS = 2400;
export const HANDOFF_DELAY_MS = 2400;
export const PLAN_WARNING = "[wizard] setup model unavailable; using local setup rules";

type RouteCall = (route: string, options?: { method?: string; body?: string }) => Promise<unknown>;
type TimerId = ReturnType<typeof setTimeout>;

export interface WizardDeps {
  fetchRoute: RouteCall;
  storage: Pick<Storage, "getItem" | "setItem" | "removeItem"> | null;
  setTimeout: (fn: () => void, ms: number) => TimerId;
  clearTimeout: (id: TimerId) => void;
  now: () => Date;
  installId: () => string;
  navigate: (path: string, options: { replace: boolean }) => void;
  dispatchWindowEvent: (name: string) => void;
  setOwnerAvatar: (seed: string, style: AvatarStyle) => void;
  warn: (...args: unknown[]) => void;
  isDesktop: () => boolean;
  /** Clock and random source of the fallback plan. */
  buildEnv?: BuildEnv;
}

function post(body: unknown) {
  return { method: "POST", body: JSON.stringify(body) };
}

export class WizardController {
  private state: WizardState = initialWizardState();
  private readonly listeners = new Set<() => void>();
  private previewTimer: TimerId | undefined;
  private previewKey = "";
  private draftTimer: TimerId | undefined;
  private handoffTimer: TimerId | undefined;
  private planning: Promise<SetupPlan | undefined> | undefined;
  private launchRunning = false;
  private draftRead = false;
  private localPlanKey = "";
  private localPlanCache: PlannedAgent[] = [];

  constructor(private readonly deps: WizardDeps) {}

  getState = (): WizardState => this.state;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  /** First display: reads the draft once, then starts what the current step needs. */
  start(): void {
    if (!this.draftRead) {
      this.draftRead = true;
      this.restoreDraft();
    }
    this.afterChange(undefined);
  }

  /** Stops every timer (the wizard left the screen). */
  dispose(): void {
    for (const id of [this.previewTimer, this.draftTimer, this.handoffTimer]) {
      if (id !== undefined) this.deps.clearTimeout(id);
    }
    this.previewTimer = this.draftTimer = this.handoffTimer = undefined;
    this.previewKey = "";
  }

  dispatch = (action: WizardAction): void => {
    const before = currentStep(this.state);
    const next = wizardReducer(this.state, action);
    if (next === this.state) return;
    this.state = next;
    for (const listener of [...this.listeners]) listener();
    this.afterChange(before);
  };

  /** The planner's team for what was typed, recomputed only when its inputs change. */
  localPlan(): PlannedAgent[] {
    const s = this.state;
    const input = {
      intent: s.intent,
      detail: s.intentDetail,
      userTitle: s.userTitle,
      operatingStyle: s.operatingStyle,
      projectName: s.projectName,
    };
    const key = JSON.stringify(input);
    if (key !== this.localPlanKey) {
      this.localPlanKey = key;
      this.localPlanCache = planTeam(input);
    }
    return this.localPlanCache;
  }

  /** The team shown: the kept plan's agents, else the local plan. */
  team(): PlannedAgent[] {
    return currentPlan(this.state)?.agents ?? this.localPlan();
  }

  /** Continue: on `connections` (and the developer's `your-role`) plans first. */
  async continueFrom(): Promise<void> {
    const step = currentStep(this.state);
    const plansFirst = step === "connections" || (step === "your-role" && isDeveloperIntent(this.state.intent));
    if (!plansFirst) {
      this.dispatch({ type: "next" });
      return;
    }
    await this.plan();
    this.dispatch({ type: "goTo", step: "team-proposal" });
  }

  /** The kept plan, or a new one: the setup route first, the local rules when it fails. */
  plan(): Promise<SetupPlan | undefined> {
    const kept = currentPlan(this.state);
    if (kept) return Promise.resolve(kept);
    if (this.planning) return this.planning;
    this.planning = this.runPlanning().finally(() => {
      this.planning = undefined;
      this.dispatch({ type: "planFinished" });
    });
    return this.planning;
  }

  private async runPlanning(): Promise<SetupPlan | undefined> {
    this.dispatch({ type: "planStarted" });
    const s = this.state;
    const signature = planSignature(s);
    let plan: SetupPlan | undefined;
    try {
      const reply = await this.deps.fetchRoute(
        "wizard/plan",
        post({
          intent: s.intent,
          detail: s.intentDetail,
          projectName: s.projectName,
          userName: s.userName,
          userTitle: s.userTitle,
          operatingStyle: s.operatingStyle,
          frameworks: s.connections.frameworks,
          credentials: s.connections.credentials,
          installId: this.deps.installId(),
        }),
      );
      plan = readPlanReply(reply);
      if (!plan) throw new Error("setup plan reply has no team");
    } catch (error) {
      this.deps.warn(PLAN_WARNING, error);
      const now = this.state;
      plan = buildFallbackPlan(this.localPlan(), now.intent, now.intentDetail, now.projectName, now.userName, this.deps.buildEnv);
    }
    this.dispatch({ type: "planKept", plan, signature });
    return plan;
  }

  saveDraft = (): void => {
    const now = this.deps.now();
    try {
      this.deps.storage?.setItem(DRAFT_KEY, JSON.stringify(draftOf(this.state, now)));
    } catch (error) {
      this.deps.warn("[wizard] draft not saved", error);
      return;
    }
    this.dispatch({ type: "saved", at: now.toISOString() });
    if (this.draftTimer !== undefined) this.deps.clearTimeout(this.draftTimer);
    this.draftTimer = this.deps.setTimeout(() => {
      this.draftTimer = undefined;
      this.dispatch({ type: "savedCleared" });
    }, DRAFT_NOTICE_MS);
  };

  /** Runs one launch; a second call while one runs does nothing. */
  launch = async (): Promise<void> => {
    if (this.launchRunning) return;
    this.launchRunning = true;
    this.cancelHandoffTimer();
    this.dispatch({ type: "launchStarted" });
    try {
      const plan = currentPlan(this.state) ?? (await this.plan());
      if (!plan) {
        this.dispatch({ type: "launchFailed", error: this.state.planningError ?? PLAN_NOT_READY });
        return;
      }
      const s = this.state;
      const calibration = calibrateExpertise(s.intentDetail, s.userTitle, s.operatingStyle, s.projectName);
      const body = buildOnboardBody(s, plan, calibration, this.deps.installId());
      await runLaunchCalls(body, {
        onboard: (config) => this.deps.fetchRoute("onboard", post(config)),
        switchSession: (path) => this.deps.fetchRoute("session/switch", post({ session_path: path })),
        status: () => this.deps.fetchRoute("status"),
        afterOnboard: () => this.storeOwnerAvatar(s),
      });
      this.finishLaunch();
      this.dispatch({ type: "launchFinished" });
    } catch (error) {
      this.dispatch({ type: "launchFailed", error: launchErrorText(error, this.deps.isDesktop()) });
    } finally {
      this.launchRunning = false;
    }
  };

  private storeOwnerAvatar(s: WizardState): void {
    const seed = s.avatarSeed || defaultSeedFor(s.userName);
    try {
      this.deps.storage?.setItem(OWNER_AVATAR_KEY, JSON.stringify({ seed, style: s.avatarStyle }));
    } catch {
      // storage refused: the store still gets the choice
    }
    this.deps.setOwnerAvatar(seed, s.avatarStyle);
  }

  private finishLaunch(): void {
    try {
      this.deps.storage?.removeItem(DRAFT_KEY);
      this.deps.storage?.setItem(ONBOARDED_KEY, "1");
    } catch {
      // the shell hears the event below either way
    }
    this.deps.dispatchWindowEvent(ONBOARDED_EVENT);
    this.deps.navigate("/", { replace: true });
  }

  private restoreDraft(): void {
    try {
      const parsed = parseDraft(this.deps.storage?.getItem(DRAFT_KEY) ?? null);
      if (parsed === "invalid") this.deps.storage?.removeItem(DRAFT_KEY);
      else if (parsed !== "none") this.dispatch({ type: "restoreDraft", draft: parsed });
    } catch (error) {
      this.deps.warn("[wizard] draft not read", error);
    }
  }

  private afterChange(before: StepId | undefined): void {
    const step = currentStep(this.state);
    this.schedulePreview(step);
    if (step === before) return;
    if (step !== "handoff") this.cancelHandoffTimer();
    if (step === "team-proposal" && !currentPlan(this.state) && !this.state.planning && !this.state.planningError) {
      void this.plan();
    }
    if (step === "handoff" && !this.state.launchError && !this.launchRunning && this.handoffTimer === undefined) {
      this.handoffTimer = this.deps.setTimeout(() => {
        this.handoffTimer = undefined;
        void this.launch();
      }, HANDOFF_DELAY_MS);
    }
  }

  private cancelHandoffTimer(): void {
    if (this.handoffTimer !== undefined) this.deps.clearTimeout(this.handoffTimer);
    this.handoffTimer = undefined;
  }

  private schedulePreview(step: StepId): void {
    const s = this.state;
    const key = JSON.stringify([step, s.intent, s.intentDetail, s.operatingStyle, s.projectName, s.userName, s.userTitle]);
    if (key === this.previewKey) return;
    this.previewKey = key;
    if (this.previewTimer !== undefined) this.deps.clearTimeout(this.previewTimer);
    this.previewTimer = undefined;
    if (!shouldRequestPreview({ step, intent: s.intent, detail: s.intentDetail, projectName: s.projectName })) return;
    this.previewTimer = this.deps.setTimeout(() => {
      this.previewTimer = undefined;
      void this.requestPreview();
    }, PREVIEW_DEBOUNCE_MS);
  }

  private async requestPreview(): Promise<void> {
    const s = this.state;
    const signature = previewSignature(s);
    try {
      const reply = await this.deps.fetchRoute(
        "wizard/preview",
        post({
          intent: s.intent,
          detail: s.intentDetail.trim(),
          projectName: s.projectName,
          userName: s.userName,
          userTitle: s.userTitle,
          operatingStyle: s.operatingStyle,
          installId: this.deps.installId(),
        }),
      );
      const preview = readPreviewReply(reply);
      if (preview && signature === previewSignature(this.state)) {
        this.dispatch({ type: "previewKept", preview, signature });
      }
    } catch {
      // no preview service: the panel keeps its built-in lines
    }
  }
}
