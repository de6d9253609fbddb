// @vitest-environment node
import { describe, expect, it, vi } from "vitest";
import type { Persona } from "../../../../core/store/records";
import { ARTIFACT_ACTIONS, ARTIFACT_REQUESTS, actionsFor } from "./artifact-actions";
import { ARTIFACT_READ_FAILED, readArtifact } from "./artifact-load";
import { creatorLabel, findCreator } from "./creator";

describe("the action sets", () => {
  it("holds one set per kind and gives an unknown or missing kind the document's", () => {
    expect(Object.keys(ARTIFACT_ACTIONS)).toHaveLength(11);
    expect(actionsFor(undefined)).toBe(ARTIFACT_ACTIONS.doc);
    expect(actionsFor("spreadsheet")).toBe(ARTIFACT_ACTIONS.doc);
    expect(actionsFor("toString")).toBe(ARTIFACT_ACTIONS.doc);
    expect(actionsFor("backend").primary).toBe("Deploy to Railway");
  });

  it("names the creator in the document's prompt, else the team", () => {
    expect(ARTIFACT_ACTIONS.doc.prompt("Cy Vance")).toBe("Cy Vance finished this and it's been approved. Where do you want it?");
    expect(ARTIFACT_ACTIONS.doc.prompt(undefined)).toBe("The team finished this and it's been approved. Where do you want it?");
  });

  it("speaks of the machine the owner is on in the game's tip", () => {
    expect(ARTIFACT_ACTIONS.game.tip).toMatch(/^I detected you're on Linux\. /);
  });

  it("words the requests", () => {
    expect(ARTIFACT_REQUESTS.prepare("Push to Notion", "plan.md")).toBe('Please prepare "Push to Notion" for plan.md.');
    expect(ARTIFACT_REQUESTS.download("plan.md")).toBe("Please prepare a downloadable version of plan.md.");
    expect(ARTIFACT_REQUESTS.keepWorking("plan.md")).toBe("Please keep working on plan.md.");
    expect(ARTIFACT_REQUESTS.revise("plan.md")).toBe("Please revise plan.md. I will add details in the chat.");
  });
});

describe("the creator", () => {
  const personas: Persona[] = [
    { roleCode: "[CTO]", name: "Cy Vance" },
    { roleCode: "[CMO]", name: "Mo Reyes" },
  ];
  it.each([
    ["Cy Vance", "[CTO]"],
    ["Mo", "[CMO]"],
    ["Vance", undefined],
    [undefined, undefined],
  ])("by %j is %j", (by, roleCode) => {
    expect(findCreator(personas, by)?.roleCode).toBe(roleCode);
  });

  it("falls back from the persona's name to by, then to the fallback", () => {
    expect(creatorLabel(personas[0], "Cy", "the creator")).toBe("Cy Vance");
    expect(creatorLabel(undefined, "Ghost", "the creator")).toBe("Ghost");
    expect(creatorLabel(undefined, undefined, "the creator")).toBe("the creator");
  });
});

describe("readArtifact", () => {
  it("asks artifacts/get for the path and keeps only a text content", async () => {
    const fetcher = vi.fn().mockResolvedValueOnce({ content: "# Plan" }).mockResolvedValueOnce({ content: 42 }).mockResolvedValueOnce(null);
    expect(await readArtifact(fetcher, "artifacts/plan.md")).toBe("# Plan");
    expect(fetcher).toHaveBeenCalledWith("artifacts/get", { method: "POST", body: JSON.stringify({ path: "artifacts/plan.md" }) });
    expect(await readArtifact(fetcher, "artifacts/plan.md")).toBeNull();
    expect(await readArtifact(fetcher, "artifacts/plan.md")).toBeNull();
  });

  it("warns and gives nothing when the read fails", async () => {
    const warn = vi.spyOn(console, "warn").mockImplementation(() => {});
    const error = new Error("Artifact path is outside the session artifacts directory");
    expect(await readArtifact(() => Promise.reject(error), "artifacts/../x")).toBeNull();
    expect(warn).toHaveBeenCalledWith(ARTIFACT_READ_FAILED, error);
    warn.mockRestore();
  });
});
