import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { startStore, type StoreHarness } from "../test/store-harness";
import { getControlRoomState, setState } from "../core/store";
import { Sidebar } from "./sidebar";
import { TopBar } from "./top-bar";
import * as tips from "./top-bar-tips";
import * as sidebarValues from "./sidebar-values";

let h: StoreHarness;
beforeEach(() => {
  h = startStore();
  setState((s) => ({
    ...s,
    personas: [
      { roleCode: "[COS]", name: "Mirel", title: "Chief of Staff", harness: "Claude", health: 96 },
      { roleCode: "[CTO]", name: "Cy", title: "CTO", harness: "Gemini", health: 40, reportsTo: "[COS]" },
    ],
    ulvek: { ...s.ulvek, observedPersonas: 2, signedActionsToday: 9, autoSwapLog: [] },
    project: { ...s.project, id: "p1", name: "Harbor Bakery", teamSize: 2, topology: "mesh" },
    projects: [
      { id: "p1", name: "Harbor Bakery", description: "", createdAt: "", teamSize: 2, topology: "mesh" },
      { id: "p2", name: "Second", description: "", createdAt: "", teamSize: 1, topology: "captain" },
    ],
  }));
});
afterEach(() => {
  cleanup();
  h.done();
});

const inRouter = (ui: React.ReactNode) => render(<MemoryRouter>{ui}</MemoryRouter>);

describe("TopBar", () => {
  it("shows critical only when there is one and auto-swaps only when there were any", () => {
    inRouter(<TopBar />);
    expect(screen.getByTestId("critical-count").textContent).toBe("1");
    expect(screen.queryByText("auto-swapped")).toBeNull();
    act(() => setState((s) => ({ ...s, ulvek: { ...s.ulvek, autoSwapLog: [{ roleCode: "[CTO]" }] } })));
    expect(screen.getByText("auto-swapped")).toBeInTheDocument();
  });

  it("is drawn again when the team's figures change, not when only an agent's state does", () => {
    inRouter(<TopBar />);
    const draws = vi.spyOn(tips, "topBarTip");
    const withMember = (change: Record<string, unknown>) =>
      act(() => setState((s) => ({ ...s, personas: s.personas.map((p, i) => (i === 1 ? { ...p, ...change } : p)) })));
    withMember({ status: "blocked" });
    expect(draws).not.toHaveBeenCalled();
    withMember({ health: 100 });
    expect(draws).toHaveBeenCalled();
    expect(screen.getByTestId("org-health").textContent).toBe("98");
    expect(screen.queryByTestId("critical-count")).toBeNull();
  });

  it("shows one hover card with its bold part, and opens the panel with its focus", () => {
    inRouter(<TopBar />);
    const signed = screen.getByText("signed").closest("div.relative")!;
    fireEvent.mouseEnter(signed);
    const tip = screen.getByRole("tooltip");
    expect(within(tip).getByText("Signed Today")).toBeInTheDocument();
    expect(within(tip).getByText("mathematically signed").tagName).toBe("STRONG");
    fireEvent.mouseLeave(signed);
    expect(screen.queryByRole("tooltip")).toBeNull();
    fireEvent.click(within(signed as HTMLElement).getByRole("button"));
    expect(getControlRoomState().centerPanel).toEqual({ kind: "ulvek", focus: "signed" });
  });
});

describe("Sidebar", () => {
  it("lists projects with a New Project entry, and collapses to icons and the short version", () => {
    const view = (collapsed: boolean) => <Sidebar collapsed={collapsed} onToggleCollapsed={() => {}} onNavigate={() => {}} />;
    const { rerender } = inRouter(view(false));
    expect(screen.getByText("~/zelk/projects/harbor-bakery/")).toBeInTheDocument();
    fireEvent.click(screen.getByText("Harbor Bakery"));
    fireEvent.click(screen.getByText("New Project"));
    expect(getControlRoomState().centerPanel).toEqual({ kind: "new-project" });
    expect(screen.getByText("v0.2.1-b6")).toBeInTheDocument();
    rerender(<MemoryRouter>{view(true)}</MemoryRouter>);
    expect(screen.getByText("v0.2.1")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Harbor Bakery project switcher" })).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Cy, CTO" })).toBeInTheDocument();
  });

  it.each([
    ["open", false, "Harbor Bakery"],
    ["collapsed", true, "Harbor Bakery project switcher"],
  ])("closes the project list on Escape, %s, and focuses the switcher again", (_how, collapsed, trigger) => {
    inRouter(<Sidebar collapsed={collapsed} onToggleCollapsed={() => {}} onNavigate={() => {}} />);
    const button = screen.getByRole("button", { name: new RegExp(`^${trigger}`) });
    fireEvent.click(button);
    fireEvent.keyDown(screen.getByText("New Project"), { key: "Escape" });
    expect(screen.queryByText("New Project")).toBeNull();
    expect(document.activeElement).toBe(button);
  });

  it("draws the project switcher again for a new project name, not for an agent's new state", () => {
    const noop = () => {};
    inRouter(<Sidebar collapsed={false} onToggleCollapsed={noop} onNavigate={noop} />);
    const draws = vi.spyOn(sidebarValues, "projectDisplayPath");
    act(() => setState((s) => ({ ...s, personas: s.personas.map((p, i) => (i === 1 ? { ...p, status: "blocked" } : p)) })));
    expect(draws).not.toHaveBeenCalled();
    act(() => setState((s) => ({ ...s, project: { ...s.project, name: "Harbor Cafe" } })));
    expect(screen.getByText("~/zelk/projects/harbor-cafe/")).toBeInTheDocument();
  });

  it("opens an agent from the team and marks its row", () => {
    inRouter(<Sidebar collapsed={false} onToggleCollapsed={() => {}} onNavigate={() => {}} />);
    fireEvent.click(screen.getByText("Cy"));
    expect(getControlRoomState().centerPanel).toEqual({ kind: "agent", roleCode: "[CTO]" });
    expect(document.querySelector("[data-role-code='[CTO]']")).toHaveClass("bg-secondary");
  });

  it("keeps a name's direction override inside the name", () => {
    act(() => setState((st) => ({ ...st, personas: st.personas.map((p) => (p.roleCode === "[CTO]" ? { ...p, name: "\u202Eevil" } : p)) })));
    inRouter(<Sidebar collapsed={false} onToggleCollapsed={() => {}} onNavigate={() => {}} />);
    const row = document.querySelector("[data-role-code='[CTO]']")!;
    const name = within(row as HTMLElement).getByText("\u202Eevil");
    expect(name.tagName).toBe("BDI");
    // The title and harness after it are isolated too, outside the name.
    expect([...row.querySelectorAll("bdi")].map((b) => b.textContent)).toEqual(["\u202Eevil", "CTO", "Gemini"]);
  });
});
