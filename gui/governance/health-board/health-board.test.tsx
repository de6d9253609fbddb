import { act, cleanup, fireEvent, screen, within } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import sample from "../../e2e/fixtures/sample-team.json";
import trust from "../../e2e/fixtures/trust.json";
import { controlRoomActions, getControlRoomState } from "../../core/store";
import type { PanelTable, PanelViewProps } from "../../core/ui";
import { mountDashboard } from "../../test/dashboard-host";
import type { RouteAnswer } from "../../test/fake-desktop.mjs";
import type { StoreHarness } from "../../test/store-harness";
import { HEALTH_BOARD_PANELS } from "./panels";

let h: StoreHarness;

function AgentProbe({ panel }: PanelViewProps) {
  return <div data-testid="agent-probe">{panel.roleCode}</div>;
}

async function openBoard(overrides: Record<string, RouteAnswer> = {}): Promise<HTMLElement> {
  const panels: PanelTable = { ...HEALTH_BOARD_PANELS, agent: AgentProbe };
  h = await mountDashboard(
    { ...(sample as unknown as Record<string, RouteAnswer>), ...(trust as unknown as Record<string, RouteAnswer>), ...overrides },
    panels,
  );
  act(() => controlRoomActions.setCenterPanel({ kind: "drift" }));
  return screen.findByTestId("health-board");
}

// The panel loads on demand; load its module once here so no test waits on the first load.
beforeAll(async () => {
  await import("./health-board");
}, 120_000);

beforeEach(() => {
  vi.spyOn(console, "warn").mockImplementation(() => {});
});
afterEach(() => {
  cleanup();
  h.done();
  vi.restoreAllMocks();
});

describe("the team health board", () => {
  it("shows the team worst first with trend, band, context and task, and opens an agent", async () => {
    const board = await openBoard();
    expect(within(board).getByTestId("board-counts")).toHaveTextContent("2 healthy1 watch1 critical4 agents");
    const cards = within(board).getAllByTestId("board-card");
    expect(cards.map((c) => c.textContent?.match(/^(.*?) ·/)?.[1])).toEqual(["Mo Reyes", "Cy Vance", "Wren <b>Ito</b>", "Mirel Okafor"]);
    expect(cards[0]).toHaveTextContent("Health below swap threshold, click for full drift analysis");
    expect(cards[0]).toHaveTextContent("↓ Falling");
    expect(cards[0]).toHaveTextContent("85%");
    expect(cards[2]).toHaveTextContent("2 observations");
    expect(cards[2]).toHaveTextContent("Stable");
    expect(cards[2]).toHaveTextContent("pending");
    expect(cards[2].querySelector("b")).toBeNull();
    expect(cards[3]).toHaveTextContent("Plan the launch week");
    expect(board).toHaveTextContent("Below 70: Auto-swap");
    fireEvent.click(cards[0]);
    expect(await screen.findByTestId("agent-probe")).toHaveTextContent("[CMO]");
    expect(getControlRoomState().centerPanel).toEqual({ kind: "agent", roleCode: "[CMO]" });
  });

  it("stays whole with no personas", async () => {
    const board = await openBoard({ personas: [] });
    expect(within(board).getByTestId("board-org-health")).toHaveTextContent(/^100.*healthy/);
    expect(within(board).getByTestId("board-counts")).toHaveTextContent("0 healthy");
    expect(within(board).getByTestId("board-counts")).toHaveTextContent("0 agents");
    expect(within(board).queryAllByTestId("board-card")).toHaveLength(0);
  });
});
