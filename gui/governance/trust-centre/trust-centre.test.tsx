import { act, fireEvent, screen, within } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import trust from "../../e2e/fixtures/trust.json";
import { controlRoomActions, getControlRoomState, setState } from "../../core/store";
import type { CenterPanel } from "../../core/store/records";
import { dashboardTests } from "../../test/dashboard-host";
import type { RouteAnswer } from "../../test/fake-desktop.mjs";
import { trustedTeamRoutes, withAgentProbe } from "../../test/governance-views";
import { settle, type StoreHarness } from "../../test/store-harness";
import { TRUST_CENTRE_PANELS } from "./panels";

const dashboard = dashboardTests(() => import("./trust-centre"));
let h: StoreHarness;

async function mount(overrides: Record<string, RouteAnswer> = {}) {
  h = await dashboard.mount(trustedTeamRoutes(overrides), withAgentProbe(TRUST_CENTRE_PANELS));
}

async function open(panel: CenterPanel): Promise<HTMLElement> {
  act(() => controlRoomActions.setCenterPanel(panel));
  const centre = await screen.findByTestId("trust-centre");
  expect(centre.dataset.focus).toBe(panel.focus ?? "overview");
  return centre;
}

const button = (scope: HTMLElement, name: string | RegExp) => within(scope).getByRole("button", { name });

describe("the trust centre", () => {
  it("shows the team's trust at a glance and leads into every focus", async () => {
    await mount();
    const centre = await open({ kind: "ulvek" });
    expect(within(centre).getByTestId("trust-org-health")).toHaveTextContent("85");
    expect(button(centre, /org health/)).toHaveAttribute("title", "Organization Health: 85/100. Click for full breakdown.");
    expect(centre).toHaveTextContent("4 agents");
    expect(centre).toHaveTextContent("3,235 obs");
    expect(centre).toHaveTextContent("1,234 signed");
    expect(within(centre).getAllByTestId("profile-card")).toHaveLength(4);
    expect(within(centre).getByRole("region", { name: "Behavioral Signal Breakdown" })).toHaveTextContent(
      "Behavioral Signal Breakdown: Mo Reyes",
    );
    const violations = button(centre, /Scope Violations/);
    expect(violations).toHaveTextContent("2Scope Violations");
    expect(violations).toHaveClass("bg-destructive/10");
    expect(button(centre, /Active Alerts/)).toHaveAttribute("title", "Agents showing concerning behavior. Click to see auto-swap status.");
    expect(within(centre).getByRole("list", { name: "Capabilities" })).toHaveTextContent("Waiting for receipts");
    expect(within(centre).getByRole("list", { name: "Capabilities" })).toHaveTextContent("Active · 1,284");

    fireEvent.click(button(centre, "1 critical"));
    expect(getControlRoomState().centerPanel).toEqual({ kind: "ulvek", focus: "autoswap" });
  });

  it("opens and closes its three logs through the dashboard's section map", async () => {
    await mount();
    const centre = await open({ kind: "ulvek" });
    const scope = within(centre).getByRole("region", { name: "Scope Adherence Log" });
    expect(scope).toHaveTextContent("3 signed · 2 violations");
    fireEvent.click(button(scope, /Scope Adherence Log/));
    const rows = within(scope).getAllByRole("listitem");
    expect(rows).toHaveLength(5);
    expect(rows[0]).toHaveTextContent('Mo Reyes · JD: "0x5e1c9a0b" · sig 0x7f3a21c9');
    expect(within(rows[0]).getByText("Flagged")).toBeInTheDocument();
    expect(rows[4]).toHaveTextContent("ULVEK · sig 0x5ca1ab1e");

    const signed = within(centre).getByRole("region", { name: "Signed Action Log" });
    expect(signed).toHaveTextContent("6 entries");
    fireEvent.click(button(signed, /Signed Action Log/));
    expect(within(signed).getAllByRole("listitem")).toHaveLength(6);
    expect(signed).toHaveTextContent("<img src=x onerror=alert(1)>");
    expect(signed.querySelector("img")).toBeNull();

    const peers = within(centre).getByRole("region", { name: "Peer Drift Reporting" });
    expect(peers).toHaveTextContent("4 reports");
    fireEvent.click(button(peers, /Peer Drift Reporting/));
    expect(peers).toHaveTextContent("Mo ReyesFiled 0Received 2");
    fireEvent.click(button(scope, /Scope Adherence Log/));
    expect(within(scope).queryAllByRole("listitem")).toHaveLength(0);
  });

  it.each([
    ["observed", "Observed", "4 agents under observation"],
    ["signed", "Signed Actions", "1,234 actions signed"],
    ["content-blind", "What is ULVEK?", "The Trust Layer for Autonomous Systems"],
    ["autoswap", "Auto-Swap Log", "1 swap in the last 7 days"],
    ["critical", "Critical Agents", "1 below threshold"],
    ["health", "Organization Health: 85", "Average across 4 agents"],
  ])("opens the %s view with its title and a way back", async (focus, title, subtitle) => {
    await mount();
    const centre = await open({ kind: "ulvek", focus });
    expect(within(centre).getByRole("heading", { level: 2 })).toHaveTextContent(title);
    expect(centre).toHaveTextContent(subtitle);
    fireEvent.click(button(centre, "ULVEK"));
    expect(getControlRoomState().centerPanel).toEqual({ kind: "ulvek" });
  });

  it("takes every key concept to its view", async () => {
    await mount();
    const focuses: (string | undefined)[] = [];
    for (let i = 0; i < 10; i++) {
      const centre = await open({ kind: "ulvek" });
      const concepts = within(centre).getByRole("region", { name: "Key Concepts" });
      fireEvent.click(within(concepts).getAllByRole("button")[i]);
      focuses.push(getControlRoomState().centerPanel.focus);
    }
    expect(focuses).toEqual([
      "content-blind",
      "health",
      "observed",
      "signed",
      "autoswap",
      "critical",
      "content-blind",
      "signed",
      "content-blind",
      "content-blind",
    ]);
  });

  it("shows why an agent was swapped, with the evidence from the drift poll", async () => {
    await mount();
    const centre = await open({ kind: "ulvek", focus: "autoswap" });
    const card = within(centre).getByRole("article", { name: "Swap of Mo Reyes" });
    expect(card).toHaveTextContent("[CMO] · 2d ago");
    expect(card).toHaveTextContent("Health at swap66Previous harnessClaudeReplaced withGemini");
    expect(card).toHaveTextContent("<script>alert('swap')</script>");
    expect(card).toHaveTextContent("The Mo Reyes you see on your team now is the replacement running on Gemini.");
    const evidence = within(card).getByRole("region", { name: "Swap evidence" });
    expect(evidence).toHaveTextContent("ULVEK identified 5 contributing factors before swapping Mo Reyes.");
    expect(button(evidence, "Show all 24 observations")).toBeInTheDocument();
  });

  it("lets the owner swap a critical agent and turn auto-swap back on", async () => {
    await mount();
    act(() => setState((s) => ({ ...s, settings: { ...s.settings, pauseAutoSwap: true } })));
    const centre = await open({ kind: "ulvek", focus: "critical" });
    const card = within(centre).getByRole("article", { name: "Critical: Mo Reyes" });
    expect(card).toHaveTextContent("Baseline 58 · Scope 71% · Context 85%");
    expect(within(card).getByTestId("swap-margin")).toHaveTextContent("at threshold");
    expect(within(card).getByRole("list", { name: "Behavioral signals" }).children).toHaveLength(6);
    expect(within(card).getByRole("region", { name: "Why Mo Reyes is drifting" })).toBeInTheDocument();
    fireEvent.click(button(card, "Swap Mo Reyes now"));
    fireEvent.click(button(card, "Enable auto-swap"));
    await act(settle);
    const calls = h.bridge.routeCalls();
    expect(calls.find((c) => c.route === "health/force_swap")?.body).toEqual({ agent_id: "ag_cmo" });
    expect(calls.find((c) => c.route === "health/set_swap_mode")?.body).toEqual({ auto_swap: true });
  });

  it("breaks the health down per agent, thousands as k, and opens an agent from its row", async () => {
    await mount();
    const centre = await open({ kind: "ulvek", focus: "health" });
    const rows = within(within(centre).getByRole("table")).getAllByRole("row");
    expect(rows).toHaveLength(6);
    expect(rows[4]).toHaveTextContent("Wren <b>Ito</b>");
    expect(rows[4]).toHaveTextContent("1.2k");
    expect(rows[4]).toHaveTextContent("pending");
    expect(rows[5]).toHaveTextContent("Aggregate858087%63%3.2k");
    expect(centre).toHaveTextContent("85+ is healthy, 75 to 84 needs watching, and below 70 triggers auto-swap when enabled.");
    fireEvent.click(rows[3]);
    expect(await screen.findByTestId("agent-probe")).toHaveTextContent("[CMO]");
  });

  it("stays whole with no personas: health 100, empty lists and no critical parts", async () => {
    await mount({
      personas: [],
      "audit/sentences": [],
      "ulvek/band": { observedPersonas: 0, signedActionsToday: 0, autoSwapLog: [], contentBlind: true, online: true },
    });
    let centre = await open({ kind: "ulvek" });
    expect(within(centre).getByTestId("trust-org-health")).toHaveTextContent("100");
    expect(button(centre, /org health/)).toHaveTextContent("healthy");
    expect(within(centre).queryByRole("button", { name: /critical$/ })).toBeNull();
    expect(within(centre).queryByRole("region", { name: "Behavioral Signal Breakdown" })).toBeNull();
    expect(within(centre).queryAllByTestId("profile-card")).toHaveLength(0);
    expect(button(centre, /Active Alerts/)).toHaveAttribute("title", "All clear.");
    const scope = within(centre).getByRole("region", { name: "Scope Adherence Log" });
    fireEvent.click(button(scope, /Scope Adherence Log/));
    expect(scope).toHaveTextContent("no signed scope events yet");
    centre = await open({ kind: "ulvek", focus: "autoswap" });
    expect(centre).toHaveTextContent("No auto-swaps in the last 7 days");
    centre = await open({ kind: "ulvek", focus: "critical" });
    expect(centre).toHaveTextContent("No critical agents");
  });

  it("derives the profiles from the drift poll when the band carries none", async () => {
    const band = { ...(trust["ulvek/band"] as Record<string, unknown>), profiles: [] };
    await mount({ "ulvek/band": band });
    const centre = await open({ kind: "ulvek" });
    const cards = within(centre).getAllByTestId("profile-card");
    expect(cards).toHaveLength(4);
    const mo = cards.find((c) => c.textContent?.includes("Mo Reyes"))!;
    expect(mo).toHaveTextContent("critical");
    expect(mo).toHaveTextContent("2 peer reports");
    const cy = cards.find((c) => c.textContent?.includes("Cy Vance"))!;
    expect(cy).toHaveTextContent("58"); // baseline from the drift score 0.42
  });
});
