import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import sample from "../../e2e/fixtures/sample-team.json";
import { controlRoomActions, hydrateControlRoom } from "../../core/store";
import type { RouteAnswer } from "../../test/fake-desktop.mjs";
import { settle, startStore, type StoreHarness } from "../../test/store-harness";
import type { PanelTable } from "../../core/ui";
import { ControlRoomDashboard } from "./control-room-dashboard";
import { useDashboardPolled, useDashboardValues } from "./dashboard-context";

let h: StoreHarness;
beforeEach(async () => {
  vi.spyOn(console, "warn").mockImplementation(() => {});
  h = startStore(sample as unknown as Record<string, RouteAnswer>);
  await hydrateControlRoom();
});
afterEach(() => {
  cleanup();
  h.done();
});

async function mount(panels?: PanelTable) {
  const view = render(<ControlRoomDashboard panels={panels} />);
  await act(settle);
  return view;
}

describe("ControlRoomDashboard", () => {
  it("shows the sample team: banner, inbox, feed and progress, daemon text as text", async () => {
    const { container } = await mount();
    const banner = screen.getByRole("region", { name: "Action" });
    expect(within(banner).getByText("Cy Vance needs your approval.")).toBeInTheDocument();
    expect(within(banner).getByText("1 waiting")).toBeInTheDocument();
    const inbox = screen.getByRole("region", { name: "Dana's Inbox" });
    expect(within(inbox).getByText("2")).toBeInTheDocument();
    expect(within(inbox).getByText("Launch is on Friday")).toBeInTheDocument();
    const feed = screen.getByTestId("live-feed");
    // With operating communication present, plain live messages give way to it.
    expect(feed.textContent).toContain("I finished shipping the order API.");
    expect(feed.textContent).not.toContain("ready for review");
    expect(feed.textContent).toContain("Need a call on hosting before Friday <script>alert(1)</script>");
    expect(container.querySelector("script, img[src='x'], b")).toBeNull();
    expect(screen.getByTestId("progress-line").textContent).toBe("1 done · 3 left");
    expect(screen.getByTestId("home-panel").textContent).toContain("Harbor Bakery");
  });

  it("runs the drift and usage polls at mount and stops them on unmount", async () => {
    const before = h.bridge.routeCalls().length;
    const { unmount } = await mount();
    const calls = h.bridge
      .routeCalls()
      .slice(before)
      .map((c) => c.route);
    expect(calls.filter((r) => r === "drift/history")).toHaveLength(4);
    expect(calls.filter((r) => r === "receipt/history")).toHaveLength(4);
    expect(calls).toEqual(expect.arrayContaining(["roles", "drift/sweep", "model/usage"]));
    expect(h.bridge.routeCalls().find((c) => c.route === "drift/history")?.body).toEqual({ agent_id: "ag_cos" });
    vi.useFakeTimers();
    try {
      unmount();
      const count = h.bridge.routeCalls().length;
      await vi.advanceTimersByTimeAsync(61_000);
      expect(h.bridge.routeCalls().length).toBe(count);
    } finally {
      vi.useRealTimers();
    }
  });

  it("hides a dismissed banner item but keeps it in the inbox", async () => {
    await mount();
    fireEvent.click(screen.getByRole("button", { name: "Dismiss action banner item" }));
    expect(screen.queryByRole("region", { name: "Action" })).toBeNull();
    const inbox = screen.getByRole("region", { name: "Dana's Inbox" });
    expect(within(inbox).getByText("Move hosting to the larger plan before launch?")).toBeInTheDocument();
  });

  it("sends an attachment alone to the team with the file named", async () => {
    await mount();
    const file = new File(["x"], "plan.pdf", { type: "application/pdf" });
    fireEvent.change(screen.getByTestId("file-picker"), { target: { files: [file] } });
    expect(screen.getByText("1B")).toBeInTheDocument();
    fireEvent.keyDown(screen.getByRole("textbox", { name: "Prompt" }), { key: "Enter" });
    await act(settle);
    const routed = h.bridge.routeCalls().find((c) => c.route === "messages/route");
    expect(routed?.body).toEqual({ target: "team", content: "Please review the attached file.\n\nAttached: plan.pdf" });
    expect(screen.queryByText("plan.pdf")).toBeNull();
  });

  it("routes a comment on an open artifact to its creator, never to the team", async () => {
    await mount();
    act(() => controlRoomActions.setCenterPanel({ kind: "artifact", name: "orders.ts" }));
    expect(document.body.textContent).toContain("Commenting on orders.ts routes to Cy Vance");
    const box = screen.getByRole("textbox", { name: "Prompt" });
    expect(box).toHaveAttribute("placeholder", "Comment on orders.ts...");
    fireEvent.change(box, { target: { value: "Looks good" } });
    fireEvent.click(screen.getByRole("button", { name: "Send" }));
    await act(settle);
    const routes = h.bridge.routeCalls().map((c) => c.route);
    expect(routes).not.toContain("messages/route");
    expect(h.bridge.routeCalls().find((c) => c.route === "channel/post")?.body).toMatchObject({ content: "\u2192 @[CTO]: Looks good" });
  });

  it("opens another centre panel at its top; other changes leave the scroll position alone", async () => {
    await mount();
    const scroller = () => screen.getByTestId("center-panel").querySelector<HTMLElement>('[class*="overflow-y-auto"]')!;
    scroller().scrollTop = 120;
    fireEvent.click(screen.getByRole("button", { name: "Dismiss action banner item" }));
    expect(scroller().scrollTop).toBe(120);
    act(() => controlRoomActions.setCenterPanel({ kind: "artifact", name: "orders.ts" }));
    expect(scroller().scrollTop).toBe(0);
  });

  it("shows nothing in the centre for an agent panel of an unknown role", async () => {
    await mount();
    act(() => controlRoomActions.setCenterPanel({ kind: "agent", roleCode: "[NOPE]" }));
    expect(screen.getByTestId("center-panel")).toBeEmptyDOMElement();
    act(() => controlRoomActions.setCenterPanel({ kind: "tokens" }));
    expect(screen.getByTestId("home-panel")).toBeInTheDocument();
  });

  it("hands a registered panel the computed values, the poll's among them", async () => {
    function Probe() {
      const v = useDashboardValues();
      const polled = useDashboardPolled();
      const cmo = polled.trustProfileByRoleCode.get("[CMO]");
      return (
        <div data-testid="probe">
          {[
            v.taskProgress.percent,
            v.deliverableList.length,
            cmo?.agentId,
            cmo?.peerReportsReceived,
            cmo?.status,
            polled.usageReport ? "usage" : "none",
          ].join(" ")}
        </div>
      );
    }
    await mount({ tokens: Probe });
    act(() => controlRoomActions.setCenterPanel({ kind: "tokens" }));
    expect(screen.getByTestId("probe").textContent).toBe("25 1 ag_cmo 1 critical usage");
  });

  it("keeps the window when a centre panel throws, and opening another panel draws it", async () => {
    const errors = vi.spyOn(console, "error").mockImplementation(() => {});
    function Broken(): never {
      throw new TypeError("x.map is not a function");
    }
    await mount({ tokens: Broken });
    act(() => controlRoomActions.setCenterPanel({ kind: "tokens" }));
    const centre = screen.getByTestId("center-panel");
    expect(within(centre).getByRole("alert").textContent).toContain("This view could not be shown.");
    expect(screen.getByRole("region", { name: "Dana's Inbox" })).toBeInTheDocument();
    expect(screen.getByRole("textbox", { name: "Prompt" })).toBeInTheDocument();
    expect(errors.mock.calls.filter(([first]) => first === "[centre panel tokens] view failed:")).toHaveLength(1);
    act(() => controlRoomActions.setCenterPanel({ kind: "home" }));
    expect(screen.getByTestId("home-panel")).toBeInTheDocument();
  });
});
