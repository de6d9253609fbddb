// The dashboard draws again for a pushed update only when the update brings something new:
// every cycle the update is a fresh reading of the daemon's answers, equal or not.

import { act, cleanup, render, screen, within } from "@testing-library/react";
import { Profiler } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import sample from "../../e2e/fixtures/sample-team.json";
import operating from "../../test/fixtures/operating-input.json";
import { POLL_INTERVAL_MS } from "../../core/api/polls";
import { useDashboardPolled } from "./dashboard-context";
import { controlRoomActions, getControlRoomState, hydrateControlRoom, subscribeLiveUpdates } from "../../core/store";
import type { RouteAnswer } from "../../test/fake-desktop.mjs";
import { settle, startStore, type StoreHarness } from "../../test/store-harness";
import * as computed from "./computed";
import * as taskDisplay from "./panels/task-display";
import * as taskTables from "../../core/tables/tasks";
import * as feeds from "../../core/tables/feeds";
import * as prompt from "./prompt";
import * as receiptMark from "./panels/receipt-mark";
import { ControlRoomDashboard } from "./control-room-dashboard";

// What the native poller sends for the sample team, with a protocol status that fills the
// operating model (feed, wait cards, lanes, narrative).
const UPDATE = {
  type: "update",
  personas: sample.personas,
  tasks: sample.tasks,
  decisions: sample.decisions,
  channel: sample.channel,
  today: sample.today,
  ulvek: sample["ulvek/band"],
  audit: sample["audit/sentences"],
  liveMessages: sample["live/recent"],
  liveAgentStatuses: sample["live/agents_status"],
  sessionMeta: sample["session/meta"],
  bench: sample.bench,
  assumptions: sample["acp/assumptions"],
  skills: sample.skills,
  acpStatus: operating.input.acpStatus,
};

/** A fresh reading of the update, as the page parses it each cycle; `change` edits it first. */
function reading(change: (update: typeof UPDATE) => void = () => {}): Record<string, unknown> {
  const update = structuredClone(UPDATE);
  change(update);
  return update;
}

let h: StoreHarness;
let stop: () => void;
beforeEach(async () => {
  vi.spyOn(console, "warn").mockImplementation(() => {});
  h = startStore(sample as unknown as Record<string, RouteAnswer>);
  await hydrateControlRoom();
  stop = subscribeLiveUpdates();
});
afterEach(() => {
  stop();
  cleanup();
  h.done();
});

async function mountCountingCommits() {
  const commits = { count: 0 };
  render(
    <Profiler id="dashboard" onRender={() => commits.count++}>
      <ControlRoomDashboard />
    </Profiler>,
  );
  await act(settle);
  return commits;
}

async function push(update: Record<string, unknown>) {
  await act(async () => {
    h.bridge.emit("zelk-update", update);
    await settle();
  });
}

describe("the dashboard per pushed update", () => {
  it("draws nothing again, and keeps the state, for updates with the same content", async () => {
    await push(reading());
    const commits = await mountCountingCommits();
    const state = getControlRoomState();
    commits.count = 0;
    for (let i = 0; i < 3; i++) await push(reading());
    expect(getControlRoomState()).toBe(state);
    expect(commits.count).toBe(0);
  });

  it("draws nothing again when only times it does not show move: the team's check-ins, the last action", async () => {
    // Each update a few seconds on, as a live daemon's team checks in.
    const at = (seconds: number) => (u: typeof UPDATE) => {
      const time = new Date(Date.parse("2026-02-01T09:59:00Z") + seconds * 1000).toISOString();
      u.acpStatus.liveness[0].checked_at = time;
      u.acpStatus.liveness[1].last_heartbeat_at = time;
      Object.assign(u.acpStatus.roster[0], { last_heartbeat_at: time });
      u.acpStatus.quorvant.updated_at = time;
      u.today.lastAction.at = time;
    };
    await push(reading(at(0)));
    const commits = await mountCountingCommits();
    const before = getControlRoomState();
    commits.count = 0;
    await push(reading(at(2)));
    await push(reading(at(4)));
    // The store holds the new times; no view of the dashboard shows them.
    expect(getControlRoomState().operating.liveness).not.toBe(before.operating.liveness);
    expect(getControlRoomState().today.lastAction.at).toBe("2026-02-01T09:59:04.000Z");
    expect(commits.count).toBe(0);
  });

  it.each([
    ["a task done", (u: typeof UPDATE) => (u.acpStatus.quorvant.tasks[1].state = "done"), "1 done · 2 left"],
    ["a protocol event fewer", (u: typeof UPDATE) => u.acpStatus.recentEvents.pop(), "0 done · 3 left"],
  ])("draws again for an update with something new (%s), and shows it", async (_why, change, progress) => {
    await push(reading());
    const commits = await mountCountingCommits();
    const before = getControlRoomState();
    commits.count = 0;
    await push(reading(change));
    expect(commits.count).toBeGreaterThan(0);
    expect(getControlRoomState().operating).not.toBe(before.operating);
    expect(screen.getByTestId("progress-line").textContent).toBe(progress);
  });

  it("keeps the feed it built when only the team's check-in times change", async () => {
    await push(reading());
    await mountCountingCommits();
    const before = getControlRoomState();
    const feedBuilds = vi.spyOn(computed, "buildDashboardFeed");
    await push(
      reading((u) => {
        u.acpStatus.liveness[0].checked_at = "2026-02-01T09:52:00Z";
        u.acpStatus.quorvant.updated_at = "2026-02-01T09:47:00Z";
      }),
    );
    expect(getControlRoomState().operating).not.toBe(before.operating);
    expect(getControlRoomState().operating.operatingCommunication).toBe(before.operating.operatingCommunication);
    expect(feedBuilds).not.toHaveBeenCalled();
  });

  it("keeps the feed it built when only an agent's state changes", async () => {
    await push(reading());
    await mountCountingCommits();
    const before = getControlRoomState();
    const feedBuilds = vi.spyOn(computed, "buildDashboardFeed");
    await push(reading((u) => (u.acpStatus.quorvant.agents[1].operating_state = "blocked")));
    expect(getControlRoomState().personas).not.toBe(before.personas);
    expect(feedBuilds).not.toHaveBeenCalled();
    // A sender's harness is what a feed item tells of it: a new one builds the feed again.
    await push(reading((u) => (u.acpStatus.quorvant.agents[1].framework = "gemini")));
    expect(feedBuilds).toHaveBeenCalledTimes(1);
  });

  it("draws the live feed's lines again when a name changes, not when only an agent's state does", async () => {
    await push(reading());
    await mountCountingCommits();
    expect(screen.getByTestId("live-feed").querySelectorAll("li").length).toBeGreaterThan(0);
    const lineDraws = vi.spyOn(prompt, "splitMentions");
    await push(reading((u) => (u.acpStatus.quorvant.agents[1].operating_state = "blocked")));
    expect(lineDraws).not.toHaveBeenCalled();
    await push(reading((u) => (u.acpStatus.quorvant.agents[1].name = "Bonnie")));
    expect(lineDraws).toHaveBeenCalled();
  });

  it("draws a today line again when the team gains its persona, not when only an agent's state changes", async () => {
    // Spied before the lines are first drawn: the line draws the mark the spy stands in for.
    const markDraws = vi.spyOn(receiptMark, "ReceiptMark");
    await push(reading());
    await mountCountingCommits();
    const shipped = screen.getByRole("region", { name: "Shipped today" });
    expect(within(shipped).getByText("Cy Vance")).toBeTruthy();
    const before = getControlRoomState();
    markDraws.mockClear();
    await push(reading((u) => (u.acpStatus.quorvant.agents[1].operating_state = "blocked")));
    expect(getControlRoomState().personas).not.toBe(before.personas);
    expect(markDraws).not.toHaveBeenCalled();
    // The line's name becomes a member's: the line shows the member's title.
    await push(reading((u) => (u.acpStatus.quorvant.agents[1].name = "Cy Vance")));
    expect(markDraws).toHaveBeenCalled();
    expect(within(screen.getByRole("region", { name: "Shipped today" })).getByText("Engineering Lead")).toBeTruthy();
  });

  it("draws no task row, lane card, chief's lines or prompt bar again when only an agent's state changes", async () => {
    await push(reading());
    await mountCountingCommits();
    const rowDraws = vi.spyOn(taskDisplay, "TaskLine");
    const cardDraws = vi.spyOn(taskTables, "pickCardToneClass");
    const barDraws = vi.spyOn(prompt, "placeholderOf");
    const chiefLineDraws = vi.spyOn(feeds, "rewriteFinishedLine");
    await push(reading((u) => (u.acpStatus.quorvant.agents[1].operating_state = "blocked")));
    expect(getControlRoomState().personas[1].status).toBe("blocked");
    expect(rowDraws).not.toHaveBeenCalled();
    expect(cardDraws).not.toHaveBeenCalled();
    expect(barDraws).not.toHaveBeenCalled();
    expect(chiefLineDraws).not.toHaveBeenCalled();
    // A task done draws its own row again, and no other.
    await push(reading((u) => (u.acpStatus.quorvant.tasks[1].state = "done")));
    expect(rowDraws.mock.calls.map(([props]) => props.number)).toEqual([2]);
  });

  it("draws again only the views that read the 30-second figures when a read brings new ones", async () => {
    vi.useFakeTimers({ toFake: ["setInterval", "clearInterval"] });
    try {
      let layoutRenders = 0;
      function Counting() {
        layoutRenders++;
        return null;
      }
      function Figures() {
        const { sweepEntries } = useDashboardPolled();
        return <p data-testid="figures">{sweepEntries.map((e) => e.compositeDriftScore).join(" ")}</p>;
      }
      const panel = () => (
        <>
          <Counting />
          <Figures />
        </>
      );
      render(<ControlRoomDashboard panels={{ tokens: panel }} />);
      act(() => controlRoomActions.setCenterPanel({ kind: "tokens" }));
      await act(settle);
      expect(screen.getByTestId("figures").textContent).toBe("0.42 0.05");
      const before = layoutRenders;
      const sweep = structuredClone(sample["drift/sweep"]);
      sweep[0].compositeDriftScore = 0.5;
      h.bridge.setRoute("drift/sweep", sweep);
      await act(async () => {
        vi.advanceTimersByTime(POLL_INTERVAL_MS);
        await settle();
      });
      expect(screen.getByTestId("figures").textContent).toBe("0.5 0.05");
      expect(layoutRenders).toBe(before);
    } finally {
      vi.useRealTimers();
    }
  });
});
