import { act, fireEvent, render, screen } from "@testing-library/react";
import { useReducer } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { PlannedAgent } from "../../core/planning/records";
import { wizardReducer } from "../wizard/reducer";
import { initialWizardState } from "../wizard/state";
import { initialConnectionsState } from "../connections/connections";
import { ProviderCatalogue } from "../connections/provider-catalogue";
import { IntentStep } from "./intent-step";
import { PROVIDERS } from "./providers";
import { TeamProposalStep, type TeamProposalProps } from "./team-proposal-step";

const nav = { back: vi.fn(), save: vi.fn(), next: vi.fn() };

const agent = (name: string, extra: Partial<PlannedAgent> = {}): PlannedAgent => ({
  initials: "X",
  name,
  title: "Builder",
  role: "Engineering",
  harness: "Claude Code",
  jd: "Title: Builder\nRole summary: Builds the first version.\nProject context: Robots.",
  ...extra,
});

describe("team proposal screen", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  const props = (over: Partial<TeamProposalProps> = {}): TeamProposalProps => ({
    nav,
    team: [agent("Mirel", { isCoS: true }), agent("Sage"), agent('<img src=x onerror="alert(1)">')],
    waitingForPlan: false,
    planning: false,
    onRetryPlan: vi.fn(),
    firstSteps: 3,
    safetyStatus: "Active",
    avatarStyle: "pixel-art",
    developer: false,
    projectName: "Robots",
    userName: "Bea",
    ...over,
  });

  it("reveals the agents one by one, then is ready; names are text", () => {
    const { container } = render(<TeamProposalStep {...props()} />);
    expect(screen.getByText("Building the team for Robots")).toBeInTheDocument();
    act(() => void vi.advanceTimersByTime(900));
    expect(screen.getByText("1 of 3 assigned")).toBeInTheDocument();
    act(() => void vi.advanceTimersByTime(2 * 1200));
    expect(screen.getByText("3 of 3 assigned")).toBeInTheDocument();
    act(() => void vi.advanceTimersByTime(1400));
    expect(screen.getByText("Bea, meet the team.")).toBeInTheDocument();
    expect(screen.getByText("Ready to start")).toBeInTheDocument();
    expect(screen.getByText("2 + Mirel")).toBeInTheDocument();
    expect(screen.getByText('<img src=x onerror="alert(1)">')).toBeInTheDocument();
    expect(container.querySelector('img[src="x"]')).toBeNull();
  });

  it("while planning: the forming screen with a disabled button", () => {
    render(<TeamProposalStep {...props({ waitingForPlan: true, planning: true })} />);
    expect(screen.getByText("ZELK is forming the team.")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Building team" })).toBeDisabled();
  });
});

function IntentHarness() {
  const [state, dispatch] = useReducer(wizardReducer, undefined, initialWizardState);
  return (
    <>
      <IntentStep state={state} dispatch={dispatch} nav={nav} />
      <output data-testid="intent">{state.intent ?? "none"}</output>
    </>
  );
}

describe("intent screen", () => {
  it("spaces in the free text leave Continue disabled and choose nothing", () => {
    render(<IntentHarness />);
    const box = screen.getByLabelText("Not sure?");
    fireEvent.change(box, { target: { value: "   " } });
    expect(screen.getByRole("button", { name: "Continue" })).toBeDisabled();
    expect(screen.getByTestId("intent")).toHaveTextContent("none");
    fireEvent.change(box, { target: { value: "a flyer" } });
    expect(screen.getByRole("button", { name: "Continue" })).toBeEnabled();
    expect(screen.getByTestId("intent")).toHaveTextContent("other");
  });
});

describe("provider catalogue", () => {
  it("gives every entry one icon, a neutral glyph where the brand has none", () => {
    const { container } = render(<ProviderCatalogue state={initialConnectionsState()} dispatch={() => {}} />);
    const items = [...container.querySelectorAll("button")];
    expect(items).toHaveLength(PROVIDERS.length);
    for (const item of items) expect(item.querySelectorAll("svg")).toHaveLength(1);
    const glyphs = items.filter((item) => item.querySelector("svg[data-brand-glyph]")).map((item) => item.textContent);
    expect(glyphs).toEqual(expect.arrayContaining(["Groq", "Mastra", "OpenClawSELF-HOSTED", "Open WebUISELF-HOSTED"]));
  });
});
