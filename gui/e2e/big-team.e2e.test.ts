// A team of 500 in Chromium: the first load makes every per-role and per-agent read, the
// sidebar's team, the overview's task list and the home panel's lists draw a screenful of rows
// at a time, and scrolling through any of them shows each row once, at the place it has with
// every row drawn.

import { join } from "node:path";
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import type { NativeSide } from "../test/fake-desktop.mjs";
import { teamOf } from "./big-team.mjs";
import { layoutFaultsAcross, openDashboard, viewSessionForFile } from "./view-support";

const AGENTS = 500;
const TEAM = teamOf(AGENTS);

/** A task for each member, each with a title of its own. */
const TASK_PER_MEMBER = TEAM.personas.map((p, i) => ({ id: `t_${i}`, assignedTo: p.roleCode, summary: `Task ${i}`, state: "queued" }));

/** The long lists of the first screen: the scroller, the list in it, and a row's member (with the
 *  routes that fill it, when the team's own do not). */
const LISTS = [
  { name: "the sidebar's team", scroller: "section[aria-label='Team'] > div:last-child", list: ":scope", member: "button[data-role-code]" },
  {
    name: "the right column's task progress",
    scroller: "aside[aria-label='Right column'] > div:last-child",
    list: "section[aria-label='Task progress'] ul",
    member: "li > button bdi",
    routes: { ...TEAM, tasks: TASK_PER_MEMBER },
  },
  {
    name: "the overview's tasks",
    scroller: "section[aria-label='Overview']",
    list: ":scope > div:last-child > ul",
    member: "li > button bdi",
  },
] as const;

/** A list to walk: its scroller, the list in it, a row's member, and whether the list's whole
 *  extent is its parent (a list of items of differing heights holds only the drawn ones). */
interface ListOf {
  scroller: string;
  list: string;
  member: string;
  inParent?: boolean;
}

/**
 * Runs in the page: scrolls `scroller` from its top to its end a view at a time and, at each
 * stop once the rows in view are drawn, notes every drawn row's member by its place in the
 * scroller's content.
 */
async function walkRows(page: Page, { scroller, list, member, inParent = false }: ListOf) {
  return page.evaluate(
    async ({ scroller, list, member, inParent }) => {
      const frame = () => new Promise((done) => requestAnimationFrame(done));
      const view = document.querySelector<HTMLElement>(scroller)!;
      const rows = view.matches(list) ? view : view.querySelector<HTMLElement>(list)!;
      const drawn = () => [...rows.children].filter((row) => !row.hasAttribute("data-rows-spacer")) as HTMLElement[];
      // The drawn rows reach from above the view's top to below its bottom (or the list's ends).
      const covered = () => {
        const [box, found] = [view.getBoundingClientRect(), drawn()];
        if (found.length === 0) return false;
        const [top, bottom] = [found[0].getBoundingClientRect().top, found.at(-1)!.getBoundingClientRect().bottom];
        const rowsBox = (inParent ? rows.parentElement! : rows).getBoundingClientRect();
        return (top <= box.top || top <= rowsBox.top + 1) && (bottom >= box.bottom || bottom >= rowsBox.bottom - 1);
      };
      const seen: [number, string, number][] = [];
      const stops: number[] = [];
      for (let top = 0; ; top += Math.max(1, view.clientHeight - 8)) {
        view.scrollTop = top;
        for (let wait = 0; wait < 3 || (!covered() && wait < 120); wait++) await frame();
        stops.push(drawn().length);
        const origin = view.getBoundingClientRect().top + view.clientTop - view.scrollTop;
        for (const row of drawn()) {
          const id = row.matches(member) ? row : row.querySelector<HTMLElement>(member);
          const box = row.getBoundingClientRect();
          const place = Math.round((box.top - origin) * 100) / 100;
          seen.push([place, id?.getAttribute("data-role-code") ?? id?.textContent ?? "", Math.round((box.bottom - origin) * 100) / 100]);
        }
        if (view.scrollTop + view.clientHeight >= view.scrollHeight - 1) break;
      }
      const first = drawn()[0] ?? rows;
      const origin = view.getBoundingClientRect().top + view.clientTop - view.scrollTop;
      return {
        seen,
        stops,
        // Where the list's content ends (its own padding left out): the scroller's end when the
        // list is the scroller.
        listEnd:
          (rows === view ? view.scrollHeight : (inParent ? rows.parentElement! : rows).getBoundingClientRect().bottom - origin) -
          (parseFloat(getComputedStyle(rows).paddingBottom) || 0),
        rowHeight: first.getBoundingClientRect().height,
        gap: parseFloat(getComputedStyle(rows).rowGap) || 0,
      };
    },
    { scroller, list, member, inParent },
  );
}

describe("a team of 500", () => {
  const views = viewSessionForFile();

  it("makes every per-role and per-agent read of the first load, once for each", async () => {
    const { context, page, errors } = await openDashboard(views.current, TEAM);
    const perAgent = ["jd", "skills/assigned", "canon", "canon/journal", "drift/history", "receipt/history"];
    const calls = () =>
      page.evaluate(() =>
        (window as unknown as { __ZELK_MOCK__: NativeSide }).__ZELK_MOCK__.calls
          .filter((c) => c.cmd === "api_call")
          .map((c) => ({ route: String(c.args.route), body: JSON.stringify(c.args.body) })),
      );
    await page.waitForFunction(
      ([routes, agents]) => {
        const made = (window as unknown as { __ZELK_MOCK__: NativeSide }).__ZELK_MOCK__.calls;
        return (routes as string[]).every((route) => made.filter((c) => c.args.route === route).length >= (agents as number));
      },
      [perAgent, AGENTS] as const,
    );
    const made = await calls();
    for (const route of perAgent) {
      const bodies = made.filter((c) => c.route === route).map((c) => c.body);
      expect(bodies.length, route).toBe(AGENTS);
      expect(new Set(bodies).size, `${route}: one for each role or agent`).toBe(AGENTS);
    }
    expect(errors).toEqual([]);
    await context.close();
  });

  it.each(LISTS)("draws $name a screenful at a time, and scrolling through it shows each member once, in its place", async (target) => {
    const { context, page, errors } = await openDashboard(views.current, "routes" in target ? target.routes : TEAM);
    await page.locator("section[aria-label='Team'] button[data-role-code]").first().waitFor();
    const { seen, stops, listEnd, rowHeight, gap } = await walkRows(page, target);
    // A view's worth of rows and a few around it at every stop, not the whole team.
    expect(Math.max(...stops)).toBeLessThan(60);
    const places = new Map<number, Set<string>>();
    for (const [top, id] of seen) places.set(top, (places.get(top) ?? new Set()).add(id));
    const ordered = [...places].sort((a, b) => a[0] - b[0]);
    // Each place holds one member, the places are a row apart, and every member has one.
    expect(ordered.filter(([, ids]) => ids.size !== 1)).toEqual([]);
    const first = ordered[0][0];
    expect(ordered.map(([top]) => top)).toEqual(ordered.map((_, i) => Math.round((first + i * (rowHeight + gap)) * 100) / 100));
    const members = ordered.map(([, ids]) => [...ids][0]);
    expect(members).toHaveLength(AGENTS);
    expect(new Set(members).size).toBe(AGENTS);
    // The list ends where its last row does.
    expect(Math.abs(listEnd - (ordered.at(-1)![0] + rowHeight))).toBeLessThan(1);
    expect(errors).toEqual([]);
    await context.close();
  });

  // The home panel's long lists, with rows of one and of several lines: the team of its first-run
  // block (shown when nothing runs or shipped today; every third member starts on a summary long
  // enough to wrap) and the project task list (every third title wraps).
  const personas = TEAM.personas.map((p, i) => ({
    ...p,
    currentTask: i % 3 === 0 ? { taskId: `t_${i}`, summary: `Work item ${i} `.repeat(1 + (i % 40)) } : null,
  }));
  const tasks = personas.map((p, i) => ({
    id: `t_${i}`,
    assignedTo: p.roleCode,
    summary: i % 3 === 0 ? `Task ${i} `.repeat(1 + (i % 40)).trim() : `Task ${i}`,
    state: "queued",
  }));
  // Today's work by every member, every third line's summary long enough to wrap.
  const today = personas.map((p, i) => ({ taskId: `t_${i}`, byName: p.name, summary: tasks[i].summary, eta: "20m" }));
  const HOME_LISTS = [
    {
      name: "the home panel's team",
      section: "Your factory is online",
      routes: { ...TEAM, personas, today: { ...(TEAM.today as Record<string, unknown>), runningNow: [], shippedToday: [] } },
      gap: 6,
      rows: personas.map((p) => p.name),
    },
    {
      name: "the home panel's task list",
      section: "Project task list",
      routes: { ...TEAM, tasks },
      gap: 0,
      rows: tasks.map((t) => t.summary),
    },
    {
      name: "the home panel's running now",
      section: "Running now",
      routes: { ...TEAM, today: { ...(TEAM.today as Record<string, unknown>), runningNow: today, shippedToday: [] } },
      gap: 6,
      rows: personas.map((p) => p.name),
    },
    {
      name: "the home panel's shipped today",
      section: "Shipped today",
      routes: {
        ...TEAM,
        today: {
          ...(TEAM.today as Record<string, unknown>),
          runningNow: [],
          shippedToday: today.map((line) => ({ ...line, at: "2026-02-01T09:30:00Z", receiptStatus: "verified" })),
        },
      },
      gap: 6,
      rows: personas.map((p) => p.name),
    },
  ];

  it.each(HOME_LISTS)("draws $name a screenful at a time, and scrolling through it shows each row once, in its place", async (target) => {
    const { context, page, errors } = await openDashboard(views.current, target.routes);
    await page.getByRole("region", { name: target.section }).locator("li").first().waitFor();
    const { seen, stops } = await walkRows(page, {
      scroller: "[data-testid='home-panel']",
      list: `section[aria-label='${target.section}'] ul`,
      member: "bdi",
      inParent: true,
    });
    const heights = new Set(seen.map(([top, , bottom]) => Math.round(bottom - top)));
    expect(Math.max(...stops)).toBeLessThan(60);
    expect(heights.size).toBeGreaterThan(1);
    const places = new Map<number, { bottom: number; names: Set<string> }>();
    for (const [top, name, bottom] of seen) {
      const place = places.get(top) ?? { bottom, names: new Set<string>() };
      place.names.add(name);
      places.set(top, place);
    }
    const ordered = [...places].sort((a, b) => a[0] - b[0]);
    // Each place holds one row, and each row starts one gap after the one before it ends.
    expect(ordered.filter(([, { names }]) => names.size !== 1)).toEqual([]);
    const gaps = ordered.slice(1).map(([top], i) => top - ordered[i][1].bottom);
    expect(gaps.filter((gap) => Math.abs(gap - target.gap) > 1)).toEqual([]);
    expect(ordered.map(([, { names }]) => [...names][0])).toEqual(target.rows);
    expect(errors).toEqual([]);
    await context.close();
  });

  it("walks the sidebar's team with Tab past the rows drawn at first", async () => {
    const { context, page, errors } = await openDashboard(views.current, TEAM);
    const team = page.locator("section[aria-label='Team'] > div:last-child");
    await team.locator("button[data-role-code]").first().focus();
    const focused: string[] = [];
    for (let i = 0; i < 40; i++) {
      focused.push(await page.evaluate(() => document.activeElement?.getAttribute("data-role-code") ?? "(not a member)"));
      await page.keyboard.press("Tab");
    }
    expect(focused.join(" ")).not.toContain("(not a member)");
    expect(new Set(focused).size).toBe(40);
    expect(errors).toEqual([]);
    await context.close();
  });

  it("opens the member at the end of the sidebar's list, and lays out cleanly at the window's widths", async () => {
    const { context, page, errors } = await openDashboard(views.current, TEAM);
    const team = page.locator("section[aria-label='Team'] > div:last-child");
    await team.locator("button[data-role-code]").first().waitFor();
    await team.evaluate((list) => (list.scrollTop = list.scrollHeight));
    const last = team.locator("button[data-role-code]").last();
    await page.waitForFunction(() => {
      const list = document.querySelector("section[aria-label='Team'] > div:last-child")!;
      return list.lastElementChild?.matches("button[data-role-code]") ?? false;
    });
    const name = (await last.locator("bdi").first().textContent())!;
    await last.click();
    await page.getByTestId("center-panel").getByText(name, { exact: true }).first().waitFor();
    const faults = await layoutFaultsAcross(page, {
      widths: [1440, 900],
      shot: (width) => join(views.current.shots, `big-team-${width}.png`),
    });
    expect(faults).toBe("");
    expect(errors).toEqual([]);
    await context.close();
  });
});
