// @vitest-environment node
import { describe, expect, it } from "vitest";
import { planTeam } from "../../core/planning/planner";
import { fixedEnv } from "../../test/first-work-fixtures";
import { announcedTeamSize, OPERATING_STYLES, PROJECT_INTENTS } from "./choices";
import { buildNewProjectBody, canSubmit, type NewProjectForm } from "./new-project-body";

const form = (patch: Partial<NewProjectForm> = {}): NewProjectForm => ({
  name: "  Harbor site  ",
  intent: "software",
  description: "",
  style: "hands-on",
  ...patch,
});

describe("New Project menus", () => {
  it("hold seven intents and five styles, with the announced team sizes", () => {
    expect(PROJECT_INTENTS.map((i) => [i.id, i.teamSize])).toEqual([
      ["software", 5],
      ["content", 4],
      ["productivity", 4],
      ["evaluate", 3],
      ["research", 3],
      ["explore", 2],
      ["other", 4],
    ]);
    expect(OPERATING_STYLES.map((s) => s.id)).toEqual(["ceo", "hands-on", "department", "peer", "not-sure"]);
    expect(announcedTeamSize("explore")).toBe(2);
    expect(announcedTeamSize("wedding")).toBe(4);
  });
});

describe("canSubmit", () => {
  it.each([
    ["blank name", { name: "  " }, false],
    ["no intent", { intent: "" }, false],
    ["name and intent", {}, true],
  ])("%s", (_why, patch, expected) => {
    expect(canSubmit(form(patch))).toBe(expected);
  });
});

describe("buildNewProjectBody", () => {
  it("without a description sends the trimmed name as description and plans with it as the detail", () => {
    const body = buildNewProjectBody(form(), { name: "Dana", title: "Founder" }, "install-1", fixedEnv());
    expect(body.project_name).toBe("Harbor site");
    expect(body.project_description).toBe("Harbor site");
    const planned = planTeam({
      intent: "software",
      detail: "Harbor site",
      userTitle: "Founder",
      operatingStyle: "hands-on",
      projectName: "Harbor site",
    });
    expect(body.accepted.map((a) => a.name)).toEqual(planned.map((a) => a.name));
    expect(body.accepted[0]).toMatchObject({ name: "Mirel", isCoS: true });
    expect(body.accepted.slice(1).every((a) => a.isCoS === false)).toBe(true);
    expect(body.first_tasks).toHaveLength(planned.length);
    expect(body).toMatchObject({ intent: "software", owner_name: "Dana", owner_title: "Founder", install_id: "install-1" });
    expect(body.calibration).toMatchObject({ intent: "software", operatingStyle: "hands-on", source: "dashboard_new_project" });
    expect(Object.keys(body)).toEqual([
      "project_name",
      "project_description",
      "intent",
      "owner_name",
      "owner_title",
      "install_id",
      "accepted",
      "first_tasks",
      "live_messages",
      "first_decisions",
      "calibration",
    ]);
  });

  it("leaves out an empty owner name and title and keeps a description trimmed", () => {
    const body = buildNewProjectBody(form({ description: "  a shop for mugs  " }), { name: "", title: "" }, "i", fixedEnv());
    expect(body).not.toHaveProperty("owner_name");
    expect(body).not.toHaveProperty("owner_title");
    expect(body.project_description).toBe("a shop for mugs");
  });
});
