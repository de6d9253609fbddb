// Odd daemon answers for the browser: the sample team's replies changed at generated places
// (a member dropped or of another type, a null or a duplicate in a list, a 1 MB text, text
// that looks like markup, a lone surrogate, a long unbroken address, combining marks, figures out
// of range, a list of 10,000 copies of one item), and one page opened per changed team to see
// that the view keeps its heading, throws nothing, logs no error, draws no daemon text as
// markup, prints no "undefined", "[object Object]", "NaN" or "Infinity" and keeps its text
// inside its boxes.

import fc from "fast-check";
import type { BrowserContext, Locator, Page } from "playwright-core";
import { VIEW_FAILED_TEXT } from "../core/ui/view-failed";
import { injectedScript, installNativeSide } from "../test/fake-desktop.mjs";
import sample from "./fixtures/sample-team.json";
import { keepOffline } from "./harness.mjs";
import { checkLayout, forPage, formatFaults } from "./layout-check.mjs";
import { shiftTimes, type ViewSession } from "./view-support";

type Json = null | boolean | number | string | Json[] | { [key: string]: Json };
type Step = string | number;

/** Text that would become an element if the page drew daemon text as markup. */
export const MARKUP = '<i data-odd-markup="1">odd</i><img data-odd-markup="1" src="x">';
const HUGE = "Q".repeat(1 << 20);
/** Words no text reads as: a value printed where text was meant. */
const NOT_TEXT = /undefined|\[object Object\]|NaN|Infinity/;

export type Change =
  | { kind: "drop" }
  | { kind: "replace"; value: Json; label: string }
  | { kind: "null item" }
  | { kind: "duplicate item" }
  | { kind: "10,000 items" };

/** How many copies of its first item a long list holds: every copy with the first one's id. */
const LONG_LIST = 10_000;

export interface Place {
  route: string;
  path: readonly Step[];
  list: boolean;
}

export interface OddCase {
  changes: readonly { place: Place; change: Change }[];
}

const REPLACEMENTS: readonly { value: Json; label: string }[] = [
  { value: null, label: "null" },
  { value: 0, label: "0" },
  { value: -1, label: "-1" },
  { value: 1e21, label: "1e21" },
  { value: 3.5, label: "3.5" },
  { value: "", label: '""' },
  { value: "odd", label: '"odd"' },
  { value: MARKUP, label: "markup" },
  { value: HUGE, label: "1 MB text" },
  { value: {}, label: "{}" },
  { value: { odd: 1 }, label: '{"odd":1}' },
  { value: [], label: "[]" },
  { value: [null, 1, "odd", {}], label: '[null,1,"odd",{}]' },
  { value: 1e308, label: "1e308" },
  { value: -3, label: "-3" },
  { value: "Cy\uD800 Vance", label: "lone surrogate" },
  { value: `https://example.com/${"a1b2c3d4".repeat(350)}`, label: "2,800-character URL" },
  { value: "a\u0301\u0308".repeat(600), label: "combining marks" },
];

/** Every place worth changing in `answer`: members to four levels, the first two items of a list. */
export function placesOf(route: string, answer: unknown, depth = 4): Place[] {
  const found: Place[] = [];
  const walk = (value: unknown, path: Step[]) => {
    if (path.length > 0) found.push({ route, path, list: Array.isArray(value) });
    else if (Array.isArray(value)) found.push({ route, path, list: true });
    if (path.length >= depth) return;
    if (Array.isArray(value)) value.slice(0, 2).forEach((item, index) => walk(item, [...path, index]));
    else if (value && typeof value === "object")
      for (const key of Object.keys(value)) walk((value as Record<string, unknown>)[key], [...path, key]);
  };
  walk(answer, []);
  return found;
}

export function oddCases(places: readonly Place[], { seed, runs }: { seed: number; runs: number }): OddCase[] {
  const change = (place: Place): fc.Arbitrary<Change> =>
    fc.oneof(
      ...(place.path.length > 0 ? [fc.constant<Change>({ kind: "drop" })] : []),
      fc.constantFrom(...REPLACEMENTS).map((r): Change => ({ kind: "replace", ...r })),
      ...(place.list
        ? [
            fc.constant<Change>({ kind: "null item" }),
            fc.constant<Change>({ kind: "duplicate item" }),
            fc.constant<Change>({ kind: "10,000 items" }),
          ]
        : []),
    );
  const placed = fc.constantFrom(...places).chain((place) => change(place).map((c) => ({ place, change: c })));
  return fc.sample(
    fc.array(placed, { minLength: 1, maxLength: 2 }).map((changes) => ({ changes })),
    { seed, numRuns: runs },
  );
}

export function describeCase(odd: OddCase): string {
  return odd.changes
    .map(({ place, change }) => {
      const at = `${place.route}${place.path.map((s) => (typeof s === "number" ? `[${s}]` : `.${s}`)).join("")}`;
      return `${at} ${change.kind === "replace" ? `= ${change.label}` : change.kind}`;
    })
    .join("; ");
}

/** `routes` with the case's changes made (a copy; the answers given are left alone). */
export function applyCase(routes: Record<string, unknown>, odd: OddCase): Record<string, unknown> {
  const next = structuredClone(routes) as Record<string, Json>;
  for (const { place, change } of odd.changes) {
    const parentPath = place.path.slice(0, -1);
    const last = place.path.at(-1);
    const target = place.path.reduce<Json | undefined>(
      (v, s) => (v && typeof v === "object" ? (v as Record<Step, Json>)[s] : undefined),
      next[place.route],
    );
    const parent = parentPath.reduce<Json | undefined>(
      (v, s) => (v && typeof v === "object" ? (v as Record<Step, Json>)[s] : undefined),
      next[place.route],
    );
    const set = (value: Json | undefined) => {
      if (last === undefined) {
        if (value === undefined) delete next[place.route];
        else next[place.route] = value;
      } else if (Array.isArray(parent) && typeof last === "number") {
        if (value === undefined) parent.splice(last, 1);
        else parent[last] = value;
      } else if (parent && typeof parent === "object") {
        if (value === undefined) delete (parent as Record<string, Json>)[last];
        else (parent as Record<string, Json>)[last] = value;
      }
    };
    if (change.kind === "drop") set(undefined);
    else if (change.kind === "replace") set(structuredClone(change.value));
    else if (Array.isArray(target)) {
      if (change.kind === "null item") target.splice(1, 0, null);
      else if (change.kind === "10,000 items") {
        if (target.length > 0) target.push(...Array.from({ length: LONG_LIST - target.length }, () => structuredClone(target[0])));
      } else if (target.length > 0) target.push(structuredClone(target[0]));
    }
  }
  return next;
}

export interface ViewFamily {
  name: string;
  /** The address the page opens at. */
  path: string;
  /** Answers over the sample team's, before any change. */
  extra?: Record<string, unknown>;
  /** The routes whose answers are changed. */
  mutate: readonly string[];
  /** What the owner does to reach the view after the page opened (a sidebar item). */
  open?(page: Page): Promise<void>;
  /** The view's heading. */
  heading(page: Page): Locator;
  seed: number;
  runs: number;
}

const WRITTEN_FOR = Date.parse("2026-02-01T10:00:00Z");

export function familyRoutes(family: ViewFamily): Record<string, unknown> {
  return shiftTimes({ ...sample, ...family.extra }, Date.now() - WRITTEN_FOR) as Record<string, unknown>;
}

export function familyCases(family: ViewFamily): OddCase[] {
  const routes = familyRoutes(family);
  const places = family.mutate.flatMap((route) => placesOf(route, routes[route]));
  return oddCases(places, { seed: family.seed, runs: family.runs });
}

const ROUTES_KEY = "zelk-odd-routes";

/**
 * One window for all of a family's cases: its fake native side answers from the routes kept
 * in the tab's session storage, so each case is a reload, not a new browser context.
 */
export interface CaseWindow {
  faultsOf(routes: Record<string, unknown>): Promise<string[]>;
  close(): Promise<void>;
}

export async function openCaseWindow(session: ViewSession, family: ViewFamily): Promise<CaseWindow> {
  const context: BrowserContext = await session.browser.newContext({ viewport: { width: 1366, height: 768 } });
  await keepOffline(context, session.url);
  await context.addInitScript({
    content: `(${installNativeSide.toString()})(JSON.parse(sessionStorage.getItem(${JSON.stringify(ROUTES_KEY)}) || "{}"), { answerInTask: true });\n${injectedScript()}`,
  });
  const page = await context.newPage();
  const errors: string[] = [];
  page.on("console", (message) => {
    if (message.type() === "error") errors.push(message.text());
  });
  page.on("pageerror", (error) => errors.push(String(error)));
  await page.goto(`${session.url}/splash-less-blank`);

  const faultsOf = async (routes: Record<string, unknown>): Promise<string[]> => {
    await page.evaluate(([key, text]) => sessionStorage.setItem(key, text), [ROUTES_KEY, JSON.stringify(routes)] as const);
    errors.length = 0;
    const faults: string[] = [];
    try {
      await page.goto(`${session.url}${family.path}`);
      if (family.open) await family.open(page);
      const heading = family.heading(page);
      const failed = page.getByText(VIEW_FAILED_TEXT);
      // A case with megabyte texts takes seconds to lay out, more on a busy machine: the wait (the
      // page's limit for any wait) is for the view to come at all, not a measure of how fast.
      await heading.or(failed).first().waitFor();
      // The polls and the first live answers land after the first frame: the heading must outlast them.
      await page.waitForTimeout(300);
      if (!(await heading.first().isVisible())) faults.push("the heading is not shown");
      const failedViews = await failed.count();
      if (failedViews > 0) faults.push(`${failedViews} view(s) failed`);
      const drawn = await page.locator("#root [data-odd-markup]").count();
      if (drawn > 0) faults.push(`${drawn} element(s) drawn from daemon text`);
      const notText = (await page.locator("#root").textContent())?.match(NOT_TEXT);
      if (notText) faults.push(`the window reads "${notText[0]}"`);
      // Daemon text of any length stays inside its box.
      const outOfBox = await checkLayout(forPage(page), { checks: ["overflow"] });
      if (outOfBox.length > 0) faults.push(`layout: ${formatFaults(outOfBox.slice(0, 3))}`);
    } catch (failure) {
      faults.push(`the view did not show: ${String(failure).split("\n")[0]}`);
    }
    faults.push(...errors.map((e) => `console: ${e.slice(0, 300)}`));
    return faults;
  };
  return { faultsOf, close: () => context.close() };
}
