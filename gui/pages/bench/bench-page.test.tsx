import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { getControlRoomState, projectsFromSessionList, setState } from "../../core/store";
import type { BenchEntry } from "../../core/store/records";
import { rejection, type RouteAnswer } from "../../test/fake-desktop.mjs";
import { settle, startStore, type StoreHarness } from "../../test/store-harness";
import { BenchPage } from "./bench-page";
import { VALUES_CHANGED_NOTE } from "../../core/planning/open-project";
import { ChatImportPanel } from "./chat-import-panel";

let h: StoreHarness;

const entry = (id: string, sourceType: string, health: number, extra: Partial<BenchEntry> = {}): BenchEntry => ({
  id,
  name: `Name ${id}`,
  roleCode: "[XX]",
  harness: "Claude",
  title: "Reviewer",
  health,
  healthSparkline: [health, health],
  signature: "sig123",
  sourceType,
  sourceLabel: "Label",
  reason: "Because",
  suggestedSkills: ["a", "b", "c", "d", "e"],
  importedAt: "2026-02-01T09:00:00Z",
  visible: true,
  ...extra,
});

const BENCH = [
  entry("s1", "zelk_suggested", 100),
  entry("r1", "needs_review", 75, { visible: false }),
  entry("i1", "imported_work", 69, { name: '<img src=x onerror="alert(1)">', reason: "\u202Eevil\u202C" }),
];

async function mount(routes: Record<string, RouteAnswer> = {}, bench: BenchEntry[] = BENCH) {
  h = startStore({ bench, personas: [], "audit/sentences": [], ...routes });
  const projects = projectsFromSessionList({
    projects: [
      { id: "p1", name: "Harbor", teamSize: 4, topology: "chief_of_staff", sessionPath: "/p/harbor" },
      { id: "p2", name: "Kiln", teamSize: 3, topology: "mesh", sessionPath: "/p/kiln" },
    ],
  });
  setState((s) => ({ ...s, bench, projects, project: projects[0] }));
  render(<BenchPage />);
  await act(settle);
}

const card = (id: string) => document.querySelector(`[data-bench-id='${id}']`) as HTMLElement;
const routes = () => h.bridge.routeCalls().map((c) => c.route);

afterEach(() => {
  cleanup();
  h.done();
});

describe("BenchPage", () => {
  it("groups future roles and imported work, counts the visible ones, tones by health, keeps text as text", async () => {
    await mount();
    expect(screen.getByTestId("bench-badge").textContent).toBe("2 benched");
    const future = screen.getByText("ZELK bench · future roles").parentElement!;
    expect(
      within(future)
        .getAllByRole("listitem")
        .filter((li) => li.dataset.benchId)
        .map((li) => li.dataset.benchId),
    ).toEqual(["s1", "r1"]);
    expect(within(card("s1")).getByRole("button", { name: "Activate role" })).toBeInTheDocument();
    expect(within(card("r1")).getByRole("button", { name: "Add to team" })).toBeInTheDocument();
    expect(within(card("s1")).queryByRole("button", { name: "Add to project" })).toBeNull();
    expect(within(card("r1")).getByTestId("bench-health").parentElement).toHaveClass("text-muted-foreground");
    expect(within(card("i1")).getByTestId("bench-health").parentElement).toHaveClass("text-destructive");
    expect(within(card("i1")).getByRole("list", { name: "Suggested skills" }).children).toHaveLength(4);
    expect(within(card("i1")).getByText('<img src=x onerror="alert(1)">')).toBeInTheDocument();
    expect(document.querySelector("img[src='x']")).toBeNull();
    expect(card("r1").textContent).toContain("Needs review · Label · 1h ago");
  });

  it.each([
    [79.6, "80", "text-muted-foreground"],
    [69.5, "70", "text-destructive"],
    [80, "80", "text-primary"],
  ])("tones health %s by its value, not by the %s it shows", async (health, shown, tone) => {
    await mount({}, [entry("x1", "imported_work", health)]);
    const figure = within(card("x1")).getByTestId("bench-health");
    expect(figure.textContent).toBe(shown);
    expect(figure.parentElement).toHaveClass(tone);
  });

  it("says so when the bench is empty", async () => {
    await mount({}, []);
    expect(screen.getByText("No bench roles yet. ZELK will add future-phase roles here as the project evolves.")).toBeInTheDocument();
  });

  it("activates with the bench id alone and opens the team; a refused assignment shows under the card", async () => {
    await mount({
      "bench/assign": (body) =>
        (body as { bench_id: string }).bench_id === "s1" ? { ok: true } : { ok: false, error: "Bench entry not found: r1" },
    });
    fireEvent.click(within(card("s1")).getByRole("button", { name: "Activate role" }));
    await act(settle);
    expect(h.bridge.routeCalls().find((c) => c.route === "bench/assign")?.body).toEqual({ bench_id: "s1" });
    expect(getControlRoomState().centerPanel).toEqual({ kind: "team" });
    fireEvent.click(within(card("r1")).getByRole("button", { name: "Add to team" }));
    await act(settle);
    expect(within(card("r1")).getByRole("alert").textContent).toBe("Bench entry not found: r1");
  });

  it("adding to another project awaits the assignment, then switches", async () => {
    let finishAssign: (v: unknown) => void = () => {};
    await mount({ "bench/assign": () => new Promise((resolve) => (finishAssign = resolve)), "session/switch": { ok: true } });
    fireEvent.click(within(card("i1")).getByRole("button", { name: "Add to project" }));
    const picker = within(card("i1")).getByRole("list", { name: "Projects" });
    expect(picker.textContent).toContain("current");
    expect(picker.textContent).toContain("3 personas · mesh");
    fireEvent.click(within(picker).getByText("Kiln"));
    await act(settle);
    expect(routes()).toEqual(["bench/assign"]);
    finishAssign({ ok: true });
    await act(settle);
    expect(routes().filter((r) => r === "bench/assign" || r === "session/switch")).toEqual(["bench/assign", "session/switch"]);
    expect(h.reload).toHaveBeenCalled();
  });

  it("a failed assignment to another project stays here and shows the error", async () => {
    await mount({ "bench/assign": rejection("Daemon not running") });
    fireEvent.click(within(card("i1")).getByRole("button", { name: "Add to project" }));
    fireEvent.click(within(card("i1")).getByText("Kiln"));
    await act(settle);
    expect(routes()).not.toContain("session/switch");
    expect(getControlRoomState().project.id).toBe("p1");
    expect(within(card("i1")).getByRole("alert").textContent).toBe("bench/assign → 0 Daemon not running");
  });
});

describe("work import", () => {
  const panel = () => screen.getByTestId("work-import");

  it("a scan that stages nothing shows the no-sessions text and no Done", async () => {
    await mount({ "bench/scan": { staged: [], errors: [] } });
    fireEvent.change(within(panel()).getByLabelText("Session path"), { target: { value: "  /tmp/none  " } });
    fireEvent.click(within(panel()).getByRole("button", { name: /Scan Path/ }));
    await act(settle);
    expect(h.bridge.routeCalls().find((c) => c.route === "bench/scan")?.body).toEqual({ source_path: "/tmp/none" });
    expect(within(panel()).getByText(/No importable sessions were found/)).toBeInTheDocument();
    expect(within(panel()).queryByRole("button", { name: "Done" })).toBeNull();
  });

  it("lists staged sessions five at a time and finishes", async () => {
    const staged = Array.from({ length: 7 }, (_, i) => entry(`st${i}`, "imported_work", 80));
    await mount({ "bench/scan": { staged, errors: [] }, bench: [...BENCH, ...staged] });
    fireEvent.click(within(panel()).getByRole("button", { name: /Auto-Detect/ }));
    await act(settle);
    expect(h.bridge.routeCalls().find((c) => c.route === "bench/scan")?.body).toEqual({});
    expect(within(panel()).getByText("7 sessions staged · showing 5")).toBeInTheDocument();
    fireEvent.click(within(panel()).getByRole("button", { name: "Load more (2 remaining)" }));
    expect(within(panel()).getByText("7 sessions staged · showing 7")).toBeInTheDocument();
    fireEvent.click(within(panel()).getByRole("button", { name: "Done" }));
    expect(within(panel()).getByText("7 sessions imported successfully")).toBeInTheDocument();
  });

  it("saves a provider key; 'Other' and a blank key never reach the credential route", async () => {
    await mount({ "settings/credentials/upsert": { ok: true, maskedKey: "xai-ab...7890" } });
    fireEvent.click(within(panel()).getByRole("button", { name: /Save API Key/ }));
    expect(within(panel()).getByRole("button", { name: "Save Key" })).toBeDisabled();
    fireEvent.click(within(panel()).getByRole("radio", { name: /Other/ }));
    fireEvent.change(within(panel()).getByLabelText("API key"), { target: { value: "abc" } });
    fireEvent.click(within(panel()).getByRole("button", { name: "Save Key" }));
    await act(settle);
    expect(within(panel()).getByRole("alert").textContent).toBe(
      "Custom API endpoints are configured in Settings. This Bench path only saves known provider keys.",
    );
    fireEvent.click(within(panel()).getByRole("radio", { name: /Grok/ }));
    fireEvent.change(within(panel()).getByLabelText("API key"), { target: { value: "   " } });
    fireEvent.click(within(panel()).getByRole("button", { name: "Save Key" }));
    await act(settle);
    expect(within(panel()).getByRole("alert").textContent).toBe("Paste a Grok API key before saving.");
    expect(routes()).not.toContain("settings/credentials/upsert");
    fireEvent.change(within(panel()).getByLabelText("API key"), { target: { value: " xai-1234567890 " } });
    fireEvent.click(within(panel()).getByRole("button", { name: "Save Key" }));
    await act(settle);
    expect(h.bridge.routeCalls().find((c) => c.route === "settings/credentials/upsert")?.body).toEqual({
      framework: "grok",
      envVar: "XAI_API_KEY",
      value: "xai-1234567890",
    });
    expect(within(panel()).getByRole("status").textContent).toBe(
      "Grok key saved locally (xai-ab...7890). Use local app cache or an exported transcript to import past chats.",
    );
  });

  it("shows this machine's desktop folder, and the export file where there is no Linux app", async () => {
    await mount();
    fireEvent.click(within(panel()).getByRole("button", { name: /Save API Key/ }));
    fireEvent.click(within(panel()).getByRole("radio", { name: /Cursor/ }));
    expect(within(panel()).getByText("~/.config/Cursor/")).toBeInTheDocument();
    fireEvent.click(within(panel()).getByRole("radio", { name: /ChatGPT/ }));
    expect(panel().textContent).toContain("ChatGPT has no desktop app on Linux");
    expect(panel().textContent).not.toContain("Library");
  });
});

describe("chat import", () => {
  const chats = (from: number, count: number) =>
    Array.from({ length: count }, (_, i) => ({
      id: `c${from + i}`,
      title: `Chat ${from + i}`,
      provider: "ChatGPT",
      messageCount: 2,
      preview: "p",
      sourceKind: "export_file",
    }));
  const effects = { dispatchWindowEvent: vi.fn(), loadRoot: vi.fn() };

  async function mountChat(routes: Record<string, RouteAnswer>) {
    h = startStore(routes);
    render(<ChatImportPanel effects={effects} />);
    await act(settle);
  }

  it("keeps up to five picked across pages and creates the project from them", async () => {
    await mountChat({
      "chat-import/scan": (body) => {
        const offset = (body as { offset: number }).offset;
        return offset === 0
          ? {
              candidates: chats(0, 5),
              total: 7,
              offset: 0,
              nextOffset: 5,
              scannedPaths: ["~/a", "~/b", "~/c"],
              errors: ["x", "y", "z", "w"],
            }
          : { candidates: chats(5, 2), total: 7, offset: 5, scannedPaths: [], errors: [] };
      },
      "chat-import/create": { sessionPath: "/p/chat" },
      "session/switch": { ok: true },
    });
    fireEvent.click(screen.getByRole("button", { name: "Find Past Chats" }));
    await act(settle);
    expect(h.bridge.routeCalls()[0].body).toEqual({ offset: 0, limit: 5 });
    expect(screen.getByText("7 candidates found · page starts at 1")).toBeInTheDocument();
    expect(screen.getByText("~/a · ~/b")).toBeInTheDocument();
    expect(screen.getByText("Scan notices").parentElement!.querySelectorAll("li")).toHaveLength(3);
    for (const id of [0, 1, 2, 3]) fireEvent.click(screen.getByRole("button", { name: new RegExp(`Chat ${id} `) }));
    fireEvent.click(screen.getByRole("button", { name: "Next 5" }));
    await act(settle);
    expect(h.bridge.routeCalls()[1].body).toEqual({ offset: 5, limit: 5 });
    fireEvent.click(screen.getByRole("button", { name: /Chat 5 / }));
    expect(screen.getByTestId("chat-selected").textContent).toBe("5/5 selected");
    expect(screen.getByRole("button", { name: /Chat 6 / })).toBeDisabled();
    fireEvent.click(screen.getByRole("button", { name: /Chat 5 / }));
    expect(screen.getByRole("button", { name: /Chat 6 / })).toBeEnabled();
    fireEvent.click(screen.getByRole("button", { name: /Chat 6 / }));
    fireEvent.click(screen.getByRole("button", { name: "Create project from selected" }));
    await act(settle);
    const create = h.bridge.routeCalls().find((c) => c.route === "chat-import/create")!.body as {
      candidates: { id: string }[];
      project_name: string;
    };
    expect(create.candidates.map((c) => c.id)).toEqual(["c0", "c1", "c2", "c3", "c6"]);
    expect(create.project_name).toBe("Chat 0");
    expect(h.bridge.routeCalls().at(-1)).toEqual({ route: "session/switch", body: { session_path: "/p/chat" } });
    expect(effects.loadRoot).toHaveBeenCalled();
  });

  it.each([
    ["the same chats", [0], ["chat-import/create", "session/switch", "session/switch"], false],
    ["other chats", [1], ["chat-import/create", "session/switch", "chat-import/create", "session/switch"], true],
  ])("after a failed switch, creating again from %s", async (_why, alsoPick, expected, noted) => {
    let switches = 0;
    await mountChat({
      "chat-import/scan": { candidates: chats(0, 2), total: 2, offset: 0, scannedPaths: [], errors: [] },
      "chat-import/create": { sessionPath: "/p/chat" },
      "session/switch": () => (++switches === 1 ? rejection("Daemon socket did not appear") : { ok: true }),
    });
    fireEvent.click(screen.getByRole("button", { name: "Find Past Chats" }));
    await act(settle);
    fireEvent.click(screen.getByRole("button", { name: /Chat 0 / }));
    fireEvent.click(screen.getByRole("button", { name: "Create project from selected" }));
    await act(settle);
    // Picking the same chat again leaves it picked; another one changes what is sent.
    for (const id of alsoPick) if (id !== 0) fireEvent.click(screen.getByRole("button", { name: new RegExp(`Chat ${id} `) }));
    fireEvent.click(screen.getByRole("button", { name: "Create project from selected" }));
    await act(settle);
    expect(routes().filter((r) => r !== "chat-import/scan")).toEqual(expected);
    expect(screen.queryByRole("status")?.textContent === VALUES_CHANGED_NOTE).toBe(noted);
  });

  it("scans a typed path and says so when nothing is found", async () => {
    await mountChat({ "chat-import/scan": { candidates: [], total: 0, offset: 0, scannedPaths: ["/x"], errors: [] } });
    fireEvent.change(screen.getByLabelText("Chat export path"), { target: { value: " /x " } });
    fireEvent.click(screen.getByRole("button", { name: "Scan Path" }));
    await act(settle);
    expect(h.bridge.routeCalls()[0].body).toEqual({ offset: 0, limit: 5, source_path: "/x" });
    expect(screen.getByText(/No chat sessions were found/)).toBeInTheDocument();
  });
});
