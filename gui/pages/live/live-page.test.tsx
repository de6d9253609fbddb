import "@testing-library/jest-dom/vitest";
import { act, cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { Profiler } from "react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { setState } from "../../core/store";
import type { ChannelMessage, LiveAgentStatus, LiveMessage } from "../../core/store/records";
import { startStore, type StoreHarness } from "../../test/store-harness";
import { ChannelPage } from "./channel-page";
import { LivePage } from "./live-page";

let h: StoreHarness;
beforeEach(() => {
  h = startStore();
});
afterEach(() => {
  cleanup();
  h.done();
});

const live: LiveMessage[] = [
  {
    id: "l1",
    type: "conversation",
    fromName: "Ava Chen",
    content: "Morning @Ava and @ava, three pieces are moving",
    at: "2026-02-01T09:00:00Z",
  },
  {
    id: "l2",
    type: "conversation",
    fromName: "Theo",
    content: "<img src=x onerror=alert(1)> Waiting on the layout",
    at: "2026-02-01T09:05:00Z",
  },
  { id: "l3", type: "peer_report", fromName: "Ada", content: "Jonas keeps retrying", at: "2026-02-01T09:07:00Z", toName: "Jonas" },
];
const channel: ChannelMessage[] = [
  {
    id: "c1",
    kind: "escalation",
    fromRoleCode: "[COS]",
    fromName: "Ava Chen",
    text: "Need your call on hosting",
    at: "2026-02-01T09:10:00Z",
    decisionId: "d1",
  },
  {
    id: "c2",
    kind: "ambient",
    fromRoleCode: "[??]",
    fromName: "Unknown",
    text: "I wrote the palette to canon",
    at: "2026-02-01T09:11:00Z",
    filePath: "artifacts/brand.md",
  },
];

function seed(patch: { liveMessages?: LiveMessage[]; channel?: ChannelMessage[] } = {}) {
  setState((s) => ({
    ...s,
    personas: [{ roleCode: "[COS]", name: "Ava Chen", title: "Chief of Staff", harness: "Claude", status: "working" }],
    liveMessages: patch.liveMessages ?? live,
    channel: patch.channel ?? channel,
  }));
}

describe("LivePage", () => {
  it("shows every lane newest first, mentions in bold only on the exact name, daemon text as text", () => {
    seed();
    const { container } = render(<LivePage />);
    const rows = within(screen.getByTestId("live-page-feed")).getAllByRole("listitem");
    expect(rows.map((r) => r.querySelector("[data-lane]")?.getAttribute("data-lane"))).toEqual([
      "coordination",
      "trust",
      "blockers",
      "coordination",
    ]);
    expect(screen.getByTestId("readable-count").textContent).toBe("4 readable updates");
    const morning = rows[3];
    expect(within(morning).getByText("@Ava").tagName).toBe("STRONG");
    expect(within(morning).queryByText("@ava")).toBeNull();
    expect(morning.querySelectorAll("strong")).toHaveLength(1);
    expect(within(rows[1]).getByText("Jonas")).toBeInTheDocument();
    expect(rows[1].textContent).toContain("re: Jonas");
    expect(container.querySelector("img[src='x']")).toBeNull();
    expect(rows[2].textContent).toContain("<img src=x onerror=alert(1)>");
    expect(within(screen.getByRole("region", { name: "Team status" })).getByText("Ready when needed")).toBeInTheDocument();
  });

  it("filters by lane and words an empty lane", () => {
    seed({ liveMessages: [live[0]], channel: [] });
    render(<LivePage />);
    fireEvent.click(screen.getByRole("button", { name: "ULVEK" }));
    expect(screen.getByRole("button", { name: "ULVEK" })).toHaveAttribute("aria-pressed", "true");
    expect(screen.getByText("No ULVEK health alerts surfaced")).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Coordination" }));
    expect(within(screen.getByTestId("live-page-feed")).getAllByRole("listitem")).toHaveLength(1);
  });

  it("stops following when scrolled away and comes back with ↑ Latest", () => {
    seed();
    render(<LivePage />);
    const feed = screen.getByTestId("live-page-feed");
    expect(screen.queryByRole("button", { name: "↑ Latest" })).toBeNull();
    feed.scrollTop = 200;
    fireEvent.scroll(feed);
    fireEvent.click(screen.getByRole("button", { name: "↑ Latest" }));
    expect(feed.scrollTop).toBe(0);
    expect(screen.queryByRole("button", { name: "↑ Latest" })).toBeNull();
    feed.scrollTop = 47;
    fireEvent.scroll(feed);
    expect(screen.queryByRole("button", { name: "↑ Latest" })).toBeNull();
  });

  it("draws again for a team member's new work, not for the idle time it does not show", () => {
    seed();
    const status = (patch: Partial<LiveAgentStatus>): LiveAgentStatus[] => [
      { agentId: "ag_ava", name: "Ava Chen", status: "idle", idleSince: "2026-02-01T09:00:00Z", ...patch },
    ];
    act(() => setState((s) => ({ ...s, liveAgentStatuses: status({}) })));
    let commits = 0;
    render(
      <Profiler id="live" onRender={() => commits++}>
        <LivePage />
      </Profiler>,
    );
    const team = screen.getByRole("region", { name: "Team status" });
    commits = 0;
    act(() => setState((s) => ({ ...s, liveAgentStatuses: status({ idleSince: "2026-02-01T09:00:02Z" }) })));
    expect(commits).toBe(0);
    act(() => setState((s) => ({ ...s, liveAgentStatuses: status({ currentTask: "Draft the launch note" }) })));
    expect(within(team).getByText("Draft the launch note")).toBeInTheDocument();
  });
});

describe("ChannelPage", () => {
  it("starts on decisions, switches filters and says when a filter is empty", () => {
    seed();
    render(<ChannelPage />);
    const list = () => within(screen.getByTestId("channel-list")).getAllByRole("listitem");
    expect(list().map((r) => r.getAttribute("data-kind"))).toEqual(["escalation"]);
    fireEvent.click(screen.getByRole("button", { name: "Memory" }));
    expect(list()).toHaveLength(1);
    expect(list()[0].textContent).toContain("[??]");
    expect(list()[0].textContent).toContain("artifacts/brand.md");
    fireEvent.click(screen.getByRole("button", { name: "Headcount" }));
    expect(screen.getByText("nothing in this filter")).toBeInTheDocument();
  });
});
