// @vitest-environment node
import { describe, expect, it } from "vitest";
import { seedAfterRename } from "./avatar-seed";
import { parseDraft } from "./draft";
import { currentStep, wizardReducer, type WizardAction } from "./reducer";
import { planSignature, previewSignature } from "./signatures";
import { emptyConnections, initialWizardState, type WizardState } from "./state";
import { buildRail } from "./steps";

function run(actions: WizardAction[], from: WizardState = initialWizardState()): WizardState {
  return actions.reduce(wizardReducer, from);
}

describe("avatar seed follows the name", () => {
  it.each([
    ["default seed", "CEO-amina", "", "Bea", "Bea-amina"],
    ["suffix kept", "Ana-zuri", "Ana", "Bea", "Bea-zuri"],
    ["seed under another name", "Kim-zuri", "Ana", "Bea", "Kim-zuri"],
    ["bare old name", "Ana", "Ana", "Bea", "Bea-amina"],
    ["empty seed", "", "Ana", "Bea", "Bea-amina"],
    ["blank new name", "Ana-mei", " Ana ", "   ", "CEO-mei"],
  ])("%s", (_why, seed, oldName, newName, expected) => {
    expect(seedAfterRename(seed, oldName, newName)).toBe(expected);
  });
});

describe("track moves", () => {
  const typed: WizardAction[] = [
    { type: "chooseIntent", intent: "software" },
    { type: "setDetail", text: "A game" },
    { type: "setProjectName", text: "Robots" },
    { type: "setConnections", connections: { frameworks: ["ollama"], credentials: {}, connectedCount: 1 } },
  ];

  it("the developer lane keeps detail and name, picks peer and goes to connections", () => {
    const s = run([...typed, { type: "developerLane" }]);
    expect(s).toMatchObject({ intent: "developer", intentDetail: "A game", projectName: "Robots", operatingStyle: "peer" });
    expect(s.connections.frameworks).toEqual([]);
    expect(currentStep(s)).toBe("connections");
  });

  it("a grid intent on the developer track clears detail and name", () => {
    const s = run([...typed, { type: "developerLane" }, { type: "chooseIntent", intent: "design" }]);
    expect(s).toMatchObject({ intent: "design", intentDetail: "", projectName: "" });
  });

  it("switching between guided intents keeps everything", () => {
    const s = run([...typed, { type: "chooseIntent", intent: "design" }]);
    expect(s).toMatchObject({ intentDetail: "A game", projectName: "Robots" });
    expect(s.connections.frameworks).toEqual(["ollama"]);
  });

  it("back to guided setup clears intent and style and opens the intent step", () => {
    const s = run([...typed, { type: "developerLane" }, { type: "backToGuided" }]);
    expect(s).toMatchObject({ intent: undefined, operatingStyle: undefined, intentDetail: "A game" });
    expect(currentStep(s)).toBe("intent");
  });

  it("free text chooses other only when not blank", () => {
    expect(run([{ type: "setFreeText", text: "   " }]).intent).toBeUndefined();
    expect(run([{ type: "setFreeText", text: "a flyer" }]).intent).toBe("other");
  });

  it.each([
    ["connections", "back", "intent"],
    ["team-proposal", "back", "connections"],
    ["project-name", "back", "connections"],
    ["project-name", "next", "your-role"],
    ["your-role", "back", "project-name"],
    ["team-proposal", "next", "factory-online"],
  ] as const)("developer: %s %s goes to %s", (from, move, to) => {
    const s = run([{ type: "developerLane" }, { type: "goTo", step: from }, { type: move }]);
    expect(currentStep(s)).toBe(to);
  });

  it("navigation stops at both ends", () => {
    expect(currentStep(run([{ type: "back" }]))).toBe("welcome");
    expect(currentStep(run([{ type: "goTo", step: "handoff" }, { type: "next" }]))).toBe("handoff");
  });
});

describe("rail", () => {
  it("counts the current track and marks earlier steps done", () => {
    const rail = buildRail("developer", 6);
    expect(rail.progressLabel).toBe("Setup / 3 of 6");
    const start = rail.phases.find((p) => p.phase === "Start")!;
    expect(start.done).toBe(true);
    expect(rail.phases.find((p) => p.phase === "Tools")!.current).toBe(true);
    expect(buildRail(undefined, 0).progressLabel).toBe("Setup / 1 of 10");
    // a step outside the developer track still counts as at least 1
    expect(buildRail("developer", 3).progressLabel).toBe("Setup / 1 of 6");
  });
});

describe("draft parsing", () => {
  it.each([
    ["nothing stored", null, "none"],
    ["not JSON", "{", "invalid"],
    ["not an object", "[1]", "invalid"],
  ])("%s", (_why, text, expected) => {
    expect(parseDraft(text)).toBe(expected);
  });

  it.each([
    ["index clamped", { currentStepIndex: 42 }, { currentStepIndex: 9, ownerAvatarSeed: "CEO-amina" }],
    ["index not a number", { currentStepIndex: "3" }, { currentStepIndex: 0 }],
    ["negative index", { currentStepIndex: -2 }, { currentStepIndex: 0 }],
    ["seed from the name", { userName: "Bea" }, { ownerAvatarSeed: "Bea-amina", ownerAvatarStyle: "pixel-art" }],
    ["fields of the wrong type", { intent: 4, projectName: null }, { intent: undefined, projectName: "" }],
  ])("%s", (_why, stored, expected) => {
    expect(parseDraft(JSON.stringify(stored))).toMatchObject(expected);
  });
});

describe("signatures", () => {
  it("hold credential names, never their values, and ignore order and outer spaces", () => {
    const state = run([
      { type: "setDetail", text: "  a shop " },
      {
        type: "setConnections",
        connections: { frameworks: ["openai", "cursor"], credentials: { OPENAI_API_KEY: "sk-secret" }, connectedCount: 2 },
      },
    ]);
    const signature = planSignature(state);
    expect(signature).not.toContain("sk-secret");
    expect(JSON.parse(signature)).toMatchObject({
      intentDetail: "a shop",
      frameworks: ["cursor", "openai"],
      credentialKeys: ["OPENAI_API_KEY"],
    });
    expect(previewSignature(state)).toBe(previewSignature({ ...state, intentDetail: "a shop", connections: emptyConnections() }));
  });
});
