import "@testing-library/jest-dom/vitest";
import { act, fireEvent, render, screen, within } from "@testing-library/react";
import { MemoryRouter, Route, Routes } from "react-router";
import { describe, expect, it, vi } from "vitest";
import { setState } from "../../core/store";
import type { Persona } from "../../core/store/records";
import { LocationProbe } from "../../test/location-probe";
import { settle, type StoreHarness } from "../../test/store-harness";
import { storeTests } from "../../test/store-tests";
import { AgentPageRoute } from "./agent-page-route";

let h: StoreHarness;
const { startStore } = storeTests();

const cto: Persona = {
  roleCode: "[CTO]",
  name: "Cy Vance",
  title: "CTO",
  harness: "ChatGPT",
  status: "working",
  health: 88,
  healthSparkline: Array.from({ length: 20 }, (_, i) => 80 + (i % 5)),
  joinedAt: "2026-02-01T08:00:00Z",
};

function seed(personas: Persona[] = [cto], patch: Record<string, unknown> = {}) {
  setState((s) => ({ ...s, personas, ...patch }));
}

function mount(path: string) {
  return render(
    <MemoryRouter initialEntries={[path]}>
      <Routes>
        <Route path="/team/:roleCode" element={<AgentPageRoute />} />
        <Route path="/team" element={<p>team page</p>} />
      </Routes>
      <LocationProbe />
    </MemoryRouter>,
  );
}

describe("AgentPageRoute", () => {
  it("shows the persona an address names in any form", () => {
    h = startStore();
    seed();
    for (const path of ["/team/cto", "/team/%5Bcto%5D"]) {
      const view = mount(path);
      expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("Cy Vance · CTO");
      expect(screen.getByText("// team / [CTO]")).toBeInTheDocument();
      view.unmount();
    }
  });

  it.each([
    ["an unknown code", "/team/nobody", "No persona found for [NOBODY]. Returning to team…"],
    ["an address that is not percent-encoding", "/team/%E0", "No persona found for [%E0]. Returning to team…"],
  ])("with %s shows the notice, then the Team page after 1.5 s", async (_why, path, notice) => {
    h = startStore();
    seed();
    vi.useFakeTimers();
    mount(path);
    expect(screen.getByRole("status").textContent).toBe(notice);
    await act(() => vi.advanceTimersByTimeAsync(1499));
    expect(screen.getByTestId("where").textContent).not.toBe("/team");
    await act(() => vi.advanceTimersByTimeAsync(1));
    expect(screen.getByTestId("where").textContent).toBe("/team");
    expect(screen.getByText("team page")).toBeInTheDocument();
  });

  it("stays when the persona turns up in time (the store is still loading)", async () => {
    h = startStore();
    vi.useFakeTimers();
    mount("/team/cto");
    await act(() => vi.advanceTimersByTimeAsync(1000));
    act(() => seed());
    await act(() => vi.advanceTimersByTimeAsync(2000));
    expect(screen.getByTestId("where").textContent).toBe("/team/cto");
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("Cy Vance · CTO");
  });
});

describe("AgentPage", () => {
  it("without an active JD shows v? and an empty Job description tab", () => {
    h = startStore();
    seed([{ ...cto, activeJdHash: "0x0" }]);
    mount("/team/cto");
    expect(within(screen.getByTestId("summary-strip")).getByText("v? · 0x0")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("tab", { name: "Job description" }));
    expect(screen.getByRole("tabpanel").textContent).toBe("");
  });

  it("shows a JD of one labelled paragraph as it is written", () => {
    h = startStore();
    seed([cto], {
      jdHistory: { "[CTO]": [{ roleCode: "[CTO]", version: 1, hash: "0xa", body: "Title: CTO\nBuilds it.", isActive: true }] },
    });
    mount("/team/cto");
    fireEvent.click(screen.getByRole("tab", { name: "Job description" }));
    expect(screen.queryByRole("heading", { level: 2, name: "CTO" })).toBeNull();
    expect(screen.getByText(/^Title: CTO/).textContent).toBe("Title: CTO\nBuilds it.");
  });

  it("shows the active JD in sections with its history, and prints the window", () => {
    h = startStore();
    const body = "Title: Chief Technology Officer\n\nRole summary: Owns the stack.\n\nScope: No <script>alert(1)</script> hiring.";
    seed([cto], {
      jdHistory: {
        "[CTO]": [
          { roleCode: "[CTO]", version: 2, hash: "0xbbb", body, changeNote: "Scope narrowed", isActive: true },
          { roleCode: "[CTO]", version: 1, hash: "0xaaa", body: "Title: CTO" },
        ],
      },
    });
    const print = vi.spyOn(window, "print").mockImplementation(() => {});
    const { container } = mount("/team/cto");
    expect(within(screen.getByTestId("summary-strip")).getByText("v2 · 0xbbb")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("tab", { name: "Job description" }));
    expect(screen.getByRole("heading", { level: 2, name: "Chief Technology Officer" })).toBeInTheDocument();
    expect(screen.getByText("Owns the stack.")).toBeInTheDocument();
    expect(container.querySelector("script")).toBeNull();
    const history = screen.getByRole("region", { name: "Version history" });
    expect(
      within(history)
        .getAllByRole("listitem")
        .map((li) => li.textContent),
    ).toEqual(["v20xbbbScope narrowedactive", "v10xaaaprevious"]);
    fireEvent.click(screen.getByRole("button", { name: "Print" }));
    expect(print).toHaveBeenCalledTimes(1);
  });

  it("lists twelve health observations from now and closes them on a press outside", () => {
    h = startStore();
    seed();
    mount("/team/cto");
    fireEvent.click(screen.getByRole("button", { name: "Health observations" }));
    const panel = screen.getByRole("dialog", { name: "Health Observations" });
    expect(within(panel).getByText("20 data points")).toBeInTheDocument();
    const rows = within(panel).getAllByRole("row");
    expect(rows).toHaveLength(12);
    expect(rows[0].textContent).toMatch(/^now84/);
    fireEvent.mouseDown(document.body);
    expect(screen.queryByRole("dialog")).toBeNull();

    // The focus moving on past the cell closes it too; leaving the window, or a press in
    // the panel, does not.
    const trigger = screen.getByRole("button", { name: "Health observations" });
    fireEvent.click(trigger);
    fireEvent.blur(trigger, { relatedTarget: null });
    fireEvent.blur(trigger, { relatedTarget: screen.getByRole("dialog", { name: "Health Observations" }) });
    expect(screen.getByRole("dialog", { name: "Health Observations" })).toBeInTheDocument();
    fireEvent.blur(trigger, { relatedTarget: screen.getByRole("tab", { name: "Overview" }) });
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it('sends no blank message, sends "Status?" once and closes 900 ms later', async () => {
    h = startStore({ "channel/post": { id: "m1", kind: "escalation", text: "→ @[CTO]: Status?" } });
    seed();
    mount("/team/cto");
    fireEvent.click(screen.getByRole("button", { name: "Message Cy Vance" }));
    const field = screen.getByRole("textbox", { name: "Message Cy Vance" });
    expect(field).toHaveFocus();
    expect(field).toHaveAttribute("placeholder", "Message Cy Vance…");
    fireEvent.change(field, { target: { value: "   " } });
    expect(screen.getByRole("button", { name: "Send" })).toBeDisabled();
    fireEvent.keyDown(field, { key: "Enter" });
    vi.useFakeTimers();
    fireEvent.change(field, { target: { value: " Status? " } });
    fireEvent.keyDown(field, { key: "Enter" });
    fireEvent.keyDown(field, { key: "Enter" });
    expect(screen.getByText("Sent")).toBeInTheDocument();
    await act(() => vi.advanceTimersByTimeAsync(899));
    expect(screen.getByRole("textbox", { name: "Message Cy Vance" })).toBeInTheDocument();
    await act(() => vi.advanceTimersByTimeAsync(1));
    expect(screen.queryByRole("textbox")).toBeNull();
    vi.useRealTimers();
    await act(settle);
    const posts = h.bridge.routeCalls().filter((c) => c.route === "channel/post");
    expect(posts.map((c) => (c.body as { content: string }).content)).toEqual(["→ @[CTO]: Status?"]);
  });

  it("Escape closes the field without sending", () => {
    h = startStore();
    seed();
    mount("/team/cto");
    fireEvent.click(screen.getByRole("button", { name: "Message Cy Vance" }));
    const field = screen.getByRole("textbox");
    fireEvent.change(field, { target: { value: "Hello" } });
    fireEvent.keyDown(field, { key: "Escape" });
    expect(screen.queryByRole("textbox")).toBeNull();
    expect(h.bridge.routeCalls()).toEqual([]);
  });

  it("offers only the persona's harness skills and assigns one", async () => {
    h = startStore({
      roles: [{ role_slug: "cto", title: "CTO" }],
      "skills/assign": { ok: true },
      "skills/assigned": [],
      "audit/sentences": [],
    });
    seed([cto], {
      skills: [
        { id: "s1", name: "Generate Image", harness: "ChatGPT", description: "Makes mock-ups" },
        { id: "s2", name: "Summarise", harness: "ChatGPT" },
        { id: "s3", name: "Web Search", harness: "Gemini" },
      ],
      skillAssignments: [{ skillId: "s1", roleCode: "[CTO]" }],
    });
    mount("/team/cto");
    fireEvent.click(screen.getByRole("tab", { name: "Skills" }));
    expect(
      screen.getByText("Cy Vance can invoke 1 skill. Every invocation is signed in the audit log and verified by ZELK."),
    ).toBeInTheDocument();
    const available = screen.getByRole("region", { name: "Available skills" });
    expect(within(available).getByText("Available from ChatGPT · 1")).toBeInTheDocument();
    expect(within(available).getByText("No harness description provided.")).toBeInTheDocument();
    expect(screen.queryByText("Web Search")).toBeNull();
    fireEvent.click(within(available).getByRole("button", { name: "assign" }));
    await act(settle);
    expect(h.bridge.routeCalls().find((c) => c.route === "skills/assign")?.body).toEqual({
      role_slug: "cto",
      name: "Summarise",
      source_harness: "ChatGPT",
    });
  });

  it("words a drifting agent's health watch", () => {
    h = startStore();
    seed([{ ...cto, status: "drifting", health: 58 }]);
    mount("/team/cto");
    fireEvent.click(screen.getByRole("tab", { name: "Health & drift" }));
    expect(screen.getByText("status: drifting · alert at 75 · auto-swap at 70")).toBeInTheDocument();
    expect(screen.getByRole("region", { name: "Health watch" }).textContent).toContain(
      "Cy Vance [CTO] ChatGPT's behavior has drifted. ULVEK is watching closely and will auto-swap if health crosses 70. Memory will be preserved.",
    );
  });
});
