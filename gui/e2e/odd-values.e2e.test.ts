// The built page on daemon values of another type, range or size than declared, one row each:
// the sample team with some answers changed, updates pushed once it shows, one screen opened.
// At 1366x768 and at the window's minimum 900x600 the screen keeps its heading, no part of
// the window fails, nothing is logged as an error, no text reads "undefined", "[object
// Object]", "NaN" or "Infinity", the layout checker finds nothing, and the row's own check
// holds. The screenshots are kept as build/.../odd-<row>-<size>.png.

import { join } from "node:path";
import type { Locator, Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { VIEW_FAILED_TEXT } from "../core/ui/view-failed";
import type { NativeSide } from "../test/fake-desktop.mjs";
import { numberedDecision, numberedLiveMessage } from "../test/numbered-items";
import governance from "./fixtures/governance.json";
import live from "./fixtures/live.json";
import sample from "./fixtures/sample-team.json";
import { checkLayout, forPage, formatFaults } from "./layout-check.mjs";
import { openView, shiftTimes, viewSessionForFile } from "./view-support";

type Routes = Record<string, unknown>;

interface Row {
  name: string;
  routes?: (base: Routes) => Routes;
  updates?: readonly Routes[];
  path: string;
  /** A sidebar item to open after the page showed. */
  open?: RegExp;
  heading: (page: Page) => Locator;
  check?: (page: Page) => Promise<void>;
}

const SIZES = [
  { width: 1366, height: 768 },
  { width: 900, height: 600 },
] as const;
const NOT_SHOWN = /undefined|\[object Object\]|NaN|Infinity/;
const LONG_URL = `https://example.com/${"a1b2c3d4".repeat(350)}`;
const MARKS = "a\u0301\u0308".repeat(600);
const LONE = "Cy\uD800 Vance";

const h1 = (name?: string) => (page: Page) => page.getByRole("heading", { level: 1, ...(name ? { name } : {}) });
const homeHeading = (page: Page) => page.getByTestId("home-panel").getByRole("heading", { level: 2 });
const withCto = (change: Routes) => (r: Routes) => ({
  personas: (r.personas as Routes[]).map((p) => (p.roleCode === "[CTO]" ? { ...p, ...change } : p)),
});
const task = (id: string, summary: string) => ({ id, summary, state: "in_flight", assignedTo: "[COS]" });
const message = (i: number) => numberedLiveMessage(i, Date.now() - 3_600_000, 500);
const decision = (i: number) => numberedDecision(i, new Date(Date.now() - 600_000).toISOString());
const drawnFewerThan = (limit: number, selector: string) => async (page: Page) =>
  expect(await page.locator(selector).count()).toBeLessThan(limit);

const ROWS: Row[] = [
  { name: "lone-surrogate-home", routes: withCto({ name: LONE }), path: "/", heading: homeHeading },
  { name: "lone-surrogate-team", routes: withCto({ name: LONE, roleCode: "[C\uDC00O]" }), path: "/team", heading: h1() },
  { name: "lone-surrogate-settings", routes: withCto({ name: LONE }), path: "/settings", heading: h1("Settings") },
  {
    name: "repeated-task-ids",
    path: "/",
    heading: homeHeading,
    updates: [{ tasks: [task("same", "OldOne"), task("same", "OldTwo")] }, { tasks: [task("t_new", "Brand new task")] }],
    check: async (page) => {
      for (const name of ["Project task list", "Task progress"]) {
        const text = await page.getByRole("region", { name }).textContent();
        expect(text).toContain("Brand new task");
        expect(text).not.toMatch(/OldOne|OldTwo/);
      }
    },
  },
  {
    name: "repeated-live-statuses",
    path: "/live",
    heading: h1("Team communication."),
    updates: [
      {
        liveAgentStatuses: [
          { agentId: "[CTO]", name: "Cy Vance", currentTask: "First status" },
          { agentId: "[CTO]", name: "Cy Vance", currentTask: "Second status" },
        ],
      },
      { liveAgentStatuses: [{ agentId: "[CTO]", name: "Cy Vance", currentTask: "Only status" }] },
    ],
    check: async (page) =>
      expect(await page.getByRole("region", { name: "Team status" }).getByRole("listitem").allTextContents()).toEqual([
        expect.stringContaining("Only status"),
      ]),
  },
  {
    name: "empty-receipt",
    routes: (r) => ({ tasks: (r.tasks as Routes[]).map((t) => (t.id === "t_api" ? { ...t, receipt: {} } : t)) }),
    path: "/live",
    heading: h1("Team communication."),
  },
  {
    name: "out-of-range-figures",
    routes: (r) => ({
      personas: (r.personas as Routes[]).map((p) => ({ ...p, health: 1e308 })),
      "ulvek/band": { ...(r["ulvek/band"] as Routes), observedPersonas: -3 },
    }),
    path: "/",
    heading: homeHeading,
    check: async (page) => expect(await page.locator("#root").textContent()).not.toMatch(/-3 observed|1e\+308/),
  },
  {
    name: "out-of-range-trust-centre",
    routes: (r) => ({ "ulvek/band": { ...(r["ulvek/band"] as Routes), observedPersonas: -3 } }),
    path: "/",
    open: /^ULVEK/,
    heading: (page) => page.getByTestId("trust-centre").getByRole("heading", { level: 2, name: "ULVEK" }),
    check: async (page) => expect(await page.getByTestId("trust-centre").textContent()).not.toMatch(/-3/),
  },
  {
    name: "long-project-description",
    routes: (r) => ({ "session/meta": { ...(r["session/meta"] as Routes), projectDescription: LONG_URL } }),
    path: "/",
    heading: homeHeading,
  },
  {
    name: "long-sender-name",
    routes: () => ({
      ...live,
      channel: (live.channel as Routes[]).map((m, i) => (i === 0 ? { ...m, fromName: LONG_URL, fromRoleCode: "Q".repeat(3000) } : m)),
    }),
    path: "/",
    heading: homeHeading,
  },
  {
    name: "long-role-code-channel",
    routes: () => ({
      ...live,
      channel: (live.channel as Routes[]).map((m) => ({ ...m, fromRoleCode: "Q".repeat(3000) })),
    }),
    path: "/channel",
    heading: h1("The work log."),
  },
  {
    name: "combining-marks",
    routes: withCto({ name: MARKS, title: MARKS }),
    path: "/today",
    heading: h1(),
  },
  {
    name: "combining-marks-constitution",
    routes: () => ({
      ...governance,
      "steward/constitution/history": (governance["steward/constitution/history"] as Routes[]).map((h) => ({ ...h, signed_by: MARKS })),
    }),
    path: "/constitution",
    heading: h1(),
  },
  {
    name: "combining-marks-threads",
    routes: () => ({
      ...governance,
      "steward/conversation/list": (governance["steward/conversation/list"] as Routes[]).map((c) => ({
        ...c,
        intent: MARKS,
        participants: [MARKS, "Mirel"],
        messages: [{ message_id: "m1", from: MARKS, content: MARKS }],
      })),
    }),
    path: "/conversations",
    heading: h1(),
  },
  {
    name: "long-protocol-texts-catchup",
    path: "/today",
    heading: h1(),
    updates: [
      {
        acpStatus: {
          roster: [],
          quorvant: {
            agents: [{ agent_id: "ag_cos", name: "Mirel", title: "Chief of Staff", role_slug: "chief-of-staff", current_task_id: "t1" }],
            tasks: [{ task_id: "t1", assigned_to: "ag_cos", summary: LONG_URL, state: "in_progress" }],
            current_plan: { coordinator: "Mirel", focus: LONG_URL },
          },
        },
      },
    ],
  },
  {
    name: "long-live-feed",
    path: "/live",
    heading: h1("Team communication."),
    updates: [{ liveMessages: Array.from({ length: 5000 }, (_, i) => message(i)) }],
    check: drawnFewerThan(200, "[data-testid='live-page-feed'] li"),
  },
  {
    name: "many-decisions",
    routes: () => ({ decisions: Array.from({ length: 10_000 }, (_, i) => decision(i)) }),
    path: "/",
    heading: homeHeading,
    check: drawnFewerThan(400, "#root li"),
  },
  {
    name: "many-today-decisions",
    routes: (r) => ({ today: { ...(r.today as Routes), decisions: Array.from({ length: 10_000 }, (_, i) => decision(i)) } }),
    path: "/today",
    heading: h1(),
    check: drawnFewerThan(200, "[data-testid='decision-card']"),
  },
];

/** The longest task the page ran while `act` ran, in ms (Chromium reports tasks over 50 ms). */
async function longestTask(page: Page, act: () => Promise<void>): Promise<number> {
  await page.evaluate(() => {
    const w = window as unknown as { __longest: number; __observer?: PerformanceObserver };
    w.__longest = 0;
    w.__observer = new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) w.__longest = Math.max(w.__longest, entry.duration);
    });
    w.__observer.observe({ type: "longtask" });
  });
  await act();
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(done, 100)))));
  return page.evaluate(() => {
    const w = window as unknown as { __longest: number; __observer?: PerformanceObserver };
    w.__observer?.disconnect();
    return w.__longest;
  });
}

describe("the built page on values out of their type, range or size", () => {
  const views = viewSessionForFile();

  it.each(ROWS.map((row) => [row.name, row] as const))("%s", { timeout: 180_000 }, async (_name, row) => {
    const base = structuredClone(sample) as Routes;
    const routes = shiftTimes({ ...base, ...row.routes?.(base) }, Date.now() - Date.parse("2026-02-01T10:00:00Z")) as Routes;
    const { context, page, errors } = await openView(views.current, routes, SIZES[0]);
    await page.goto(`${views.current.url}${row.path}`);
    if (row.open) await page.getByRole("complementary", { name: "Sidebar" }).getByRole("button", { name: row.open }).first().click();
    await row.heading(page).first().waitFor();
    if (row.updates) {
      await page.waitForFunction(() => (window as unknown as { __ZELK_MOCK__: NativeSide }).__ZELK_MOCK__.listenerCount("zelk-update") > 0);
      const longest = await longestTask(page, async () => {
        for (const update of row.updates ?? []) {
          await page.evaluate((payload) => {
            (window as unknown as { __ZELK_MOCK__: NativeSide }).__ZELK_MOCK__.emit("zelk-update", { type: "update", ...payload });
          }, update);
          await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 50))));
        }
      });
      console.info(`[${row.name}] longest task while the updates landed: ${Math.round(longest)} ms`);
    }
    await page.waitForTimeout(300);
    const faults: string[] = [];
    for (const size of SIZES) {
      await page.setViewportSize(size);
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => done(null)))));
      const found = await checkLayout(forPage(page));
      if (found.length > 0) faults.push(`at ${size.width}x${size.height}:\n${formatFaults(found)}`);
      await page.screenshot({ path: join(views.current.shots, `odd-${row.name}-${size.width}x${size.height}.png`) });
      expect(await row.heading(page).first().isVisible(), `heading at ${size.width}`).toBe(true);
    }
    expect(faults.join("\n")).toBe("");
    expect(await page.getByText(VIEW_FAILED_TEXT).count()).toBe(0);
    expect(await page.locator("#root").textContent()).not.toMatch(NOT_SHOWN);
    await row.check?.(page);
    expect(errors).toEqual([]);
    await context.close();
  });
});
