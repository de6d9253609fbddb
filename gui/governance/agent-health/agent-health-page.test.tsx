import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { DriftSweepEntry } from "../../core/tables/types";
import { AgentHealthPage } from "./agent-health-page";

const START = new Date(2026, 1, 1, 9, 0, 5).getTime();

const CALM: DriftSweepEntry = { agentId: "ag_calm", compositeDriftScore: 0.12, recentReports: [] };
const HOT: DriftSweepEntry = {
  agentId: "ag_hot",
  compositeDriftScore: 0.72,
  shouldTransition: true,
  ulvekScore: {
    severity: "critical",
    signals: { actionDistribution: 9, repetitionDensity: 16 },
    receiptCount: 30,
    driftRate: 0.01234,
    accelerating: true,
  },
  recentReports: [
    { reporterId: "ag_calm", severity: 0.7, reason: "Repeated a stopped task", timestamp: new Date(2026, 1, 1, 8, 30, 0).getTime() },
    { reporter_id: "ag_snake", severity: 0.4, reason: "Left its lane" },
  ],
};

/** The daemon as the page's route reader sees it: a sweep that can be swapped or failed, and per-agent answers. */
function daemon() {
  const state: { sweep: DriftSweepEntry[] | Error } = { sweep: [HOT, CALM] };
  const fetcher = vi.fn(async (route: string, options?: { body?: string }) => {
    if (route === "drift/sweep") {
      if (state.sweep instanceof Error) throw state.sweep;
      return state.sweep;
    }
    const agentId = options?.body ? (JSON.parse(options.body) as { agent_id: string }).agent_id : "";
    if (route === "drift/history") return [{ timestamp: START - 60_000, score: agentId === "ag_hot" ? 0.7 : 0.1 }];
    if (route === "drift/rate") return { direction: "stable", slope: 0, samples: 1 };
    throw new Error(`unexpected ${route}`);
  });
  const calls = (route: string, agentId?: string) =>
    fetcher.mock.calls.filter(([r, o]) => r === route && (agentId === undefined || o?.body === JSON.stringify({ agent_id: agentId })))
      .length;
  return { state, fetcher, calls };
}

async function flush(ms = 0) {
  await act(async () => {
    await vi.advanceTimersByTimeAsync(ms);
  });
}

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(START);
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe("the Agent Health page", () => {
  it("sweeps at once and every 30 seconds, and leaves no timer behind when it closes", async () => {
    const d = daemon();
    const { unmount } = render(<AgentHealthPage fetcher={d.fetcher} />);
    await flush();
    expect(d.calls("drift/sweep")).toBe(1);
    expect(screen.getByTestId("last-sweep")).toHaveTextContent("last sweep 09:00:05");
    await flush(29_999);
    expect(d.calls("drift/sweep")).toBe(1);
    await flush(1);
    expect(d.calls("drift/sweep")).toBe(2);
    expect(screen.getByTestId("last-sweep")).toHaveTextContent("last sweep 09:00:35");
    unmount();
    expect(vi.getTimerCount()).toBe(0);
    await flush(120_000);
    expect(d.calls("drift/sweep")).toBe(2);
  });

  it("shows the counts and the cards highest score first, and the empty form before any agent reports", async () => {
    const d = daemon();
    d.state.sweep = [];
    render(<AgentHealthPage fetcher={d.fetcher} />);
    await flush();
    expect(screen.getByText("no agents reporting drift data")).toBeInTheDocument();
    d.state.sweep = [CALM, HOT];
    await flush(30_000);
    const tiles = screen.getByRole("list", { name: "Drift counts" });
    expect(
      within(tiles)
        .getAllByRole("listitem")
        .map((t) => t.textContent),
    ).toEqual(["2Observed", "1Healthy", "0Elevated", "1Critical"]);
    expect(screen.getByRole("heading", { name: "Agents (2)" })).toBeInTheDocument();
    const cards = screen.getAllByTestId("drift-card");
    expect(cards.map((c) => within(c).getByText(/^ag_/).textContent)).toEqual(["ag_hot", "ag_calm"]);
    expect(cards[0]).toHaveTextContent("2 peer reports");
    expect(cards[0]).toHaveTextContent("transition");
    expect(cards[1]).toHaveTextContent("0 peer reports");
    expect(within(cards[0]).getByTestId("card-slope")).toHaveTextContent("+0.000");
  });

  it("keeps the old cards and the old sweep time when a sweep fails after a good one", async () => {
    const d = daemon();
    render(<AgentHealthPage fetcher={d.fetcher} />);
    await flush();
    d.state.sweep = new Error("Daemon not reachable");
    await flush(30_000);
    expect(d.calls("drift/sweep")).toBe(2);
    expect(screen.getAllByTestId("drift-card")).toHaveLength(2);
    expect(screen.getByTestId("last-sweep")).toHaveTextContent("last sweep 09:00:05");
  });

  it("asks each card's history and rate once, and again for the detail only", async () => {
    const d = daemon();
    render(<AgentHealthPage fetcher={d.fetcher} />);
    await flush();
    expect([d.calls("drift/history", "ag_hot"), d.calls("drift/rate", "ag_hot"), d.calls("drift/history", "ag_calm")]).toEqual([1, 1, 1]);
    await flush(30_000);
    expect(d.calls("drift/history")).toBe(2);

    fireEvent.click(screen.getAllByTestId("drift-card")[0]);
    await flush();
    expect([d.calls("drift/history", "ag_hot"), d.calls("drift/rate", "ag_hot"), d.calls("drift/history", "ag_calm")]).toEqual([2, 2, 1]);
    fireEvent.click(screen.getByRole("button", { name: "Back to overview" }));
    await flush();
    expect(d.calls("drift/history")).toBe(3);
    expect(screen.getAllByTestId("drift-card")).toHaveLength(2);
  });

  it("shows one agent's chart, rate, signals and peer reports in the detail", async () => {
    const d = daemon();
    render(<AgentHealthPage fetcher={d.fetcher} />);
    await flush();
    fireEvent.click(screen.getAllByTestId("drift-card")[0]);
    await flush();
    const detail = screen.getByTestId("drift-detail");
    expect(detail).toHaveTextContent("drift score 0.72");
    expect(detail).toHaveTextContent("transition recommended");
    expect(within(detail).getByRole("img", { name: "Drift score history" }).querySelector("circle")?.getAttribute("cx")).toBe("40");
    expect(
      within(detail)
        .getAllByTestId("chart-time")
        .map((t) => t.textContent),
    ).toEqual(["08:59", "08:59", "08:59"]);
    expect(within(detail).getByTestId("detail-slope")).toHaveTextContent("+0.0000");
    expect(
      within(detail)
        .getAllByTestId("signal-bar")
        .map((b) => b.textContent),
    ).toEqual(["Action Distribution0.50", "Receipt Verification1.00"]);
    expect(detail).toHaveTextContent("receipts: 30 · drift rate: 0.0123 · accelerating");
    const reports = within(detail).getByRole("region", { name: "Peer Reports" });
    expect(reports).toHaveTextContent("Peer Reports (2)");
    expect(reports).toHaveTextContent("from ag_calm · severity 0.70 · 08:30:00");
    expect(reports).toHaveTextContent("from ag_snake · severity 0.40 · —");
  });

  it("goes back to the overview when the shown agent leaves the sweep", async () => {
    const d = daemon();
    render(<AgentHealthPage fetcher={d.fetcher} />);
    await flush();
    fireEvent.click(screen.getAllByTestId("drift-card")[0]);
    await flush();
    expect(screen.getByTestId("drift-detail")).toBeInTheDocument();
    d.state.sweep = [CALM];
    await flush(30_000);
    expect(screen.queryByTestId("drift-detail")).toBeNull();
    expect(screen.getAllByTestId("drift-card")).toHaveLength(1);
    d.state.sweep = [HOT, CALM];
    await flush(30_000);
    expect(screen.queryByTestId("drift-detail")).toBeNull();
  });
});
