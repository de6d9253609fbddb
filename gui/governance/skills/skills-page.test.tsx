import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { setState, type Persona, type Skill, type SkillAssignment } from "../../core/store";
import { startStore, type StoreHarness } from "../../test/store-harness";
import { SkillsPage } from "./skills-page";
import { SKILLS_TEXTS } from "./texts";

let h: StoreHarness;
afterEach(() => {
  cleanup();
  h.done();
});

const PERSONAS: Persona[] = [
  { roleCode: "[COS]", name: "Mirel", title: "Chief of Staff", harness: "Claude", status: "working" },
  { roleCode: "[ENG]", name: "Theo <b>Park</b>", title: "Engineer", harness: "Claude Code", status: "available" },
];

function open(skills: Skill[], skillAssignments: SkillAssignment[], personas = PERSONAS) {
  h = startStore();
  setState((s) => ({ ...s, personas, skills, skillAssignments }));
  return render(<SkillsPage />);
}

const counters = () => screen.getByTestId("skill-counters").textContent;

describe("SkillsPage", () => {
  it("with no skills: counters 0, every persona without skills, the library's empty text", () => {
    open([], []);
    expect(counters()).toBe("0 available0 assignments0 unassigned0 sources");
    expect(within(screen.getByTestId("team-skills")).getAllByText(SKILLS_TEXTS.noSkills)).toHaveLength(2);
    expect(screen.getByText(SKILLS_TEXTS.noLibrary)).toBeInTheDocument();
  });

  it("a pending assignment, a search, one expanded row at a time and holders without a persona", () => {
    const { container } = open(
      [
        {
          id: "git:commit",
          name: "Commit",
          harness: "Claude Code",
          description: "Commits with git.",
          discoveredAt: "2026-03-05T12:00:00Z",
        },
        { id: "web:search", name: "Web Search", harness: "Gemini" },
      ],
      [
        { skillId: "fs:read_file", roleCode: "[ENG]", signature: "0xsig1" },
        { skillId: "git:commit", roleCode: "[ENG]", signature: "0xsig2" },
        { skillId: "git:commit", roleCode: "[NOBODY]", signature: "0xsig3" },
      ],
    );
    expect(counters()).toBe("2 available3 assignments1 unassigned2 sources");
    const team = within(screen.getByTestId("team-skills")).getAllByRole("button");
    fireEvent.click(team[1]);
    expect(screen.getByText("Read File", { selector: "bdi.font-medium" })).toBeInTheDocument();
    expect(screen.getByText(SKILLS_TEXTS.sourcePending)).toBeInTheDocument();
    expect(screen.getByText(SKILLS_TEXTS.detailPending)).toBeInTheDocument();
    expect(team[1].textContent).toContain("2 skills");
    fireEvent.click(team[0]);
    expect(screen.queryByText(SKILLS_TEXTS.detailPending)).toBeNull();
    expect(screen.getByText(/no extra tools assigned yet/)).toBeInTheDocument();

    fireEvent.change(screen.getByRole("textbox", { name: "Search skills" }), { target: { value: " GIT " } });
    const library = screen.getByTestId("skill-library");
    const rows = within(library).getAllByRole("button");
    expect(rows).toHaveLength(1);
    expect(rows[0].textContent).toContain("2 assigned");
    fireEvent.click(rows[0]);
    const chips = within(screen.getByTestId("assigned-to")).getAllByRole("listitem");
    expect(chips.map((c) => c.textContent)).toEqual(["Theo <b>Park</b>Claude Code"]);
    expect(container.querySelector("b")).toBeNull();

    fireEvent.change(screen.getByRole("textbox", { name: "Search skills" }), { target: { value: "nothing like it" } });
    expect(screen.getByText(SKILLS_TEXTS.noMatch)).toBeInTheDocument();
  });

  it("source chips filter the library", () => {
    open(
      [
        { id: "a", name: "Alpha", harness: "Claude" },
        { id: "b", name: "Beta", harness: "ChatGPT" },
        { id: "c", name: "Gamma", harness: "Claude" },
      ],
      [],
    );
    const chips = within(screen.getByRole("group", { name: "Filter by source" })).getAllByRole("button");
    expect(chips.map((c) => c.textContent)).toEqual(["All (3)", "Claude (2)", "ChatGPT (1)"]);
    fireEvent.click(chips[2]);
    const rows = within(screen.getByTestId("skill-library")).getAllByRole("button");
    expect(rows.map((r) => r.textContent?.slice(0, 10))).toEqual(["BetaOpenAI"]);
  });

  it("no team: its own empty text", () => {
    open([], [], []);
    expect(screen.getByText(SKILLS_TEXTS.noTeam)).toBeInTheDocument();
  });
});
