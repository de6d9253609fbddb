import { act, fireEvent, render, screen } from "@testing-library/react";
import { MemoryRouter, Route, Routes } from "react-router";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installMockBridge, rejection, type MockBridge } from "../../test/fake-desktop.mjs";
import { HANDOFF_DELAY_MS } from "./controller";
import { DRAFT_KEY } from "./draft";
import { OnboardingWizard } from "./onboarding-wizard";

let bridge: MockBridge | undefined;
beforeEach(() => {
  vi.spyOn(console, "warn").mockImplementation(() => {});
  vi.useFakeTimers();
});
afterEach(() => {
  vi.useRealTimers();
  bridge?.restore();
  localStorage.clear();
});

/** Moves the wizard's clock on and lets the replies it was waiting for arrive. */
async function elapse(ms: number) {
  await act(() => vi.advanceTimersByTimeAsync(ms));
}

function renderAt(path: string) {
  return render(
    <MemoryRouter initialEntries={[path]}>
      <Routes>
        <Route index element={<p>Control Room</p>} />
        <Route path="onboarding" element={<OnboardingWizard />} />
      </Routes>
    </MemoryRouter>,
  );
}

describe("OnboardingWizard in the desktop", () => {
  it("an onboard failure shows the handoff error screen; Try again launches again", async () => {
    localStorage.setItem(DRAFT_KEY, JSON.stringify({ currentStepIndex: 9, projectName: "Robots", userName: "Bea" }));
    bridge = installMockBridge({ onboard: rejection("Failed to create session directory: denied") });
    renderAt("/onboarding");
    await elapse(HANDOFF_DELAY_MS - 1);
    expect(bridge.calls.filter((c) => c.cmd === "onboard")).toHaveLength(0);
    await elapse(1);
    expect(screen.getByText("Session creation failed.")).toBeInTheDocument();
    expect(screen.getByText("The dashboard is not ready yet.")).toBeInTheDocument();
    expect(localStorage.getItem(DRAFT_KEY)).not.toBeNull();

    bridge.setRoute("onboard", { success: true, sessionPath: "/s/robots" });
    bridge.setRoute("session/switch", { success: true });
    bridge.setRoute("status", { initialized: true });
    fireEvent.click(screen.getByRole("button", { name: "Try again" }));
    await elapse(0);
    expect(screen.getByText("Control Room")).toBeInTheDocument();
    const names = bridge.calls.map((c) => (c.cmd === "api_call" ? String(c.args.route) : c.cmd));
    expect(names.slice(-3)).toEqual(["onboard", "session/switch", "check_status"]);
    expect(bridge.calls.filter((c) => c.cmd === "onboard")).toHaveLength(2);
    expect(localStorage.getItem("zelk:onboarded")).toBe("1");
    expect(localStorage.getItem(DRAFT_KEY)).toBeNull();
  });
});
