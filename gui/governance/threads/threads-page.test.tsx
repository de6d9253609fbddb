import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { StrictMode } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { setState } from "../../core/store";
import { rejection, type RouteAnswer } from "../../test/fake-desktop.mjs";
import { settle, startStore, type StoreHarness } from "../../test/store-harness";
import { ThreadsPage } from "./threads-page";

const HELD = {
  message_id: "m3",
  sequence: 3,
  from: "Jonas",
  to: "Mirel",
  content: "<img src=x onerror=alert(1)> retrying",
  timestamp: "2026-02-01T09:20:00Z",
  steward_action: "held",
};
const LIST = [
  {
    conversation_id: "c_loop",
    status: "escalated",
    participants: ["Jonas", "Mirel"],
    intent: "pricing research",
    round_count: 3,
    started_at: "2026-02-01T09:10:00Z",
    loop_detected: true,
    held_messages: ["m3"],
    escalation_target: "owner",
    messages: [],
  },
  {
    conversation_id: "c_open",
    status: "open",
    participants: ["Theo Park", "Priya"],
    intent: "design handoff",
    round_count: 1,
    started_at: "2026-02-01T09:40:00Z",
    loop_detected: false,
    held_messages: [],
    messages: [],
  },
  {
    conversation_id: "c_done",
    status: "closed",
    participants: ["Mirel", "Theo Park"],
    intent: "plan check-in",
    round_count: 2,
    started_at: "2026-02-01T07:00:00Z",
    held_messages: [],
    outcome: "Plan confirmed",
    messages: [
      { message_id: "d1", sequence: 1, from: "Mirel", to: "Theo Park", content: "Checkout first.", timestamp: "2026-02-01T07:00:00Z" },
    ],
  },
];
const FULL = {
  ...LIST[0],
  messages: [
    HELD,
    {
      message_id: "m1",
      sequence: 1,
      from: "Jonas",
      to: "Mirel",
      content: "Retrying the stopped task.",
      timestamp: "2026-02-01T09:10:00Z",
      intent: "share_update",
    },
    {
      message_id: "m2",
      sequence: 2,
      from: "Mirel",
      to: "Jonas",
      content: "Stay in your lane.",
      timestamp: "2026-02-01T09:15:00Z",
      steward_action: "escalated",
    },
  ],
};

let h: StoreHarness;
afterEach(() => {
  cleanup();
  h.done();
});

async function open(routes: Record<string, RouteAnswer>) {
  h = startStore(routes);
  setState((s) => ({
    ...s,
    personas: [
      { roleCode: "[COS]", name: "Mirel Okafor", harness: "Claude" },
      { roleCode: "[ENG]", name: "Theo Park", harness: "Codex" },
    ],
  }));
  const view = render(
    <StrictMode>
      <ThreadsPage />
    </StrictMode>,
  );
  return view;
}

const calls = (route: string) => h.bridge.routeCalls().filter((c) => c.route === route);
const rows = () =>
  within(screen.getByTestId("thread-list"))
    .getAllByRole("listitem")
    .filter((li) => li.parentElement === screen.getByTestId("thread-list"));

describe("ThreadsPage", () => {
  it("loads the list once, newest first, with rounds, loop, held and harness tags", async () => {
    await open({ "steward/conversation/list": LIST });
    expect(screen.getByText("loading conversations...")).toBeInTheDocument();
    await act(settle);
    expect(calls("steward/conversation/list")).toHaveLength(1);
    const [first, second, third] = rows();
    expect(first.textContent).toContain("design handoff · 1 round · 20m ago");
    expect(first.textContent).toContain("Theo ParkCodex↔Priyaopen");
    // A first name alone finds the persona and its harness.
    expect(second.textContent).toContain("Jonas↔MirelClaude");
    expect(second.textContent).toContain("pricing research · 3 rounds · 50m ago · loop detected · 1 held");
    expect(third.textContent).toContain("closed");
  });

  it("expanding fetches the messages once; a loaded one sends nothing; one open at a time", async () => {
    await open({ "steward/conversation/list": LIST, "steward/conversation/get": FULL });
    await act(settle);
    const loop = () => rows()[1];
    fireEvent.click(within(loop()).getByRole("button"));
    await act(settle);
    expect(calls("steward/conversation/get").map((c) => c.body)).toEqual([{ conversation_id: "c_loop" }]);
    const messages = within(loop()).getAllByRole("listitem");
    expect(messages.map((m) => m.textContent?.match(/Retrying the stopped task\.|Stay in your lane\.|retrying/)?.[0])).toEqual([
      "Retrying the stopped task.",
      "Stay in your lane.",
      "retrying",
    ]);
    expect(messages[2].textContent).toContain("held");
    expect(messages[2].textContent).toContain("<img src=x onerror=alert(1)>");
    expect(loop().querySelector("img")).toBeNull();
    expect(within(loop()).getByText("escalated to").nextSibling?.textContent).toBe("owner");
    // Collapse and open again: nothing more is sent.
    fireEvent.click(within(loop()).getAllByRole("button")[0]);
    fireEvent.click(within(loop()).getAllByRole("button")[0]);
    await act(settle);
    // The closed one holds its messages already; opening it closes the other.
    fireEvent.click(within(rows()[2]).getByRole("button"));
    await act(settle);
    expect(calls("steward/conversation/get")).toHaveLength(1);
    expect(within(rows()[2]).getByText("Checkout first.")).toBeInTheDocument();
    expect(within(rows()[2]).getByText("Plan confirmed")).toBeInTheDocument();
    expect(within(loop()).queryByText("Stay in your lane.")).toBeNull();
  });

  it("a failed fetch expands with no messages loaded and is not asked again", async () => {
    await open({ "steward/conversation/list": LIST, "steward/conversation/get": rejection("gone") });
    await act(settle);
    fireEvent.click(within(rows()[0]).getByRole("button"));
    await act(settle);
    expect(within(rows()[0]).getByText("no messages loaded")).toBeInTheDocument();
    fireEvent.click(within(rows()[0]).getByRole("button"));
    fireEvent.click(within(rows()[0]).getByRole("button"));
    await act(settle);
    expect(calls("steward/conversation/get")).toHaveLength(1);
  });

  it("filters: Active shows only open conversations; an empty filter says so", async () => {
    await open({ "steward/conversation/list": LIST.filter((c) => c.status !== "escalated") });
    await act(settle);
    fireEvent.click(screen.getByRole("button", { name: "Active" }));
    expect(rows()).toHaveLength(1);
    expect(rows()[0].textContent).toContain("design handoff");
    fireEvent.click(screen.getByRole("button", { name: "Escalated" }));
    expect(screen.getByText("no conversations in this filter")).toBeInTheDocument();
    expect(calls("steward/conversation/list")).toHaveLength(1);
  });

  it("a failed list shows the empty filter after loading", async () => {
    await open({ "steward/conversation/list": rejection("down") });
    await act(settle);
    expect(screen.queryByText("loading conversations...")).toBeNull();
    expect(screen.getByText("no conversations in this filter")).toBeInTheDocument();
  });
});
