import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { StrictMode } from "react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import sample from "../../../e2e/fixtures/sample-team.json";
import viewer from "../../../e2e/fixtures/viewer.json";
import { controlRoomActions, getControlRoomState, hydrateControlRoom, setState } from "../../../core/store";
import type { CenterPanel } from "../../../core/store/records";
import type { RouteAnswer } from "../../../test/fake-desktop.mjs";
import { settle, startStore, type StoreHarness } from "../../../test/store-harness";
import { ControlRoomDashboard } from "../control-room-dashboard";
import { ARTIFACT_READ_FAILED } from "./artifact/artifact-load";
import { DASHBOARD_PANELS } from "./index";

let h: StoreHarness;
let warn: ReturnType<typeof vi.spyOn>;
const originalScroll = Element.prototype.scrollIntoView;

async function mount(overrides: Record<string, RouteAnswer> = {}, { strict = false } = {}) {
  h = startStore({
    ...(sample as unknown as Record<string, RouteAnswer>),
    ...(viewer as unknown as Record<string, RouteAnswer>),
    ...overrides,
  });
  await hydrateControlRoom();
  const dashboard = <ControlRoomDashboard panels={DASHBOARD_PANELS} />;
  render(strict ? <StrictMode>{dashboard}</StrictMode> : dashboard);
  await act(settle);
}

async function open(panel: CenterPanel, testId: string) {
  act(() => controlRoomActions.setCenterPanel(panel));
  const view = await screen.findByTestId(testId);
  await act(settle);
  return view;
}

const artifactReads = () => h.bridge.routeCalls().filter((c) => c.route === "artifacts/get");
const posted = () =>
  h.bridge
    .routeCalls()
    .filter((c) => c.route === "channel/post")
    .map((c) => (c.body as { content: string }).content);

beforeAll(async () => {
  await Promise.all([
    import("./artifact-panel"),
    import("./vault-panel"),
    import("./inbox-item-panel"),
    import("./integrations-panel"),
    import("./remote-panel"),
    import("./memory-panel"),
    import("./orgchart-panel"),
    import("./tokens-panel"),
    import("./help-panel"),
  ]);
}, 120_000);

beforeEach(() => {
  warn = vi.spyOn(console, "warn").mockImplementation(() => {});
});
afterEach(() => {
  vi.useRealTimers();
  cleanup();
  h.done();
  Element.prototype.scrollIntoView = originalScroll;
  vi.restoreAllMocks();
});

describe("the vault and the deliverable viewer", () => {
  it("opens a deliverable from the vault, reads it once, renders it and goes back to the vault", async () => {
    await mount();
    const vault = await open({ kind: "vault" }, "vault-panel");
    expect(within(vault).getByTestId("vault-summary")).toHaveTextContent(/^4 deliverables · last updated \d+[smhd] ago$/);
    const rows = within(vault).getAllByRole("button");
    expect(rows[0]).toHaveTextContent("launch-brief.md");
    expect(rows[0]).toHaveTextContent("Approved");
    fireEvent.click(within(vault).getByRole("button", { name: /competitor-prices\.md/ }));
    let panel = await screen.findByTestId("artifact-panel");
    await act(settle);
    expect(artifactReads().map((c) => c.body)).toEqual([{ path: "artifacts/research/competitor-prices.md" }]);
    const doc = within(panel).getByTestId("markdown-view");
    expect(within(doc).getByRole("heading", { level: 1 })).toHaveTextContent("Launch brief");
    expect(doc.querySelector("script, img")).toBeNull();
    expect(doc).toHaveTextContent("<script>alert('x')</script>");
    expect(within(panel).getByText(/^Created by/)).toHaveTextContent("Created by Wren <b>Ito</b> ·");

    fireEvent.click(within(panel).getByRole("button", { name: "← Back to Vault" }));
    await screen.findByTestId("vault-panel");
    fireEvent.click(within(screen.getByTestId("vault-panel")).getByRole("button", { name: /competitor-prices\.md/ }));
    panel = await screen.findByTestId("artifact-panel");
    await act(settle);
    expect(within(panel).getByTestId("markdown-view")).toBeInTheDocument();
    expect(artifactReads()).toHaveLength(1);
  });

  it("sends each request to the Chief of Staff or to the creator", async () => {
    await mount();
    const panel = await open({ kind: "artifact", name: "competitor-prices.md" }, "artifact-panel");
    fireEvent.click(within(panel).getByRole("button", { name: "Push to Google Docs" }));
    fireEvent.click(within(panel).getByRole("button", { name: "Push to Notion" }));
    fireEvent.click(within(panel).getByRole("button", { name: "Download" }));
    fireEvent.click(within(panel).getByRole("button", { name: "Continue Working" }));
    fireEvent.click(within(panel).getByRole("button", { name: "Request Changes" }));
    const field = within(panel).getByPlaceholderText("Message Wren <b>Ito</b> about this deliverable...");
    fireEvent.change(field, { target: { value: "  Add a source for each price.  " } });
    fireEvent.submit(field);
    await act(settle);
    expect(field).toHaveValue("");
    expect(posted()).toEqual([
      '\u2192 @[COS]: Please prepare "Push to Google Docs" for competitor-prices.md.',
      '\u2192 @[COS]: Please prepare "Push to Notion" for competitor-prices.md.',
      "\u2192 @[COS]: Please prepare a downloadable version of competitor-prices.md.",
      "\u2192 @[WR01]: Please keep working on competitor-prices.md.",
      "\u2192 @[WR01]: Please revise competitor-prices.md. I will add details in the chat.",
      "\u2192 @[WR01]: Add a source for each price.",
    ]);
    expect(within(panel).getByText(/^Wren <b>Ito<\/b> finished this/)).toBeInTheDocument();
  });

  it("gives an unknown name the document's actions, no creator line and the loading line, and reads nothing", async () => {
    await mount();
    const panel = await open({ kind: "artifact", name: "gone.md" }, "artifact-panel");
    expect(within(panel).queryByText(/^Created by/)).toBeNull();
    expect(within(panel).getByText("Loading this deliverable from the local project workspace.")).toBeInTheDocument();
    expect(within(panel).getByRole("button", { name: "Push to Google Docs" })).toBeInTheDocument();
    expect(within(panel).getByText("The team finished this and it's been approved. Where do you want it?")).toBeInTheDocument();
    fireEvent.click(within(panel).getByRole("button", { name: "Continue Working" }));
    await act(settle);
    expect(posted()).toEqual(["\u2192 @[COS]: Please keep working on gone.md."]);
    expect(artifactReads()).toEqual([]);
  });

  it.each([
    ["a failed read", { reject: "Artifact not found" }],
    ["a reply without text", { content: null }],
    ["an empty file", { content: "" }],
  ])("keeps the loading line after %s and reads again next time", async (_name, answer) => {
    await mount({ "artifacts/get": answer as RouteAnswer });
    await open({ kind: "artifact", name: "launch-brief.md" }, "artifact-panel");
    expect(screen.getByText("Loading this deliverable from the local project workspace.")).toBeInTheDocument();
    if ("reject" in answer) expect(warn).toHaveBeenCalledWith(ARTIFACT_READ_FAILED, expect.anything());
    await open({ kind: "vault" }, "vault-panel");
    await open({ kind: "artifact", name: "launch-brief.md" }, "artifact-panel");
    // An empty text is kept (and shows the loading line); the others are read again.
    expect(artifactReads()).toHaveLength("content" in answer && answer.content === "" ? 1 : 2);
  });

  it("drops a reply that arrives after the viewer moved on", async () => {
    let reply: (value: unknown) => void = () => {};
    await mount({ "artifacts/get": () => new Promise((resolve) => (reply = resolve)) });
    await open({ kind: "artifact", name: "launch-brief.md" }, "artifact-panel");
    await open({ kind: "artifact", name: "launch.md" }, "artifact-panel");
    const first = reply;
    await act(async () => first({ content: "# Late" }));
    await act(settle);
    await open({ kind: "artifact", name: "launch-brief.md" }, "artifact-panel");
    expect(screen.queryByText("Late")).toBeNull();
    expect(artifactReads().map((c) => (c.body as { path: string }).path)).toEqual([
      "artifacts/launch-brief.md",
      "artifacts/newsletter/launch.md",
      "artifacts/launch-brief.md",
    ]);
  });

  it("goes back to the agent whose Open work opened it, once", async () => {
    await mount();
    const agent = await open({ kind: "agent", roleCode: "[WR01]" }, "agent-panel");
    fireEvent.click(within(agent).getAllByRole("button", { name: "Open work" })[0]);
    const panel = await screen.findByTestId("artifact-panel");
    expect(panel).toHaveTextContent("Created by Wren <b>Ito</b>");
    fireEvent.click(within(panel).getByRole("button", { name: "← Back to Wren <b>Ito</b>" }));
    expect(getControlRoomState().centerPanel).toEqual({ kind: "agent", roleCode: "[WR01]" });
    // The return role is used once: opened again from elsewhere, it goes back to the vault.
    await open({ kind: "artifact", name: "launch-brief.md" }, "artifact-panel");
    expect(screen.getByRole("button", { name: "← Back to Vault" })).toBeInTheDocument();
    // Nor does it outlive a visit left through the navigation.
    fireEvent.click(
      within(await open({ kind: "agent", roleCode: "[WR01]" }, "agent-panel")).getAllByRole("button", { name: "Open work" })[0],
    );
    await screen.findByRole("button", { name: "← Back to Wren <b>Ito</b>" });
    await open({ kind: "home" }, "home-panel");
    await open({ kind: "artifact", name: "launch-brief.md" }, "artifact-panel");
    expect(screen.getByRole("button", { name: "← Back to Vault" })).toBeInTheDocument();
  });
});

describe("the viewer in the development build", () => {
  // The development build mounts, unmounts and mounts each view again at once.
  it("still goes back to the agent whose Open work opened it", async () => {
    await mount({}, { strict: true });
    const agent = await open({ kind: "agent", roleCode: "[WR01]" }, "agent-panel");
    fireEvent.click(within(agent).getAllByRole("button", { name: "Open work" })[0]);
    const panel = await screen.findByTestId("artifact-panel");
    await act(settle);
    fireEvent.click(within(panel).getByRole("button", { name: "← Back to Wren <b>Ito</b>" }));
    expect(getControlRoomState().centerPanel).toEqual({ kind: "agent", roleCode: "[WR01]" });
    await open({ kind: "artifact", name: "launch-brief.md" }, "artifact-panel");
    expect(screen.getByRole("button", { name: "← Back to Vault" })).toBeInTheDocument();
  });
});

describe("the inbox item", () => {
  it("shows an unknown sender's raw code and Team, the drift badge and the context, and answers", async () => {
    await mount();
    const panel = await open({ kind: "inbox-item", id: "d_drift" }, "inbox-item-panel");
    expect(within(panel).getByRole("heading", { level: 2 })).toHaveTextContent("Action");
    expect(panel).toHaveTextContent("[GHOST]");
    expect(panel).toHaveTextContent(/Team · \d+[smhd] ago/);
    expect(within(panel).getByText("drift")).toBeInTheDocument();
    expect(panel).toHaveTextContent("two scope checks failed this morning");
    const buttons = ["Pause Mo", "Let Mirel decide", "Keep going"].map((name) => within(panel).getByRole("button", { name }));
    expect(buttons.map((b) => b.className.includes("bg-primary"))).toEqual([true, true, false]);
    fireEvent.click(buttons[1]);
    await act(settle);
    expect(getControlRoomState().centerPanel).toEqual({ kind: "home" });
    expect(h.bridge.routeCalls().some((c) => JSON.stringify(c.body ?? "").includes("a_delegate"))).toBe(true);
  });

  it("says a decision resolved meanwhile is no longer waiting", async () => {
    await mount();
    const panel = await open({ kind: "inbox-item", id: "d_resolved" }, "inbox-item-panel");
    expect(within(panel).getByRole("heading", { level: 2 })).toHaveTextContent("Inbox");
    expect(panel).toHaveTextContent("No longer waiting");
    fireEvent.click(within(panel).getByRole("button", { name: "← Back" }));
    expect(getControlRoomState().centerPanel).toEqual({ kind: "home" });
  });
});

describe("the catalogues", () => {
  it("sends the remote panel's Slack card to the messaging group with Slack highlighted, scrolled after 100 ms", async () => {
    await mount();
    // Both panels drawn once, so the second drawing is not waiting on its module.
    await open({ kind: "integrations" }, "integrations-panel");
    const remote = await open({ kind: "remote" }, "remote-panel");
    expect(within(remote).queryAllByRole("button", { name: "Connect" })).toHaveLength(3);
    const scroll = vi.fn();
    Element.prototype.scrollIntoView = scroll;
    vi.useFakeTimers({ toFake: ["setTimeout", "clearTimeout"] });
    act(() => fireEvent.click(within(within(remote).getByRole("region", { name: "Slack" })).getByRole("button", { name: "Connect" })));
    expect(getControlRoomState().centerPanel).toEqual({ kind: "integrations", scrollTo: "Slack" });
    const panel = screen.getByTestId("integrations-panel");
    const group = within(panel).getByRole("region", { name: "Manage Your Team From Anywhere" });
    expect(group).toHaveAttribute("data-highlighted", "true");
    expect(group.querySelectorAll("[data-highlighted]")).toHaveLength(1);
    expect(group.querySelector("[data-highlighted]")).toHaveTextContent(/^Slack/);
    act(() => vi.advanceTimersByTime(99));
    expect(scroll).not.toHaveBeenCalled();
    act(() => vi.advanceTimersByTime(1));
    expect(scroll).toHaveBeenCalledWith({ behavior: "smooth", block: "start" });
    expect(scroll.mock.contexts[0]).toBe(group);
    vi.useRealTimers();
    expect(document.getElementById("int-book-&-schedule")).not.toBeNull();
    expect(
      within(panel)
        .getAllByRole("button", { name: "Connect (coming soon)" })
        .every((b) => (b as HTMLButtonElement).disabled),
    ).toBe(true);
  });

  it("leaves the integrations unscrolled and unhighlighted for a target that matches nothing", async () => {
    await mount();
    const scroll = vi.fn();
    Element.prototype.scrollIntoView = scroll;
    const panel = await open({ kind: "integrations", scrollTo: "Fax" }, "integrations-panel");
    await act(() => new Promise((r) => setTimeout(r, 150)));
    expect(panel.querySelector("[data-highlighted]")).toBeNull();
    expect(scroll).not.toHaveBeenCalled();
  });
});

describe("the reading panels", () => {
  it("groups memory by agent, marks inherited entries and opens the writer's panel", async () => {
    await mount();
    act(() =>
      setState((s) => ({
        ...s,
        memory: [
          {
            id: "m1",
            roleCode: "[CTO]",
            kind: "canon",
            title: "Hosting plan",
            excerpt: "Larger plan on Friday.",
            writtenAt: "2026-02-01T09:10:00Z",
            inherited: false,
            signature: "0x9f",
          },
          { id: "m2", roleCode: "[GONE]", kind: "handoff", title: "Old notes", inherited: true, signature: "0x7a" },
          { id: "m3", roleCode: "[CTO]", kind: "journal", title: "Rate limits", inherited: false, signature: "0x11" },
        ],
      })),
    );
    const panel = await open({ kind: "memory" }, "memory-panel");
    expect(panel).toHaveTextContent("3 entries across 2 agents");
    const groups = within(panel).getAllByRole("region");
    expect(groups.map((g) => g.getAttribute("aria-label"))).toEqual(["Cy Vance", "[GONE]"]);
    expect(groups[0]).toHaveTextContent("2 entries");
    expect(groups[1]).toHaveTextContent("handoff · inherited · sig 0x7a");
    expect(groups[1].querySelector(".bg-orange-400")).not.toBeNull();
    expect(within(groups[1]).getAllByRole("button")[0]).toBeDisabled();
    fireEvent.click(within(groups[0]).getAllByRole("button")[0]);
    expect(getControlRoomState().centerPanel).toEqual({ kind: "agent", roleCode: "[CTO]" });

    act(() => setState((s) => ({ ...s, memory: [] })));
    const empty = await open({ kind: "memory" }, "memory-panel");
    expect(empty).toHaveTextContent("0 entries across 0 agents");
    expect(empty).toHaveTextContent("No memories yetYour agents will start building memory as they work.");
  });

  it("draws the org chart two levels deep under the owner and prints it", async () => {
    await mount();
    const print = vi.fn();
    vi.stubGlobal("print", print);
    const panel = await open({ kind: "orgchart" }, "orgchart-panel");
    expect(within(panel).getByLabelText("Owner")).toHaveTextContent("DanaCEO");
    const columns = within(panel).getAllByRole("region");
    expect(columns.map((c) => c.getAttribute("aria-label"))).toEqual(["Mirel Okafor"]);
    expect(columns[0]).toHaveTextContent("Cy Vance");
    expect(panel).not.toHaveTextContent("Ada Brook");
    fireEvent.click(within(panel).getByRole("button", { name: "Print" }));
    expect(print).toHaveBeenCalledTimes(1);
    fireEvent.click(within(panel).getByRole("button", { name: /Mo Reyes/ }));
    expect(getControlRoomState().centerPanel).toEqual({ kind: "agent", roleCode: "[CMO]" });
    vi.unstubAllGlobals();
  });

  it("reads the token ledger from the dashboard's usage poll", async () => {
    await mount();
    const panel = await open({ kind: "tokens" }, "tokens-panel");
    expect(within(panel).getByTestId("usage-header")).toHaveTextContent(/ZELK overhead: 25\.00%Total tokens: 48.600Harnesses: 3Calls: 14/);
    expect(within(panel).getAllByTestId("usage-receipt")).toHaveLength(12);
    expect(within(panel).getByRole("region", { name: "Model choices" })).toHaveTextContent("2 recorded");
    expect(within(panel).getByRole("region", { name: "Purpose ledger" })).toHaveTextContent(/Team work8 calls · 36.450 tokens75\.0%/);
  });

  it("lists the twenty help entries with the owner's name", async () => {
    await mount();
    const panel = await open({ kind: "help" }, "help-panel");
    expect(panel.querySelectorAll("dt")).toHaveLength(20);
    expect(panel).toHaveTextContent("Dana at top, managers below");
  });
});
