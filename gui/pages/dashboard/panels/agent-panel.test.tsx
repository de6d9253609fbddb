import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import extra from "../../../e2e/fixtures/agent-panel.json";
import sample from "../../../e2e/fixtures/sample-team.json";
import { controlRoomActions, getControlRoomState, hydrateControlRoom, setState } from "../../../core/store";
import type { PanelTable } from "../../../core/ui";
import type { RouteAnswer } from "../../../test/fake-desktop.mjs";
import { settle, startStore, type StoreHarness } from "../../../test/store-harness";
import { ControlRoomDashboard } from "../control-room-dashboard";
import { useDashboardValues } from "../dashboard-context";
import { DASHBOARD_PANELS } from "./index";

let h: StoreHarness;

function ArtifactProbe() {
  const { artifactReturnRole } = useDashboardValues();
  return <div data-testid="artifact-probe">{artifactReturnRole}</div>;
}

const PANELS: PanelTable = { ...DASHBOARD_PANELS, artifact: ArtifactProbe };

async function mount(overrides: Record<string, RouteAnswer> = {}) {
  h = startStore({
    ...(sample as unknown as Record<string, RouteAnswer>),
    ...(extra as unknown as Record<string, RouteAnswer>),
    ...overrides,
  });
  await hydrateControlRoom();
  render(<ControlRoomDashboard panels={PANELS} />);
  await act(settle);
}

async function openAgent(roleCode: string) {
  act(() => controlRoomActions.setCenterPanel({ kind: "agent", roleCode }));
  return screen.findByTestId("agent-panel");
}

const section = (panel: HTMLElement, name: string) => within(panel).getByRole("region", { name });
const toggle = (panel: HTMLElement, name: string) => fireEvent.click(within(section(panel, name)).getAllByRole("button")[0]);

// The panels load on demand; load their modules once here so no test waits on the first load.
beforeAll(async () => {
  await import("./agent-panel");
}, 120_000);

beforeEach(() => {
  vi.spyOn(console, "warn").mockImplementation(() => {});
});
afterEach(() => {
  vi.useRealTimers();
  cleanup();
  h.done();
  vi.restoreAllMocks();
});

describe("the agent panel", () => {
  it("gives the Chief of Staff no Replace and no continuity guard", async () => {
    await mount();
    const panel = await openAgent("[COS]");
    expect(within(panel).queryByRole("button", { name: "Replace" })).toBeNull();
    expect(within(panel).queryByRole("region", { name: "Continuity Guard" })).toBeNull();
    expect(within(panel).getByRole("button", { name: "Rename" })).toBeInTheDocument();
    expect(within(panel).getByTestId("agent-ctx")).toHaveTextContent("38% ctx");
  });

  it("shows a drifting agent's guard open, its drift panel, and replaces it by its agent id", async () => {
    await mount();
    const panel = await openAgent("[CMO]");
    expect(section(panel, "Continuity Guard")).toHaveTextContent("If Mo Reyes can no longer keep the role healthy");
    const drift = section(panel, "Drift Detected");
    expect(drift).toHaveTextContent("92 → 64 (-28)");
    expect(drift).toHaveTextContent("85%");
    expect(within(drift).getByRole("button", { name: "Show all 28 observations" })).toBeInTheDocument();
    expect(within(drift).getAllByRole("list", { name: "Drift causes" })[0].children).toHaveLength(5);
    expect(within(panel).getByTestId("agent-ctx")).toHaveClass("text-destructive");
    fireEvent.click(within(panel).getByRole("button", { name: "Replace" }));
    await act(settle);
    expect(h.bridge.routeCalls().find((c) => c.route === "health/force_swap")?.body).toEqual({ agent_id: "ag_cmo" });
  });

  it("starts the drift panel's lists fresh for another drifting teammate", async () => {
    const personas = sample.personas.map((p) => (p.roleCode === "[CTO]" ? { ...p, health: 60, status: "drifting" } : p));
    const sweep = [extra["drift/sweep"][0], { ...extra["drift/sweep"][0], agentId: "ag_cto" }];
    await mount({ personas, "drift/sweep": sweep });
    let panel = await openAgent("[CMO]");
    fireEvent.click(within(section(panel, "Drift Detected")).getByRole("button", { name: "Show all 28 observations" }));
    fireEvent.click(within(section(panel, "Drift Detected")).getByRole("button", { name: /Action Distribution/ }));
    panel = await openAgent("[CTO]");
    const drift = section(panel, "Drift Detected");
    expect(within(drift).getByRole("button", { name: "Show all 28 observations" })).toBeInTheDocument();
    expect(within(drift).queryByText(/^Metric:/)).toBeNull();
  });

  it("disables Replace for a role without an agent id", async () => {
    const roles = sample.roles.map((r) => (r.role_slug === "writer" ? { ...r, current_agent_id: null } : r));
    await mount({ roles });
    const panel = await openAgent("[WR01]");
    expect(within(panel).getByRole("button", { name: "Replace" })).toBeDisabled();
    expect(within(panel).getByTestId("agent-ctx")).toHaveTextContent("ctx pending");
  });

  it("renames through its own dialog: a blank answer does nothing, anything else goes as typed", async () => {
    const rename = vi.spyOn(controlRoomActions, "renamePersona");
    await mount();
    const panel = await openAgent("[CTO]");
    fireEvent.click(within(panel).getByRole("button", { name: "Rename" }));
    const dialog = screen.getByRole("dialog", { name: "Rename Cy Vance" });
    const field = within(dialog).getByRole("textbox", { name: "New name" });
    expect(field).toHaveValue("Cy Vance");
    fireEvent.change(field, { target: { value: "   " } });
    fireEvent.click(within(dialog).getByRole("button", { name: "Rename" }));
    expect(rename).not.toHaveBeenCalled();
    expect(screen.queryByRole("dialog")).toBeNull();
    fireEvent.click(within(panel).getByRole("button", { name: "Rename" }));
    fireEvent.change(screen.getByRole("textbox", { name: "New name" }), { target: { value: " Ada " } });
    fireEvent.submit(screen.getByRole("textbox", { name: "New name" }));
    expect(rename).toHaveBeenCalledWith("[CTO]", " Ada ");
  });

  it("shows six of seven tasks, and Open work records the way back and opens the artifact", async () => {
    const tasks = Array.from({ length: 7 }, (_, i) => ({
      id: `t${i}`,
      assignedTo: "[CTO]",
      summary: `Task ${i + 1}`,
      state: "in_flight",
      ...(i === 0 ? { inflightPath: "artifacts/api/orders.ts" } : {}),
    }));
    await mount({ tasks });
    const panel = await openAgent("[CTO]");
    const tasksSection = section(panel, "Current Tasks");
    expect(within(tasksSection).getAllByRole("listitem")).toHaveLength(6);
    expect(tasksSection).toHaveTextContent("7 tasks");
    expect(tasksSection).toHaveTextContent("+1 more task");
    expect(within(tasksSection).getAllByText("In progress")).toHaveLength(5);
    fireEvent.click(within(tasksSection).getByRole("button", { name: "Open work" }));
    expect(getControlRoomState().centerPanel).toEqual({ kind: "artifact", name: "orders.ts" });
    expect((await screen.findByTestId("artifact-probe")).textContent).toBe("[CTO]");
  });

  it("falls back to the role profile when the JD is only project context, and says when neither exists", async () => {
    const jd = (body: unknown) => {
      const slug = (body as { role_slug?: string }).role_slug;
      if (slug === "cmo") return { active: { version: 4, hash: "0x1", isActive: true, body: "Project context:\nAn online bakery." } };
      if (slug === "cto")
        return { active: { version: 2, hash: "0x2", isActive: true, body: "Project context:\nBakery.\n\nRole summary: Builds the shop." } };
      return { active: null, versions: [] };
    };
    const roles = [...sample.roles, { role_slug: "research", title: "Researcher", current_agent_id: "ag_res" }];
    const personas = [
      ...sample.personas,
      { roleCode: "[RES]", name: "Ravi", title: "Researcher", harness: "Claude", health: 90, status: "idle" },
    ];
    await mount({ jd, roles, personas });
    let panel = await openAgent("[CTO]");
    toggle(panel, "Job Description");
    expect(section(panel, "Job Description")).toHaveTextContent("active · v2");
    expect(section(panel, "Job Description")).toHaveTextContent("Role summary: Builds the shop.hash 0x2");
    expect(section(panel, "Job Description")).not.toHaveTextContent("Bakery.");
    panel = await openAgent("[WR01]");
    toggle(panel, "Job Description");
    expect(section(panel, "Job Description")).toHaveTextContent("pendingWaiting for Mirel to publish this role's active job description.");
    setState((s) => ({
      ...s,
      jdHistory: {
        ...s.jdHistory,
        "[RES]": [{ roleCode: "[RES]", version: 1, hash: "0x3", isActive: true, body: "Project context:\nOnly this." }],
      },
    }));
    panel = await openAgent("[RES]");
    toggle(panel, "Job Description");
    expect(section(panel, "Job Description")).toHaveTextContent("active · v1");
    expect(section(panel, "Job Description")).toHaveTextContent("Conducts market research");
    expect(within(section(panel, "Job Description")).getByText("Market research")).toBeInTheDocument();
  });

  it("sweeps a drifting agent's deliverables locally and keeps marks and open sections across panels", async () => {
    await mount();
    let panel = await openAgent("[CMO]");
    toggle(panel, "Deliverables");
    const list = within(section(panel, "Deliverables")).getByRole("list", { name: "Deliverable list" });
    const [teaser, banner] = within(list).getAllByRole("listitem");
    expect(teaser).toHaveTextContent("teaser-thread.md");
    expect(teaser).toHaveTextContent("12m ago");
    expect(banner).toHaveTextContent("2h ago");
    vi.useFakeTimers();
    const before = h.bridge.routeCalls().length;
    fireEvent.click(within(teaser).getByRole("button", { name: "ULVEK Sweep" }));
    fireEvent.click(within(banner).getByRole("button", { name: "ULVEK Sweep" }));
    expect(teaser).toHaveTextContent("Scanning");
    act(() => vi.advanceTimersByTime(1799));
    expect(teaser).toHaveTextContent("Scanning");
    act(() => vi.advanceTimersByTime(1));
    expect(teaser).toHaveTextContent("Review");
    expect(banner).toHaveTextContent("Verified");
    expect(h.bridge.routeCalls().length).toBe(before);
    vi.useRealTimers();

    fireEvent.click(within(teaser).getAllByRole("button")[0]);
    expect(teaser).toHaveTextContent("Behavioral flag:");
    expect(teaser).toHaveTextContent("Preview not available yet");
    const reassign = within(section(panel, "Deliverables")).getByRole("button", { name: "Reassign to another agent" });
    expect(reassign).toBeDisabled();
    expect(reassign.parentElement).toHaveAttribute("title", "Reassigning a deliverable to another agent is not available yet.");
    fireEvent.click(within(section(panel, "Deliverables")).getByRole("button", { name: "Send to Mirel for review" }));
    await act(settle);
    expect(h.bridge.routeCalls().find((c) => c.route === "channel/post")?.body).toMatchObject({
      content: "\u2192 @[COS]: Please re-review Mo Reyes's flagged deliverables and route any follow-up work.",
    });

    act(() => controlRoomActions.setCenterPanel({ kind: "home" }));
    panel = await openAgent("[CMO]");
    const again = within(section(panel, "Deliverables")).getAllByRole("listitem");
    expect(again[0]).toHaveTextContent("Review");
    expect(again[0]).toHaveTextContent("Preview not available yet");
    expect(again[1]).not.toHaveTextContent("Preview not available yet");
  });

  it("lists today's receipts with what each failed check means", async () => {
    await mount();
    const panel = await openAgent("[CMO]");
    const receipts = section(panel, "Quality Receipts");
    expect(receipts).toHaveTextContent("2 need review");
    toggle(panel, "Quality Receipts");
    const checks = within(receipts).getAllByRole("list", { name: "Failed checks" });
    expect(checks[0]).toHaveTextContent("heartbeat presence Agent stopped sending status updates");
    expect(checks[0]).toHaveTextContent("brand voice The tone check found three off-brand phrases.");
    expect(receipts).toHaveTextContent("−12 health");
    expect(receipts).toHaveTextContent("−4 health");
  });

  it("toggles the continuity guard through the settings and shows the health summary", async () => {
    const update = vi.spyOn(controlRoomActions, "updateSettings");
    await mount();
    const panel = await openAgent("[CTO]");
    const guard = section(panel, "Continuity Guard");
    expect(guard).toHaveTextContent("Ready");
    fireEvent.click(within(guard).getAllByRole("button")[0]);
    fireEvent.click(within(guard).getByRole("switch", { name: "Continuity guard" }));
    expect(update).toHaveBeenCalledWith({ pauseAutoSwap: true });
    await act(settle);
    expect(section(panel, "Continuity Guard")).toHaveTextContent("Off");
    toggle(panel, "Health & ULVEK");
    const health = section(panel, "Health & ULVEK");
    expect(health).toHaveTextContent("88 health · ULVEK healthy");
    expect(health).toHaveTextContent(`${(84_480).toLocaleString()} / ${(128_000).toLocaleString()} tokens`);
    expect(health).toHaveTextContent("Getting warm, watch closely");
    expect(section(panel, "Recent activity")).toHaveTextContent("Cy Vance shipped the order API.");
  });
});
