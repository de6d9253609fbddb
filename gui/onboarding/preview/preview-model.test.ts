import { describe, expect, it } from "vitest";
import { clampTeaserWidth, initialsOf, previewCopy, previewLines, previewTeam, type PreviewInput } from "./preview-model";

const base: PreviewInput = { step: "intent", team: [], projectName: "", detail: "", userName: "" };

describe("preview panel", () => {
  it("puts Mirel first and leaves Bench out of a served team", () => {
    const team = previewTeam({
      ...base,
      preview: {
        roles: [
          { name: "Bench", title: "Future", role: "bench", harness: "ZELK" },
          { name: "Ada Lovelace", title: "Analyst", role: "analyst", harness: "Gemini" },
        ],
        liveLines: [],
      },
    });
    expect(team.map((a) => [a.name, a.initials])).toEqual([
      ["Mirel", "M"],
      ["Ada Lovelace", "AL"],
    ]);
  });

  it("shows at most four, the default team when nothing is planned, none on the standard team step", () => {
    expect(previewTeam(base).map((a) => a.name)).toEqual(["Mirel", "Nova", "Sage"]);
    expect(previewTeam({ ...base, intent: "developer" }).map((a) => a.name)).toEqual(["Mirel", "Atlas", "Cora", "Nova"]);
    expect(previewTeam({ ...base, step: "team-proposal" })).toEqual([]);
  });

  it("initials: letters of the words, at most three, else by position", () => {
    expect(initialsOf("mary-jane o'neil smith jr", 1)).toBe("MOS");
    expect(initialsOf("42", 2)).toBe("P2");
  });

  it("team step lines name the project and drop the bench line", () => {
    const lines = previewLines({ ...base, step: "team-proposal", projectName: " Robots " });
    expect(lines.map((l) => l.name)).toEqual(["Mirel", "Nova"]);
    expect(lines[0].text).toBe("I am opening Robots and assigning the first work now.");
  });

  it("served texts replace the step copy except on the team step", () => {
    const preview = { roles: [], liveLines: [], teaserTitle: "Served title" };
    expect(previewCopy({ ...base, step: "project-name", preview })).toMatchObject({
      title: "Served title",
      action: "Memory starts organized.",
    });
    expect(previewCopy({ ...base, step: "team-proposal", preview }).title).toBe("This is what opens in Control Room.");
  });

  it.each([
    ["1,000 px window stays within 220-330", 1000, 500, 330],
    ["1,000 px window floor", 1000, 100, 220],
    ["wide window floor is 300", 1400, 100, 300],
    ["never above 680", 2400, 900, 680],
    ["narrow window: max is the min", 600, 400, 220],
  ])("%s", (_why, windowWidth, width, expected) => {
    expect(clampTeaserWidth(width, windowWidth)).toBe(expected);
  });
});
