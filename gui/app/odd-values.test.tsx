// The whole window on daemon values of another type, range or size than declared, one row
// each: the sample team with some answers changed (and updates pushed after it loaded), the
// window opened at one screen. No part of the window fails, nothing is logged as an error,
// no screen prints "undefined", "[object Object]", "NaN" or "Infinity", and each row's own
// check holds.

import { act, render, screen, within } from "@testing-library/react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import sample from "../e2e/fixtures/sample-team.json";
import { setState, type CenterPanel } from "../core/store";
import { ONBOARDED_KEY } from "../core/store/storage-keys";
import { VIEW_FAILED_TEXT } from "../core/ui";
import type { RouteAnswer } from "../test/fake-desktop.mjs";
import { TEST_MS, WAIT_MS } from "../test/limits";
import { numberedDecision, numberedLiveMessage } from "../test/numbered-items";
import { settle, type StoreHarness } from "../test/store-harness";
import { captureWindowErrors } from "../test/window-errors";
import { App } from "./app";

type Routes = Record<string, unknown>;

interface Row {
  why: string;
  /** Answers laid over the sample team's. */
  routes?: (sample: Routes) => Routes;
  /** Updates pushed, one after the other, once the window shows. */
  updates?: readonly Record<string, unknown>[];
  path?: string;
  panel?: CenterPanel;
  /** What the screen shows, beyond the checks every row makes. */
  check?: () => void;
}

const LONE = "Cy\uD800 Vance";
const NOT_SHOWN = /undefined|\[object Object\]|NaN|Infinity/;

const withPersona = (change: Record<string, unknown>) => (r: Routes) => ({
  personas: (r.personas as Routes[]).map((p) => (p.roleCode === "[CTO]" ? { ...p, ...change } : p)),
});
const task = (id: string, summary: string, state = "in_flight") => ({ id, summary, state, assignedTo: "[COS]" });
const region = (name: string) => screen.getByRole("region", { name });
const texts = (elements: Iterable<Element>) => [...elements].map((e) => e.textContent ?? "");
const liveMessage = (i: number) => numberedLiveMessage(i, Date.parse("2026-02-01T09:00:00Z"), 1000);
const decision = (i: number) => numberedDecision(i, "2026-02-01T09:40:00Z");
/** A list of many rows is drawn as its rows come into view: far fewer rows than items are drawn. */
const drawsFewerThan = (limit: number, selector: string) => () => expect(document.querySelectorAll(selector).length).toBeLessThan(limit);

const ROWS: Row[] = [
  // A text the address encoder refuses.
  { why: "a persona name with a lone surrogate, home", routes: withPersona({ name: LONE }) },
  { why: "a persona name with a lone surrogate, team", routes: withPersona({ name: LONE }), path: "/team" },
  { why: "a persona name with a lone surrogate, live", routes: withPersona({ name: LONE }), path: "/live" },
  { why: "a persona name with a lone surrogate, settings", routes: withPersona({ name: LONE }), path: "/settings" },
  { why: "a persona name with a lone surrogate, live panel", routes: withPersona({ name: LONE }), panel: { kind: "live" } },
  { why: "a role code with a lone surrogate, team", routes: withPersona({ roleCode: "[C\uDC00O]" }), path: "/team" },
  // Repeated ids across updates leave no row behind.
  {
    why: "tasks sharing an id, then one other task",
    updates: [{ tasks: [task("same", "OldOne"), task("same", "OldTwo")] }, { tasks: [task("t_new", "Brand new task")] }],
    check: () => {
      for (const name of ["Project task list", "Task progress"]) {
        expect(region(name).textContent).toContain("Brand new task");
        expect(region(name).textContent).not.toMatch(/OldOne|OldTwo/);
      }
    },
  },
  {
    why: "shipped today naming one task twice, then once",
    path: "/today",
    updates: [
      { today: { ...sample.today, shippedToday: [sample.today.shippedToday[0], { ...sample.today.shippedToday[0], summary: "Twice" }] } },
      { today: sample.today },
    ],
    check: () => expect(texts(screen.getAllByTestId("shipped-row"))).toEqual([expect.stringContaining("Ship the order API")]),
  },
  {
    why: "live statuses naming one agent twice, then once",
    path: "/live",
    updates: [
      {
        liveAgentStatuses: [
          { agentId: "[CTO]", name: "Cy Vance", currentTask: "First status" },
          { agentId: "[CTO]", name: "Cy Vance", currentTask: "Second status" },
        ],
      },
      { liveAgentStatuses: [{ agentId: "[CTO]", name: "Cy Vance", currentTask: "Only status" }] },
    ],
    check: () => {
      const rows = within(region("Team status")).getAllByRole("listitem");
      expect(texts(rows)).toEqual([expect.stringContaining("Only status")]);
    },
  },
  // A value not of its declared type counts as absent.
  {
    why: "a shipped task whose receipt is {}",
    path: "/live",
    routes: (r) => ({ tasks: (r.tasks as Routes[]).map((t) => (t.id === "t_api" ? { ...t, receipt: {} } : t)) }),
  },
  {
    why: "a plan coordinator that is an object",
    routes: () => ({
      "acp/status": {
        roster: [],
        quorvant: { agents: [], tasks: [], current_plan: { coordinator: { name: "Mirel" }, focus: "launch" } },
      },
    }),
  },
  // Figures out of their range count as absent.
  { why: "health 1e308 for every persona", routes: (r) => ({ personas: (r.personas as Routes[]).map((p) => ({ ...p, health: 1e308 })) }) },
  {
    why: "a health sparkline past its range",
    path: "/team",
    routes: withPersona({ healthSparkline: [-1e308, 50, 1e308] }),
  },
  {
    why: "a negative observed count",
    routes: (r) => ({ "ulvek/band": { ...(r["ulvek/band"] as Routes), observedPersonas: -3, signedActionsToday: 2.5 } }),
    check: () => expect(document.body.textContent).not.toMatch(/-3|2\.5/),
  },
  {
    why: "a negative observed count, trust centre",
    routes: (r) => ({ "ulvek/band": { ...(r["ulvek/band"] as Routes), observedPersonas: -3 } }),
    panel: { kind: "ulvek" },
    check: () => expect(document.body.textContent).not.toMatch(/-3/),
  },
  {
    why: "today's counts out of range",
    path: "/today",
    routes: () => ({ today: { ...sample.today, counts: { shipped: -1, inFlight: 1e308, needsYou: 0.5, drifting: 2 } } }),
    check: () => expect(document.body.textContent).not.toMatch(/-1 shipped|0\.5|1e\+308/),
  },
  // Long lists are drawn as they come into view.
  {
    why: "5,000 live messages in one update",
    path: "/live",
    updates: [{ liveMessages: Array.from({ length: 5000 }, (_, i) => liveMessage(i)) }],
    check: drawsFewerThan(300, "li"),
  },
  {
    why: "3,000 decisions",
    routes: () => ({ decisions: Array.from({ length: 3000 }, (_, i) => decision(i)) }),
    check: drawsFewerThan(300, "li"),
  },
  {
    why: "3,000 of today's decisions",
    path: "/today",
    routes: () => ({ today: { ...sample.today, decisions: Array.from({ length: 3000 }, (_, i) => decision(i)) } }),
    check: drawsFewerThan(300, "li"),
  },
];

let h: StoreHarness | undefined;
const { errors, startStore } = captureWindowErrors();

beforeEach(() => {
  localStorage.setItem(ONBOARDED_KEY, "1");
});

describe("the window on values out of their type, range or size", () => {
  it.each(ROWS.map((row) => [row.why, row] as const))(
    "%s",
    async (_why, row) => {
      const base = structuredClone(sample) as Routes;
      const routes = { ...base, ...row.routes?.(base), status: { initialized: true } };
      h = startStore(routes as Record<string, RouteAnswer>);
      window.history.replaceState(null, "", row.path ?? "/");
      render(<App />);
      await vi.waitFor(() => expect(screen.getByRole("complementary", { name: "Sidebar" })).toBeInTheDocument(), { timeout: WAIT_MS });
      if (row.panel) {
        const panel = row.panel;
        act(() => setState((s) => ({ ...s, centerPanel: panel })));
      }
      await act(settle);
      for (const update of row.updates ?? []) {
        act(() => h!.bridge.emit("zelk-update", { type: "update", ...update }));
        await act(settle);
      }
      await vi.waitFor(() => expect(document.body.textContent).not.toContain("Loading…"), { timeout: WAIT_MS });
      expect(errors).toEqual([]);
      expect(screen.queryByText(VIEW_FAILED_TEXT)).toBeNull();
      expect(screen.getByRole("complementary", { name: "Sidebar" }).textContent).not.toBe("");
      expect(document.body.textContent).not.toMatch(NOT_SHOWN);
      row.check?.();
    },
    TEST_MS,
  );
});
