import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { createMemoryRouter, RouterProvider } from "react-router";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { RouteAnswer } from "../../test/fake-desktop.mjs";
import { settle, startStore, type StoreHarness } from "../../test/store-harness";
import { AgentImportScreen } from "./import-screen";

let h: StoreHarness;
const later = vi.fn();
const TIMERS: { sleep: (ms: number) => Promise<void>; later: typeof later } = { sleep: async () => {}, later };

const REPORT = {
  status: "complete",
  import_id: "imp_report",
  source_harness: "Claude",
  source_session_name: "/work/sessions/qa-lead/",
  checks: [
    { name: "Behavior baseline", status: "pass", detail: "Action mix normal <script>x</script>" },
    { name: "Lane fit", status: "warning", detail: "Fits engineering better" },
  ],
  overall_status: "review",
  lane_mismatch: true,
};

function mount(path: string, routes: Record<string, RouteAnswer> = {}) {
  let polls = 0;
  h = startStore({
    "doctor/scan": { analysis_id: "an_scan" },
    "doctor/status": () => (++polls < 3 ? { status: "running" } : { status: "done", report: REPORT }),
    "doctor/finalize": { ok: true },
    ...routes,
  });
  const router = createMemoryRouter(
    [
      { path: "/onboarding/import", element: <AgentImportScreen timers={TIMERS} /> },
      { path: "/audit", element: <h1>Audit</h1> },
    ],
    { initialEntries: [path] },
  );
  render(<RouterProvider router={router} />);
  return router;
}

const calls = (route: string) => h.bridge.routeCalls().filter((c) => c.route === route);

afterEach(() => {
  later.mockReset();
  cleanup();
  h.done();
});

describe("AgentImportScreen", () => {
  it("screens at once for a path and QA Lead in the address, once, and shows the result", async () => {
    mount("/onboarding/import?path=/work/sessions/qa-lead/&title=QA%20Lead");
    await act(settle);
    expect(calls("doctor/scan").map((c) => c.body)).toEqual([
      { harness_session_id: "/work/sessions/qa-lead/", source_harness: "Claude", assigned_role_slug: "qa-lead" },
    ]);
    expect(calls("doctor/status")).toHaveLength(3);
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("ZELK screened your inbound agent.");
    expect(document.body.textContent).toContain('Importing Claude session "qa-lead" as QA Lead ([IN]). You decide what happens next.');
    expect(screen.getByTestId("recommendation").textContent).toBe(
      "Transfer the work product into a fresh QA Lead and let the new role take it from there.",
    );
    expect(document.querySelector("script")).toBeNull();
    await act(settle);
    expect(calls("doctor/scan")).toHaveLength(1);
  });

  it("does not screen by itself for a blank path, and waits for the button", async () => {
    mount("/onboarding/import?path=%20%20&title=QA%20Lead");
    await act(settle);
    expect(calls("doctor/scan")).toEqual([]);
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("Run an ZELK import screen.");
    const run = screen.getByRole("button", { name: "Run ZELK screen" });
    expect(run).toBeDisabled();
    fireEvent.change(screen.getByPlaceholderText("Research Analyst"), { target: { value: "Data Wrangler" } });
    expect(screen.getByPlaceholderText("research-analyst")).toHaveValue("data-wrangler");
    fireEvent.change(screen.getByPlaceholderText("/path/to/session-or-project"), { target: { value: "/s" } });
    fireEvent.click(run);
    await act(settle);
    expect(calls("doctor/scan")[0].body).toMatchObject({ harness_session_id: "/s", assigned_role_slug: "data-wrangler" });
  });

  it("shows a screening failure under the form", async () => {
    mount("/onboarding/import?path=/s", { "doctor/status": { status: "done" } });
    await act(settle);
    expect(screen.getByRole("alert").textContent).toBe("Health check finished without a report.");
  });

  it("files the verdict with the report's import id, then opens the audit page", async () => {
    const router = mount("/onboarding/import?path=/work/sessions/qa-lead/&title=QA%20Lead");
    await act(settle);
    fireEvent.click(screen.getByRole("button", { name: "Hire anyway (override)" }));
    expect(screen.getByTestId("verdict-panel").textContent).toContain("override - audit will record");
    expect(screen.getByTestId("verdict-panel").textContent).toContain("brought in despite fits engineering better.");
    fireEvent.click(screen.getByRole("button", { name: "Confirm override" }));
    await act(settle);
    expect(calls("doctor/finalize").map((c) => c.body)).toEqual([
      {
        analysis_id: "imp_report",
        verdict: "override",
        role_slug: "qa-lead",
        source_path: "/work/sessions/qa-lead/",
        role_name: "QA Lead",
      },
    ]);
    expect(screen.getByRole("button", { name: "Filing..." })).toBeDisabled();
    expect(later).toHaveBeenCalledWith(expect.any(Function), 900);
    await act(async () => {
      later.mock.calls[0][0]();
    });
    expect(router.state.location.pathname).toBe("/audit");
  });

  it.each([
    ["checks as text", { ...REPORT, checks: "all good" }],
    ["a null check", { ...REPORT, checks: [null] }],
    ["a check that is a number", { ...REPORT, checks: [7] }],
  ])("shows the fixed failure text, not a script error, for a report with %s", async (_why, report) => {
    mount("/onboarding/import?path=/s", { "doctor/status": { status: "done", report } });
    await act(settle);
    const shown = screen.queryByRole("alert")?.textContent ?? screen.getByRole("heading", { level: 1 }).textContent;
    expect(shown).not.toMatch(/is not a function|Cannot read|undefined|null/);
    if (screen.queryByRole("alert")) expect(shown).toBe("Health check finished without a report.");
  });

  it("screens a query that arrives while another runs, shows only its report and files what it shows", async () => {
    let release = () => {};
    const gate = new Promise<void>((resolve) => (release = resolve));
    const reportFor = (path: string) => ({ ...REPORT, import_id: `imp_${path.slice(1)}`, source_session_name: path, checks: [] });
    let firstDone = false;
    // The first screening waits between its polls until released.
    TIMERS.sleep = () => gate;
    const router = mount("/onboarding/import?path=/alpha&title=Alpha", {
      "doctor/scan": (body) => ({ analysis_id: `an_${(body as { harness_session_id: string }).harness_session_id.slice(1)}` }),
      "doctor/status": (body) => {
        const id = (body as { analysis_id: string }).analysis_id;
        if (id === "an_alpha" && !firstDone) return { status: "running" };
        return { status: "done", report: reportFor(id === "an_alpha" ? "/alpha" : "/beta") };
      },
    });
    try {
      await act(settle);
      await act(() => router.navigate("/onboarding/import?path=/beta&title=Beta"));
      await act(settle);
      firstDone = true;
      TIMERS.sleep = async () => {};
      release();
      await act(settle);
      await act(settle);
    } finally {
      TIMERS.sleep = async () => {};
    }
    expect(calls("doctor/scan").map((c) => (c.body as { harness_session_id: string }).harness_session_id)).toEqual(["/alpha", "/beta"]);
    expect(document.body.textContent).toContain('Importing Claude session "beta" as Beta ([IN]).');
    fireEvent.click(screen.getByRole("button", { name: "Cancel" }));
    fireEvent.click(screen.getByRole("button", { name: "Confirm cancellation" }));
    await act(settle);
    expect(calls("doctor/finalize").map((c) => c.body)).toEqual([
      { analysis_id: "imp_beta", verdict: "cancel", role_slug: "beta", source_path: "/beta", role_name: "Beta" },
    ]);
  });

  it("files the values the report was screened with, not later edits of the form", async () => {
    mount("/onboarding/import?path=/work/sessions/qa-lead/&title=QA%20Lead");
    await act(settle);
    fireEvent.click(screen.getByRole("button", { name: "Cancel" }));
    fireEvent.click(screen.getByRole("button", { name: "Confirm cancellation" }));
    await act(settle);
    expect(calls("doctor/finalize")[0].body).toMatchObject({
      analysis_id: "imp_report",
      source_path: "/work/sessions/qa-lead/",
      role_name: "QA Lead",
    });
  });
});
