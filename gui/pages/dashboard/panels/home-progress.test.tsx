import { act, fireEvent, screen, within } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import sample from "../../../e2e/fixtures/sample-team.json";
import { controlRoomActions, subscribeLiveUpdates } from "../../../core/store";
import { dashboardTests } from "../../../test/dashboard-host";
import type { RouteAnswer } from "../../../test/fake-desktop.mjs";
import { settle, type StoreHarness } from "../../../test/store-harness";
import { DASHBOARD_PANELS } from "./index";

// The panels load on demand; load their modules once here so no test waits on the first load.
const dashboard = dashboardTests(async () => {
  await import("./progress-panel");
  await import("./agent-panel");
});
let h: StoreHarness;

async function mount(overrides: Record<string, RouteAnswer> = {}) {
  h = await dashboard.mount({ ...(sample as unknown as Record<string, RouteAnswer>), ...overrides }, DASHBOARD_PANELS);
}

async function update(payload: Record<string, unknown>) {
  await act(async () => {
    h.bridge.emit("zelk-update", { type: "update", ...payload });
    await settle();
  });
}

const text = (id: string) => screen.getByTestId(id).textContent;

describe("home and job progress", () => {
  it("agree on the percent and the counts, before and after a task ships", async () => {
    await mount();
    await act(async () => {
      await subscribeLiveUpdates();
    });
    const compare = async (percent: string, line: string) => {
      act(() => controlRoomActions.setCenterPanel({ kind: "home" }));
      expect(text("home-percent")).toBe(percent);
      expect(text("home-progress-line")).toBe(line);
      fireEvent.click(screen.getByRole("button", { name: /Job progress/ }));
      await screen.findByTestId("progress-panel");
      expect(text("progress-percent-line")).toBe(`${percent} complete on Harbor Bakery`);
      expect(text("progress-header-line")).toBe(line);
      const tiles = within(screen.getByTestId("progress-tiles"))
        .getAllByText(/^\d+$/)
        .map((t) => t.textContent);
      const [done, outstanding, waiting] = line.match(/\d+/g)!;
      expect(tiles.slice(0, 3)).toEqual([done, outstanding, waiting]);
    };
    await compare("25%", "1 done · 3 outstanding · 1 waiting · 2 need Dana");
    const tasks = sample.tasks.map((t) => (t.id === "t_plan" ? { ...t, state: "shipped", shippedAt: "2026-02-01T09:55:00Z" } : t));
    await update({ tasks });
    await compare("50%", "2 done · 2 outstanding · 1 waiting · 2 need Dana");
  });

  it("lists every part of job progress and leads back home and to the agents", async () => {
    await mount();
    act(() => controlRoomActions.setCenterPanel({ kind: "progress" }));
    const panel = await screen.findByTestId("progress-panel");
    const outstanding = within(panel).getByRole("region", { name: "Still outstanding" });
    expect(within(outstanding).getAllByRole("button")).toHaveLength(3);
    expect(within(panel).getByRole("region", { name: "Dana action queue" })).toHaveTextContent("Cy Vance · needs review");
    expect(within(panel).getByRole("region", { name: "Dana action queue" })).toHaveTextContent("Mirel Okafor · assumption");
    fireEvent.click(within(panel).getByRole("region", { name: "Done" }).querySelector("button")!);
    expect((await screen.findByTestId("agent-panel")).textContent).toContain("Cy Vance");
    expect(screen.queryByTestId("progress-panel")).toBeNull();
    act(() => controlRoomActions.setCenterPanel({ kind: "progress" }));
    fireEvent.click(await screen.findByRole("button", { name: "Back" }));
    expect(screen.getByTestId("home-panel")).toBeInTheDocument();
  });

  it("shows the first-run block until anything runs or ships", async () => {
    const quiet = { ...sample.today, runningNow: [], shippedToday: [] };
    await mount({ today: quiet, "session/meta": { ...sample["session/meta"], projectDescription: "" } });
    await act(async () => {
      await subscribeLiveUpdates();
    });
    const block = screen.getByRole("region", { name: "Your factory is online" });
    expect(block).toHaveTextContent("Protected by ULVEK · watching 4 agents");
    expect(block).not.toHaveTextContent("Working on");
    expect(within(block).getByText("Wren <b>Ito</b>")).toBeInTheDocument();
    expect(screen.queryByRole("region", { name: "Running now" })).toBeNull();
    await update({ today: { ...quiet, runningNow: sample.today.runningNow } });
    expect(screen.queryByRole("region", { name: "Your factory is online" })).toBeNull();
    expect(screen.getByRole("region", { name: "Running now" })).toHaveTextContent("Mirel Okafor");
  });

  it("marks today's shipped work by its receipt", async () => {
    const shippedToday = [
      { taskId: "a", summary: "One", byName: "Cy", at: "2026-02-01T09:30:00Z", receiptStatus: "verified" },
      { taskId: "b", summary: "Two", byName: "Cy", at: "2026-02-01T09:30:00Z", receiptStatus: "partial" },
      { taskId: "c", summary: "Three", byName: "Cy", at: "2026-02-01T09:30:00Z", receiptStatus: "failed" },
    ];
    await mount({ today: { ...sample.today, shippedToday } });
    const shipped = screen.getByRole("region", { name: "Shipped today" });
    expect(within(shipped).getByLabelText("ULVEK verified")).toBeInTheDocument();
    expect(within(shipped).getByLabelText("Partial, check needed")).toBeInTheDocument();
    expect(within(shipped).getByLabelText("Verification failed")).toBeInTheDocument();
    // "Cy" is the first name of Cy Vance: the line names his title.
    expect(shipped).toHaveTextContent("CyCTO→One");
    expect(shipped).toHaveTextContent("30m ago");
  });
});
