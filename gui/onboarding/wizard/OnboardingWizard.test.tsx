import { fireEvent, render, screen, waitFor } from "@testing-library/react";
import { MemoryRouter, Route, Routes } from "react-router";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { installMockBridge, rejection, type MockBridge } from "../../test/fake-desktop.mjs";
import { DRAFT_KEY } from "./draft";
import { OnboardingWizard } from "./OnboardingWizard";

let bridge: MockBridge | undefined;
beforeEach(() => void vi.spyOn(console, "warn").mockImplementation(() => {}));
afterEach(() => {
  bridge?.restore();
  localStorage.clear();
});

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
    await waitFor(() => expect(screen.getByText("Session creation failed.")).toBeInTheDocument(), { timeout: 5000 });
    expect(screen.getByText("The dashboard is not ready yet.")).toBeInTheDocument();
    expect(localStorage.getItem(DRAFT_KEY)).not.toBeNull();

    bridge.setRoute("onboard", { success: true, sessionPath: "/s/robots" });
    bridge.setRoute("session/switch", { success: true });
    bridge.setRoute("status", { initialized: true });
    fireEvent.click(screen.getByRole("button", { name: "Try again" }));
    await waitFor(() => expect(screen.getByText("Control Room")).toBeInTheDocument());
    const names = bridge.calls.map((c) => (c.cmd === "api_call" ? String(c.args.route) : c.cmd));
    expect(names.slice(-3)).toEqual(["onboard", "session/switch", "check_status"]);
    expect(bridge.calls.filter((c) => c.cmd === "onboard")).toHaveLength(2);
    expect(localStorage.getItem("zelk:onboarded")).toBe("1");
    expect(localStorage.getItem(DRAFT_KEY)).toBeNull();
  }, 10_000);
});
