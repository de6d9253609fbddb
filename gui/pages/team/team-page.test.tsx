import "@testing-library/jest-dom/vitest";
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { MemoryRouter, Route, Routes } from "react-router";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { getControlRoomState, setState } from "../../core/store";
import type { RouteAnswer } from "../../test/fake-desktop.mjs";
import { settle, startStore, type StoreHarness } from "../../test/store-harness";
import { TeamPage } from "./team-page";

let h: StoreHarness;
beforeEach(() => {
  vi.spyOn(console, "warn").mockImplementation(() => {});
});
afterEach(() => {
  cleanup();
  h.done();
});

const roles = [
  { role_slug: "chief-of-staff-cos", title: "Chief of Staff" },
  { role_slug: "lead-engineer-eng", title: "Lead Engineer" },
];

function seed() {
  setState((s) => ({
    ...s,
    personas: [
      { roleCode: "[COS]", name: "Mirel", title: "Chief of Staff", harness: "Claude", health: 96, status: "working" },
      {
        roleCode: "[ENG]",
        name: "Theo Park",
        title: "Lead Engineer",
        harness: "Claude Code",
        health: 58,
        healthSparkline: [80, 70, 58],
        status: "drifting",
        reportsTo: "[COS]",
        currentTask: { summary: "Build checkout" },
      },
    ],
  }));
}

function mount(routes: Record<string, RouteAnswer> = {}) {
  h = startStore({ roles, ...routes });
  seed();
  return render(
    <MemoryRouter initialEntries={["/team"]}>
      <Routes>
        <Route path="/team" element={<TeamPage />} />
        <Route path="/team/:roleCode" element={<p>full page</p>} />
        <Route path="/" element={<p>dashboard</p>} />
      </Routes>
    </MemoryRouter>,
  );
}

const row = (code: string) => screen.getAllByTestId("team-member-row").find((r) => r.getAttribute("data-role-code") === code)!;

describe("TeamPage", () => {
  it("with no agents reads 0 agents active and shows an empty chart; Add Member is coming soon", () => {
    h = startStore();
    render(
      <MemoryRouter>
        <TeamPage />
      </MemoryRouter>,
    );
    expect(screen.getByTestId("agents-active").textContent).toBe("0 agents active");
    expect(screen.queryAllByTestId("team-member-row")).toHaveLength(0);
    const add = screen.getByRole("button", { name: "Add Member" });
    expect(add).toBeDisabled();
    expect(add).toHaveAttribute("title", "Coming soon");
  });

  it("keeps the Chief of Staff active and shows a drifting specialist as needing attention", () => {
    mount();
    expect(within(row("[COS]")).getByRole("button", { name: "Chief of Staff stays active" })).toBeDisabled();
    expect(within(row("[ENG]")).getByRole("button", { name: "Send to bench" })).toBeEnabled();
    expect(row("[ENG]").textContent).toContain("Drifting — needs attention");
    expect(row("[ENG]").textContent).not.toContain("Build checkout");
    expect(row("[ENG]")).toHaveClass("ml-8");
  });

  it("benches with the Team page's reason without opening the agent", async () => {
    mount({ "bench/deactivate": { ok: true }, personas: [], bench: [], "audit/sentences": [] });
    fireEvent.click(within(row("[ENG]")).getByRole("button", { name: "Send to bench" }));
    await act(settle);
    expect(h.bridge.routeCalls().find((c) => c.route === "bench/deactivate")?.body).toEqual({
      role_slug: "lead-engineer-eng",
      reason: "Benched from the Team page",
    });
    expect(getControlRoomState().centerPanel).toEqual({ kind: "home" });
  });

  it("shows a refused bench under the row and clears it on the next attempt", async () => {
    let answer: RouteAnswer = { ok: false, error: "Theo is mid-handoff" };
    mount({ "bench/deactivate": () => answer, personas: [], bench: [], "audit/sentences": [] });
    const button = () => within(row("[ENG]")).getByRole("button", { name: "Send to bench" });
    fireEvent.click(button());
    await act(settle);
    expect(within(row("[ENG]")).getByRole("alert").textContent).toBe("Theo is mid-handoff");
    answer = new Promise(() => {});
    fireEvent.click(button());
    expect(within(row("[ENG]")).queryByRole("alert")).toBeNull();
    expect(button()).toBeDisabled();
  });

  it("opens the agent panel on the dashboard from a row", () => {
    mount();
    fireEvent.click(within(row("[ENG]")).getByText("Theo Park"));
    expect(getControlRoomState().centerPanel).toEqual({ kind: "agent", roleCode: "[ENG]" });
    expect(screen.getByText("dashboard")).toBeInTheDocument();
  });

  it("links each row to the agent's full page", () => {
    mount();
    fireEvent.click(within(row("[ENG]")).getByRole("link", { name: "Open Theo Park's page" }));
    expect(screen.getByText("full page")).toBeInTheDocument();
  });
});
