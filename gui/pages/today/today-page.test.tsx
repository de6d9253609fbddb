import "@testing-library/jest-dom/vitest";
import { act, fireEvent, render, screen, within } from "@testing-library/react";
import { Profiler } from "react";
import { MemoryRouter, Route, Routes } from "react-router";
import { describe, expect, it, vi } from "vitest";
import { getControlRoomState, setState } from "../../core/store";
import type { Decision, TodayBrief } from "../../core/store/records";
import { rejection } from "../../test/fake-desktop.mjs";
import { LocationProbe } from "../../test/location-probe";
import { settle, type StoreHarness } from "../../test/store-harness";
import { storeTests } from "../../test/store-tests";
import { TodayPage } from "./today-page";

let h: StoreHarness;
const { startStore } = storeTests();

const decision: Decision = {
  id: "d1",
  from: "[CTO]",
  proposal: "Move hosting to the larger plan",
  context: "Traffic doubles at launch",
  actions: [
    { id: "a1", label: "Approve", verb: "approve" },
    { id: "a2", label: "Hold", verb: "pause" },
  ],
};

function seed(today: Partial<TodayBrief>) {
  setState((s) => ({
    ...s,
    personas: [
      { roleCode: "[COS]", name: "Mirel Okafor", title: "Chief of Staff" },
      { roleCode: "[CTO]", name: "Cy Vance", title: "CTO" },
    ],
    decisions: today.decisions ?? [],
    today: { ...s.today, unattendedFor: "12m", ...today },
  }));
}

function mount(path = "/today") {
  return render(
    <MemoryRouter initialEntries={[path]}>
      <Routes>
        <Route path="/today" element={<TodayPage />} />
        <Route path="/" element={<TodayPage />} />
      </Routes>
      <LocationProbe />
    </MemoryRouter>,
  );
}

const shipped = (taskId: string, receiptStatus: string) => ({
  taskId,
  summary: `Shipped ${taskId}`,
  byName: "Cy Vance",
  at: "2026-02-01T09:30:00Z",
  receiptStatus,
});

describe("TodayPage", () => {
  it("shows only the all-clear when nothing waits or runs, even with work shipped", () => {
    h = startStore();
    seed({ shippedToday: [shipped("t1", "verified"), shipped("t2", "verified"), shipped("t3", "partial")] });
    mount();
    expect(screen.getByText("all clear")).toBeInTheDocument();
    expect(screen.getByText("Mirel Okafor has nothing for you. Last action 12m ago.")).toBeInTheDocument();
    expect(screen.getByText("See you tomorrow.")).toBeInTheDocument();
    expect(screen.queryByText("What shipped today")).toBeNull();
    expect(screen.queryByText("Shipped t1")).toBeNull();
  });

  it("opens the vault from a shipped row and only the drift panel from its Review button, going back to the dashboard", () => {
    h = startStore();
    seed({
      shippedToday: [shipped("t1", "partial"), shipped("t2", "verified")],
      runningNow: [{ taskId: "t9", summary: "Plan", byName: "Mirel", eta: "20m" }],
    });
    mount();
    const rows = screen.getAllByTestId("shipped-row");
    expect(within(rows[1]).queryByRole("button", { name: "Review" })).toBeNull();
    expect(within(rows[1]).getByLabelText("ULVEK verified")).toBeInTheDocument();
    fireEvent.click(within(rows[0]).getByRole("button", { name: "Review" }));
    expect(getControlRoomState().centerPanel).toEqual({ kind: "drift" });
    expect(screen.getByTestId("where").textContent).toBe("/");
    fireEvent.click(within(rows[1]).getByText("Shipped t2"));
    expect(getControlRoomState().centerPanel).toEqual({ kind: "vault" });
  });

  it("opens the agent panel of the persona a running row names by first word", () => {
    h = startStore();
    seed({
      runningNow: [
        { taskId: "t1", summary: "Plan the launch week", byName: "Mirel", eta: "20m" },
        { taskId: "t2", summary: "Unknown work", byName: "Zed" },
      ],
    });
    mount("/");
    fireEvent.click(screen.getByText(/Plan the launch week/));
    expect(getControlRoomState().centerPanel).toEqual({ kind: "agent", roleCode: "[COS]" });
    fireEvent.click(screen.getByText(/Unknown work/));
    expect(getControlRoomState().centerPanel).toEqual({ kind: "agent", roleCode: "[COS]" });
  });

  it("draws again when the last action's words change, not for each new time of the same words", () => {
    h = startStore();
    const lastAction = (at: string) => ({ at, byRoleCode: "[CTO]", byName: "Cy Vance", byTitle: "CTO" });
    seed({ runningNow: [{ taskId: "t9", summary: "Plan", byName: "Mirel", eta: "20m" }], lastAction: lastAction("2026-02-01T09:55:00Z") });
    let commits = 0;
    render(
      <Profiler id="today" onRender={() => commits++}>
        <MemoryRouter>
          <TodayPage />
        </MemoryRouter>
      </Profiler>,
    );
    commits = 0;
    act(() => setState((s) => ({ ...s, today: { ...s.today, lastAction: lastAction("2026-02-01T09:54:58Z") } })));
    expect(commits).toBe(0);
    expect(screen.getByTestId("last-action").textContent).toBe("last action 5m ago by Cy Vance · CTO");
    act(() => setState((s) => ({ ...s, today: { ...s.today, lastAction: lastAction("2026-02-01T09:50:00Z") } })));
    expect(screen.getByTestId("last-action").textContent).toBe("last action 10m ago by Cy Vance · CTO");
  });

  it("shows the choice at once, leaves no second click, and sends it once 600 ms later", async () => {
    h = startStore({
      "decisions/resolve": { ok: true },
      roles: [],
      "channel/post": {},
      decisions: [],
      tasks: [],
      personas: [],
      channel: [],
      "audit/sentences": [],
    });
    seed({ decisions: [decision] });
    vi.useFakeTimers();
    mount();
    const card = screen.getByTestId("decision-card");
    expect(within(card).getByText("Cy Vance needs your approval.")).toBeInTheDocument();
    expect(within(card).getByText("Traffic doubles at launch")).toBeInTheDocument();
    fireEvent.click(within(card).getByRole("button", { name: "Approve" }));
    expect(within(card).getByText("you chose: Approve · audit signed")).toBeInTheDocument();
    expect(within(card).queryByRole("button")).toBeNull();
    await act(() => vi.advanceTimersByTimeAsync(599));
    expect(h.bridge.routeCalls().filter((c) => c.route === "decisions/resolve")).toHaveLength(0);
    await act(() => vi.advanceTimersByTimeAsync(1));
    await act(() => vi.runAllTimersAsync());
    expect(h.bridge.routeCalls().filter((c) => c.route === "decisions/resolve")).toEqual([
      { route: "decisions/resolve", body: { decision_id: "d1", action_id: "a1" } },
    ]);
  });

  it("brings the buttons back with the reason when the daemon refuses the choice", async () => {
    h = startStore({ "decisions/resolve": rejection("Decision already resolved") });
    seed({ decisions: [decision] });
    mount();
    fireEvent.click(screen.getByRole("button", { name: "Hold" }));
    await act(() => new Promise((r) => setTimeout(r, 650)));
    await act(settle);
    const card = screen.getByTestId("decision-card");
    expect(within(card).queryByText(/you chose/)).toBeNull();
    expect(within(card).getByRole("alert").textContent).toBe("decisions/resolve → 0 Decision already resolved");
    expect(within(card).getByRole("button", { name: "Hold" })).toBeEnabled();
  });
});
