// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { PlannedAgent } from "../../core/planning/records";
import { briefChips, briefTiles, heardSummary } from "./brief";
import { buildFactoryLog, factorySchedule, sessionFolderNote } from "./factory-timeline";
import { harnessFamily, jdSection, revealSchedule, teamSummary } from "./team-reveal";

const agent = (name: string, extra: Partial<PlannedAgent> = {}): PlannedAgent => ({
  initials: name.slice(0, 3).toUpperCase(),
  name,
  title: "Engineer",
  role: "Engineering",
  jd: "",
  harness: "Claude",
  ...extra,
});

describe("brief summary and tiles", () => {
  it.each([
    ["short text as it stands", "  a flyer for my bake sale  ", "a flyer for my bake sale"],
    ["181 characters cut to 177 and ...", `${"x".repeat(176)} ${"y".repeat(4)}`, `${"x".repeat(176)}...`],
    [
      "a domain names the project",
      "A recipe box for my restaurant",
      "ZELK heard a food and hospitality operations project. Edit anything that feels wrong, then continue.",
    ],
  ])("%s", (_why, detail, expected) => {
    expect(heardSummary(detail, "")).toBe(expected);
  });

  it("pet-care beginner gets the worked example with the money goal", () => {
    const detail = "help me, i don't know much, simple dog walking business this summer to make $1,000";
    expect(heardSummary(detail, "")).toMatch(/^A local dog-walking.*track the \$1,000 goal\.$/);
    expect(heardSummary(detail.replace("$1,000", "some money"), "")).toMatch(/the money goal\.$/);
  });

  it("tiles and chips follow the length and the words", () => {
    expect(briefTiles("", "").map((t) => t.value)).toEqual(["Waiting", "Open", "Guided"]);
    expect(briefTiles("x".repeat(45), "")[0].value).toBe("Ready");
    expect(briefTiles("x".repeat(150), "")[0].value).toBe("Detailed");
    expect(briefChips("", "", true)).toEqual(["Waiting for your work", "Skills not scanned yet", "First task pending"]);
    expect(briefChips("A recipe box for my restaurant", "", false)).toEqual(["Idea captured", "Work found", "Guided help on"]);
  });
});

describe("team proposal", () => {
  const jd = "Title: Engineer\nProject context: Robots for kids.\nRole summary:  \nKey responsibilities: build";

  it("finds sections up to the next heading; empty counts as none", () => {
    expect(jdSection(jd, "Project context")).toBe("Robots for kids.");
    expect(jdSection(jd, "Role summary")).toBeUndefined();
    expect(jdSection(jd, "Scope boundaries")).toBeUndefined();
  });

  it("eight agents are ready after 10,700 ms", () => {
    expect(revealSchedule(8).readyAt).toBe(10_700);
    expect(revealSchedule(2).agentAt).toEqual([900, 2100]);
  });

  it("harness families and the summary", () => {
    expect(["Claude Code", "ChatGPT/OpenAI", "Gemini", "Cursor", "DeepSeek"].map(harnessFamily)).toEqual([
      "claude",
      "openai",
      "gemini",
      "cursor",
      undefined,
    ]);
    const team = [agent("Mirel", { isCoS: true, jd }), agent("Sage")];
    expect(teamSummary(team, 3)).toEqual({ chiefName: "Mirel", helpers: "1 + Mirel", firstSteps: "3 queued", context: "Robots for kids." });
  });
});

describe("factory online", () => {
  it("a team of three: times and texts", () => {
    const log = buildFactoryLog([agent("Mirel", { isCoS: true, harness: "ZELK" }), agent("Sage"), agent("Nova", { title: "R&D <lead>" })]);
    expect(log.map((l) => l.time)).toEqual(["00:01", "00:03", "00:05", "00:07", "00:09", "00:11", "00:14"]);
    expect(log[0]).toMatchObject({ name: "Mirel", text: " / team lead / ZELK" });
    expect(log[2].text).toBe(" / R&D <lead>");
    expect(log.at(-1)).toMatchObject({ text: "Starting the first steps now.", open: true });
    const { lineAt, moveOnAt } = factorySchedule(log);
    expect(lineAt.slice(0, 2)).toEqual([0, 1800]);
    expect(moveOnAt).toBe(6 * 1800 + 2000);
  });

  it("session folder note", () => {
    expect(sessionFolderNote("  My  Robot Kits ")).toBe("~/.zelk/my-robot-kits");
    expect(sessionFolderNote(" ")).toBe("~/.zelk/session");
  });
});
