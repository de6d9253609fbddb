import { act, fireEvent, screen, within } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { controlRoomActions, getControlRoomState } from "../../core/store";
import { dashboardTests } from "../../test/dashboard-host";
import type { RouteAnswer } from "../../test/fake-desktop.mjs";
import { trustedTeamRoutes, withAgentProbe } from "../../test/governance-views";
import { HEALTH_BOARD_PANELS } from "./panels";

const dashboard = dashboardTests(() => import("./health-board"));

async function openBoard(overrides: Record<string, RouteAnswer> = {}): Promise<HTMLElement> {
  await dashboard.mount(trustedTeamRoutes(overrides), withAgentProbe(HEALTH_BOARD_PANELS));
  act(() => controlRoomActions.setCenterPanel({ kind: "drift" }));
  return screen.findByTestId("health-board");
}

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
