// The sample team with one daemon answer changed at a time: each view still draws, throws no
// error and shows no daemon text as markup.

import { act, fireEvent, render, screen } from "@testing-library/react";
import { MemoryRouter } from "react-router";
import { describe, expect, it, vi } from "vitest";
import sample from "../e2e/fixtures/sample-team.json";
import { hydrateControlRoom, setState, subscribeLiveUpdates, type CenterPanel } from "../core/store";
import type { RouteAnswer } from "../test/fake-desktop.mjs";
import { settle, type StoreHarness } from "../test/store-harness";
import { captureWindowErrors } from "../test/window-errors";
import { AgentHealthPage } from "../governance/agent-health";
import { ControlRoomDashboard } from "../pages/dashboard/control-room-dashboard";
import { CENTER_PANELS } from "./center-panels";
import { WAIT_MS } from "../test/limits";

type Routes = Record<string, unknown> & typeof sample;
/** The agent health page (a routed page, not a centre panel), with its first agent opened. */
const AGENT_HEALTH = "agent-health";
type Row = [string, (routes: Routes) => void, CenterPanel["kind"] | typeof AGENT_HEALTH, Partial<CenterPanel>?];

const OBJECT = { text: "<b>bold</b>" };
const persona = (routes: Routes, code: string) => routes.personas.find((p) => p.roleCode === code) as Record<string, unknown>;

const CASES: Row[] = [
  [
    "today without counts, running or shipped lists",
    (r) => {
      const { counts: _c, runningNow: _r, shippedToday: _s, ...rest } = r.today;
      (r as Record<string, unknown>).today = rest;
    },
    "home",
  ],
  ["today = {}", (r) => void ((r as Record<string, unknown>).today = {}), "home"],
  ["today = {} on the catch-up page", (r) => void ((r as Record<string, unknown>).today = {}), "catchup"],
  ["a persona without a name", (r) => void delete persona(r, "[CTO]").name, "home"],
  ["a persona without a name in settings", (r) => void delete persona(r, "[CTO]").name, "settings"],
  [
    "a persona without a name in threads",
    (r) => {
      delete persona(r, "[CTO]").name;
      r["steward/conversation/list"] = [{ conversation_id: "cv1", participants: ["Cy"], messages: [{ from: "Cy", content: "hi" }] }];
    },
    "threads",
  ],
  [
    "model/usage with a null bucket",
    (r) => void (r["model/usage"] = { ...r["model/usage"], by_purpose: { runtime_work: null as never } }),
    "tokens",
  ],
  ["a decision whose actions are [null]", (r) => void (r.decisions[0] = { ...r.decisions[0], actions: [null] as never }), "home"],
  [
    "a decision whose actions are text",
    (r) => void (r.decisions[0] = { ...r.decisions[0], actions: "approve" as never }),
    "inbox-item",
    { id: "d_budget" },
  ],
  ["bench answering [null]", (r) => void (r.bench = [null] as never), "bench"],
  [
    "bench suggestedSkills as text",
    (r) => void (r.bench = [{ id: "b1", name: "Pia", sourceType: "zelk_suggested", suggestedSkills: "writing" }] as never),
    "bench",
  ],
  [
    "a live message whose content is a number",
    (r) => void (r["live/recent"][0] = { ...r["live/recent"][0], content: 42 as never }),
    "home",
  ],
  [
    "a live message whose content is a number on the live page",
    (r) => void (r["live/recent"][0] = { ...r["live/recent"][0], content: 42 as never }),
    "live",
  ],
  ["null live items", (r) => void (r["live/recent"] = [null, ...r["live/recent"]] as never), "live"],
  ["null channel items", (r) => void (r.channel = [null, ...r.channel] as never), "channel"],
  ["healthSparkline as text", (r) => void (persona(r, "[CTO]").healthSparkline = "90,80"), "team"],
  [
    "a 200,000-sample sparkline",
    (r) => void (persona(r, "[CTO]").healthSparkline = Array.from({ length: 200_000 }, (_, i) => i % 100)),
    "agent",
    { roleCode: "[CTO]" },
  ],
  ["an object-valued task summary", (r) => void (r.tasks[0] = { ...r.tasks[0], summary: OBJECT as never }), "agent", { roleCode: "[COS]" }],
  [
    "an object-valued proposal",
    (r) => void (r.decisions[0] = { ...r.decisions[0], proposal: OBJECT as never }),
    "inbox-item",
    { id: "d_budget" },
  ],
  [
    "an object-valued peer report reason",
    (r) => void (r["drift/sweep"][0].recentReports = [{ reporterId: "ag_cto", severity: 0.7, reason: OBJECT as never }]),
    AGENT_HEALTH,
  ],
  [
    "object-valued name, title and status",
    (r) => Object.assign(persona(r, "[CTO]"), { name: OBJECT, title: OBJECT, status: OBJECT }),
    "team",
  ],
  ["an object-valued sentence", (r) => void (r["audit/sentences"][0] = { ...r["audit/sentences"][0], sentence: OBJECT as never }), "audit"],
  ["a persona whose harness is a number", (r) => void (persona(r, "[CTO]").harness = 7), "agent", { roleCode: "[CTO]" }],
  [
    "a sweep entry whose agentId is a number, and a null entry",
    (r) => void (r["drift/sweep"] = [null, { ...r["drift/sweep"][0], agentId: 7 }] as never),
    AGENT_HEALTH,
  ],
  [
    "ulvekScore.severity an object",
    (r) => void (r["drift/sweep"][0].ulvekScore = { ...r["drift/sweep"][0].ulvekScore, severity: OBJECT as never }),
    AGENT_HEALTH,
  ],
  [
    "drift/history and receipt/history containing null",
    (r) => {
      r["drift/history"] = [null, ...r["drift/history"]] as never;
      r["receipt/history"] = [null, ...r["receipt/history"]] as never;
    },
    "agent",
    { roleCode: "[CMO]" },
  ],
  ["recentReports as text", (r) => void (r["drift/sweep"][0].recentReports = "one" as never), AGENT_HEALTH],
  ["recentReports [null]", (r) => void (r["drift/sweep"][0].recentReports = [null] as never), "ulvek"],
  ["drift/rate.direction an object", (r) => void (r["drift/rate"] = { direction: OBJECT, slope: 0.1 }), AGENT_HEALTH],
  [
    "participants as text, null in messages",
    (r) => {
      r["steward/conversation/list"] = [
        { conversation_id: "cv1", participants: "Cy, Mirel", messages: [null, { from: "Cy", content: "hi" }] },
      ];
    },
    "threads",
  ],
  ["a null audit entry", (r) => void (r["audit/sentences"] = [null, ...r["audit/sentences"]] as never), "audit"],
  [
    "an assignment without skillId",
    (r) => {
      r.skills = [{ id: "sk1", name: "Writing", harness: "Claude" }] as never;
      r["skills/assigned"] = [{ roleCode: "[CTO]" }, null];
    },
    "skills",
  ],
  ["activeJdHash a number", (r) => void (persona(r, "[CTO]").activeJdHash = 12345), "constitution"],
];

let h: StoreHarness | undefined;
const { errors, startStore } = captureWindowErrors();

describe("odd daemon answers", () => {
  it.each(CASES.map(([why, change, kind, extra]) => ({ why, change, kind, extra })))(
    "$why ($kind)",
    async ({ change, kind, extra }) => {
      const routes = structuredClone(sample) as Routes;
      change(routes);
      h = startStore(routes as unknown as Record<string, RouteAnswer>);
      await hydrateControlRoom();
      if (kind === AGENT_HEALTH) {
        const { container } = render(
          <MemoryRouter>
            <AgentHealthPage />
          </MemoryRouter>,
        );
        await act(settle);
        const card = container.querySelector<HTMLElement>("[data-testid='agent-health'] button");
        if (card) fireEvent.click(card);
        await act(settle);
        expect(errors).toEqual([]);
        expect(screen.getByTestId("agent-health").textContent?.trim().length ?? 0).toBeGreaterThan(20);
        expect(container.querySelector("b")).toBeNull();
        return;
      }
      setState((s) => ({ ...s, centerPanel: { kind, ...extra } }));
      const { container } = render(
        <MemoryRouter>
          <ControlRoomDashboard panels={CENTER_PANELS} />
        </MemoryRouter>,
      );
      // The views are chunks of their own: the first one can take a while to load.
      await vi.waitFor(() => expect(screen.getByTestId("center-panel").textContent).not.toContain("Loading…"), { timeout: WAIT_MS });
      await act(settle);
      expect(errors).toEqual([]);
      expect(screen.getByTestId("control-room-dashboard")).toBeInTheDocument();
      expect(screen.getByTestId("center-panel").textContent?.trim().length ?? 0).toBeGreaterThan(20);
      expect(container.querySelector("b")).toBeNull();
    },
    30_000,
  );
});

describe("repeated ids", () => {
  async function mountWith(routes: Record<string, unknown>, panel: CenterPanel) {
    h = startStore({ ...(structuredClone(sample) as Record<string, unknown>), ...routes } as Record<string, RouteAnswer>);
    await hydrateControlRoom();
    setState((s) => ({ ...s, centerPanel: panel }));
    const view = render(
      <MemoryRouter>
        <ControlRoomDashboard panels={CENTER_PANELS} />
      </MemoryRouter>,
    );
    await vi.waitFor(() => expect(screen.getByTestId("center-panel").textContent).not.toContain("Loading…"), { timeout: WAIT_MS });
    return view;
  }

  it("a live update over tasks that share an id leaves exactly its own rows on home", async () => {
    const task = (id: string, summary: string) => ({ id, summary, state: "in_flight", assignedTo: "[COS]" });
    await mountWith({}, { kind: "home" });
    const running = () => screen.getByRole("region", { name: "Running now" }).querySelectorAll("li");
    const stop = subscribeLiveUpdates();
    await act(settle);
    act(() => h!.bridge.emit("zelk-update", { type: "update", tasks: [task("x", "One"), task("x", "Two"), task("y", "Three")] }));
    await act(settle);
    expect([...running()].map((li) => li.textContent)).toEqual([
      expect.stringContaining("One"),
      expect.stringContaining("Two"),
      expect.stringContaining("Three"),
    ]);
    act(() => h!.bridge.emit("zelk-update", { type: "update", tasks: [task("y", "Three"), task("x", "Two"), task("z", "Four")] }));
    await act(settle);
    expect([...running()].map((li) => li.textContent)).toEqual([
      expect.stringContaining("Three"),
      expect.stringContaining("Two"),
      expect.stringContaining("Four"),
    ]);
    stop();
  }, 30_000);

  it("opens one of two conversations that share an id", async () => {
    const conversation = (outcome: string) => ({
      conversation_id: "cv",
      status: "open",
      outcome,
      messages: [{ from: "Cy", content: outcome }],
    });
    await mountWith({ "steward/conversation/list": [conversation("first"), conversation("second")] }, { kind: "threads" });
    await act(settle);
    const rows = () => screen.getByTestId("thread-list").querySelectorAll("button[aria-expanded]");
    expect(rows()).toHaveLength(2);
    fireEvent.click(rows()[1]);
    await act(settle);
    expect([...rows()].map((b) => b.getAttribute("aria-expanded"))).toEqual(["false", "true"]);
  }, 30_000);
});
