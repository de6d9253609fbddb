// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { HANDOFF_DELAY_MS, PLAN_WARNING } from "./controller";
import { DRAFT_KEY } from "./draft";
import { NO_SESSION_PATH } from "../../core/planning/open-project";
import { CREATION_FAILED, NOT_INITIALIZED } from "./launch";
import { currentStep } from "./reducer";
import { makeController, type RouteHandler } from "../../test/wizard-deps";

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

const previewReply = { roles: [{ name: "Ada", title: "Analyst", role: "analyst", harness: "Gemini" }], liveLines: [] };

function previewCalls(calls: { route: string }[]) {
  return calls.filter((c) => c.route === "wizard/preview");
}

describe("preview requests", () => {
  it.each([
    ["intent step, 20 characters", "intent", "a".repeat(20), "", 1],
    ["intent step, 15 characters", "intent", "a".repeat(15), "", 0],
    ["later step, 20 characters", "tell-us-more", "a".repeat(20), "", 0],
    ["later step, 20 characters and a name", "tell-us-more", "a".repeat(20), "Abc", 1],
    ["later step, 48 characters", "tell-us-more", "a".repeat(48), "", 1],
    ["spaces do not count", "intent", ` ${"a".repeat(15)}    `, "", 0],
  ] as const)("%s", async (_why, step, detail, name, expected) => {
    const { controller, calls } = makeController({ "wizard/preview": () => previewReply });
    controller.start();
    controller.dispatch({ type: "goTo", step });
    controller.dispatch({ type: "setDetail", text: detail });
    if (name) controller.dispatch({ type: "setProjectName", text: name });
    await vi.advanceTimersByTimeAsync(899);
    expect(previewCalls(calls)).toHaveLength(0);
    await vi.advanceTimersByTimeAsync(1);
    expect(previewCalls(calls)).toHaveLength(expected);
  });

  it("waits for a quiet period and sends the trimmed detail", async () => {
    const { controller, calls } = makeController({ "wizard/preview": () => previewReply });
    controller.start();
    controller.dispatch({ type: "goTo", step: "intent" });
    for (const text of ["a dog walking plan", "a dog walking plan ok", "  a dog walking plan okay  "]) {
      controller.dispatch({ type: "setDetail", text });
      await vi.advanceTimersByTimeAsync(500);
    }
    expect(previewCalls(calls)).toHaveLength(0);
    await vi.advanceTimersByTimeAsync(400);
    expect(previewCalls(calls)).toEqual([
      {
        route: "wizard/preview",
        body: expect.objectContaining({ detail: "a dog walking plan okay", installId: "install-1" }),
      },
    ]);
    expect(controller.getState().preview?.roles[0].name).toBe("Ada");
  });

  it("never asks on the developer track", async () => {
    const { controller, calls } = makeController({ "wizard/preview": () => previewReply });
    controller.start();
    controller.dispatch({ type: "developerLane" });
    controller.dispatch({ type: "setDetail", text: "a".repeat(80) });
    await vi.advanceTimersByTimeAsync(2000);
    expect(previewCalls(calls)).toHaveLength(0);
  });

  it("drops a reply that arrives after a later change", async () => {
    let answer: (value: unknown) => void = () => {};
    const { controller } = makeController({ "wizard/preview": () => new Promise((r) => (answer = r)) });
    controller.start();
    controller.dispatch({ type: "goTo", step: "intent" });
    controller.dispatch({ type: "setDetail", text: "a rough idea for a shop" });
    await vi.advanceTimersByTimeAsync(900);
    controller.dispatch({ type: "setDetail", text: "a rough idea for a bakery" });
    answer(previewReply);
    await vi.advanceTimersByTimeAsync(0);
    expect(controller.getState().preview).toBeUndefined();
  });

  it("ignores a failed request", async () => {
    const { controller } = makeController();
    controller.start();
    controller.dispatch({ type: "goTo", step: "intent" });
    controller.dispatch({ type: "setDetail", text: "a rough idea for a shop" });
    await vi.advanceTimersByTimeAsync(900);
    expect(controller.getState().preview).toBeUndefined();
  });
});

describe("planning and signatures", () => {
  async function planned(routes: Record<string, RouteHandler> = {}) {
    const made = makeController({ "wizard/preview": () => previewReply, ...routes });
    const { controller } = made;
    controller.start();
    controller.dispatch({ type: "chooseIntent", intent: "software" });
    controller.dispatch({ type: "setDetail", text: "A browser game where kids build robots and share them" });
    controller.dispatch({ type: "goTo", step: "connections" });
    await vi.advanceTimersByTimeAsync(900);
    controller.dispatch({
      type: "setConnections",
      connections: { frameworks: ["openai"], credentials: { OPENAI_API_KEY: "sk-one" }, connectedCount: 1 },
    });
    await controller.continueFrom();
    return made;
  }

  it("falls back to the local rules with a warning and moves to the team", async () => {
    const { controller, deps, calls } = await planned();
    const s = controller.getState();
    expect(currentStep(s)).toBe("team-proposal");
    expect(s.plan?.source).toBe("local_rules");
    expect(s.plan?.agents[0].isCoS).toBe(true);
    expect(s.planning).toBe(false);
    expect(s.planningError).toBeUndefined();
    expect(deps.warn).toHaveBeenCalledWith(PLAN_WARNING, expect.anything());
    expect(calls.find((c) => c.route === "wizard/plan")?.body).toMatchObject({
      frameworks: ["openai"],
      credentials: { OPENAI_API_KEY: "sk-one" },
    });
  });

  it("keeps a served plan", async () => {
    const served = {
      source: "model",
      provider: "p",
      model: "m",
      rationale: "r",
      agents: [{ initials: "COS", name: "Mirel", title: "Chief of Staff", role: "Operations", jd: "x", harness: "ZELK", isCoS: true }],
      firstTasks: [],
      liveMessages: [],
      firstDecisions: [],
    };
    const { controller } = await planned({ "wizard/plan": () => served });
    expect(controller.getState().plan?.source).toBe("model");
  });

  it.each([
    ["changed key value keeps both", { OPENAI_API_KEY: "sk-two" }, true],
    ["further credential name drops the plan only", { OPENAI_API_KEY: "sk-one", GROQ_API_KEY: "g" }, false],
  ])("%s", async (_why, credentials, planKept) => {
    const { controller } = await planned();
    expect(controller.getState().preview).toBeDefined();
    controller.dispatch({
      type: "setConnections",
      connections: { frameworks: ["openai"], credentials, connectedCount: 1 },
    });
    expect(controller.getState().plan !== undefined).toBe(planKept);
    expect(controller.getState().preview).toBeDefined();
  });

  it("a typed change drops plan and preview", async () => {
    const { controller } = await planned();
    controller.dispatch({ type: "setUserTitle", text: "Founder" });
    expect(controller.getState().plan).toBeUndefined();
    expect(controller.getState().preview).toBeUndefined();
  });

  it("entering the team step without a plan starts planning", async () => {
    const { controller, calls } = makeController();
    controller.start();
    controller.dispatch({ type: "goTo", step: "team-proposal" });
    expect(controller.getState().planning).toBe(true);
    await vi.advanceTimersByTimeAsync(0);
    expect(controller.getState().plan).toBeDefined();
    expect(calls.filter((c) => c.route === "wizard/plan")).toHaveLength(1);
  });
});

describe("draft", () => {
  it("saves, shows the notice for 2,400 ms and reopens where it was, without connections", async () => {
    const first = makeController();
    first.controller.start();
    first.controller.dispatch({ type: "developerLane" });
    first.controller.dispatch({ type: "setUserName", text: "Bea" });
    first.controller.dispatch({
      type: "setConnections",
      connections: { frameworks: ["ollama"], credentials: {}, connectedCount: 1 },
    });
    first.controller.saveDraft();
    expect(first.controller.getState().savedAt).toBeDefined();
    await vi.advanceTimersByTimeAsync(2400);
    expect(first.controller.getState().savedAt).toBeUndefined();
    const stored = JSON.parse(first.storage.map.get(DRAFT_KEY)!);
    expect(stored).toMatchObject({ currentStepIndex: 6, intent: "developer", ownerAvatarSeed: "Bea-amina" });
    expect(stored).not.toHaveProperty("connections");

    const second = makeController({}, { [DRAFT_KEY]: first.storage.map.get(DRAFT_KEY)! });
    second.controller.start();
    expect(currentStep(second.controller.getState())).toBe("connections");
    expect(second.controller.getState().connections.frameworks).toEqual([]);
  });

  it("removes a draft that is not JSON and starts at welcome", () => {
    const { controller, storage } = makeController({}, { [DRAFT_KEY]: "{not json" });
    controller.start();
    expect(storage.map.has(DRAFT_KEY)).toBe(false);
    expect(controller.getState().stepIndex).toBe(0);
  });

  it("a draft at step 42 reopens on handoff and launches after 2,400 ms", async () => {
    const { controller, calls } = makeController({}, { [DRAFT_KEY]: JSON.stringify({ currentStepIndex: 42 }) });
    controller.start();
    expect(currentStep(controller.getState())).toBe("handoff");
    await vi.advanceTimersByTimeAsync(HANDOFF_DELAY_MS - 1);
    expect(calls.some((c) => c.route === "onboard")).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(calls.some((c) => c.route === "onboard")).toBe(true);
  });
});

describe("launch", () => {
  const happy: Record<string, RouteHandler> = {
    onboard: () => ({ success: true, sessionPath: "/home/u/zelk/robots" }),
    "session/switch": () => ({ ok: true }),
    status: () => ({ initialized: true }),
  };

  async function launchWith(routes: Record<string, RouteHandler>, desktop = true) {
    const made = makeController(routes, { [DRAFT_KEY]: JSON.stringify({ currentStepIndex: 1 }) });
    made.deps.isDesktop = () => desktop;
    made.controller.start();
    made.controller.dispatch({ type: "chooseIntent", intent: "software" });
    made.controller.dispatch({ type: "setProjectName", text: "Robot Kits" });
    made.controller.dispatch({ type: "setUserName", text: "Ana" });
    made.controller.dispatch({ type: "goTo", step: "handoff" });
    await vi.advanceTimersByTimeAsync(HANDOFF_DELAY_MS);
    return made;
  }

  it("calls onboard, session/switch and status in order, then hands over", async () => {
    const { controller, calls, storage, deps } = await launchWith(happy);
    expect(calls.map((c) => c.route).filter((r) => r !== "wizard/preview")).toEqual(["wizard/plan", "onboard", "session/switch", "status"]);
    expect(calls.find((c) => c.route === "session/switch")?.body).toEqual({ session_path: "/home/u/zelk/robots" });
    const onboard = calls.find((c) => c.route === "onboard")?.body as Record<string, unknown>;
    expect(onboard).toMatchObject({
      sessionName: "Robot Kits",
      projectType: "software",
      frameworks: [],
      ownerName: "Ana",
      projectDescription: "Robot Kits",
      approval: { swap_mode: "automatic", health_threshold: 70 },
      calibration: { setupPlanner: { source: "local_rules" } },
    });
    expect(onboard).not.toHaveProperty("credentials");
    expect(onboard).not.toHaveProperty("ownerTitle");
    expect(controller.getState().launchError).toBeUndefined();
    expect(storage.map.has(DRAFT_KEY)).toBe(false);
    expect(storage.map.get("zelk:onboarded")).toBe("1");
    expect(JSON.parse(storage.map.get("zelk:owner-avatar")!)).toEqual({ seed: "Ana-amina", style: "pixel-art" });
    expect(deps.setOwnerAvatar).toHaveBeenCalledWith("Ana-amina", "pixel-art");
    expect(deps.dispatchWindowEvent).toHaveBeenCalledWith("zelk:onboarded");
    expect(deps.navigate).toHaveBeenCalledWith("/", { replace: true });
  });

  it.each([
    ["onboard rejects", { ...happy, onboard: () => Promise.reject("Cannot resolve home directory") }, CREATION_FAILED, ["onboard"]],
    ["no session path", { ...happy, onboard: () => ({ success: true }) }, NO_SESSION_PATH, ["onboard"]],
    [
      "switch rejects",
      { ...happy, "session/switch": () => Promise.reject("Session has no zelk.yaml") },
      CREATION_FAILED,
      ["onboard", "session/switch"],
    ],
    ["not initialized", { ...happy, status: () => ({ initialized: false }) }, NOT_INITIALIZED, ["onboard", "session/switch", "status"]],
  ])("%s", async (_why, routes, text, reached) => {
    const { controller, calls, storage, deps } = await launchWith(routes as Record<string, RouteHandler>);
    expect(controller.getState().launchError).toBe(text);
    expect(calls.map((c) => c.route).filter((r) => ["onboard", "session/switch", "status"].includes(r))).toEqual(reached);
    expect(storage.map.has(DRAFT_KEY)).toBe(true);
    expect(deps.navigate).not.toHaveBeenCalled();
    expect(controller.getState().projectName).toBe("Robot Kits");
  });

  it("try again repeats the whole launch once, even when pressed twice", async () => {
    let fail = true;
    const routes = { ...happy, onboard: () => (fail ? Promise.reject("boom") : happy.onboard(undefined)) };
    const { controller, calls, deps } = await launchWith(routes);
    expect(controller.getState().launchError).toBe(CREATION_FAILED);
    await vi.advanceTimersByTimeAsync(10_000);
    expect(calls.filter((c) => c.route === "onboard")).toHaveLength(1);
    fail = false;
    void controller.launch();
    void controller.launch();
    await vi.advanceTimersByTimeAsync(0);
    expect(calls.filter((c) => c.route === "onboard")).toHaveLength(2);
    expect(deps.navigate).toHaveBeenCalledTimes(1);
  });

  it("in a plain browser the server's message is shown", async () => {
    const routes = { ...happy, onboard: () => Promise.reject(new Error("disk full")) };
    const { controller } = await launchWith(routes, false);
    expect(controller.getState().launchError).toBe("disk full");
  });
});
