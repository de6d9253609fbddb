import { cleanup, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { DriftDetectedPanel } from "./drift-detected-panel";

afterEach(cleanup);

describe("DriftDetectedPanel", () => {
  function panel(ctxPct: number | null, pauseAutoSwap = false) {
    return render(
      <DriftDetectedPanel
        agent={{ name: "Jonas", health: 70 }}
        ctxPct={ctxPct}
        profile={{ totalObservations: 1234, signedActions: 30, scopeAdherence: null }}
        settings={{ pauseAutoSwap }}
        observations={[]}
        causes={[]}
        ownerAvatarStyle="pixel-art"
      />,
    );
  }

  it("shows the trend from 92, the figures and the empty forms", () => {
    panel(85);
    expect(screen.getByTestId("health-trend").textContent).toBe("92 → 70 (-22)");
    expect(screen.getByTestId("context-window")).toHaveTextContent("85%");
    expect(screen.getByTestId("context-window")).toHaveClass("text-destructive");
    expect(screen.getByText(`${(1234).toLocaleString()} observations · 30 signed actions`)).toBeInTheDocument();
    expect(screen.getByText("Auto-swap armed")).toBeInTheDocument();
    expect(screen.getByText("pending behavioral signal stream")).toBeInTheDocument();
    expect(screen.getByText("pending signed receipt stream")).toBeInTheDocument();
  });

  it("reads pending without a context figure and asks for manual action when the guard is off", () => {
    panel(null, true);
    expect(screen.getByTestId("context-window")).toHaveTextContent("pending");
    expect(screen.getByTestId("context-window")).toHaveClass("text-muted-foreground");
    expect(screen.getByText("Manual action needed")).toBeInTheDocument();
  });

  it("reads a zero change as a dash (the log panels show 0)", () => {
    const observation = {
      id: "o1",
      at: "2026-02-01T09:00:00Z",
      healthScore: 80,
      delta: 0,
      note: "note 1",
      category: "behavior",
      signature: "0x0",
    };
    render(
      <DriftDetectedPanel
        agent={{ name: "Jonas", health: 70 }}
        ctxPct={null}
        profile={null}
        settings={{ pauseAutoSwap: false }}
        observations={[observation, { ...observation, id: "o2", delta: -1 }]}
        causes={[]}
        ownerAvatarStyle="pixel-art"
      />,
    );
    expect(within(screen.getAllByRole("row")[1]).getAllByRole("cell")[3].textContent).toBe("—");
  });
});
