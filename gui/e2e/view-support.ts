// What the browser tests of the Control Room's views share: one server and browser per file,
// a page opened with the fake desktop bridge and a route table, and every console error kept.

import type { Browser, BrowserContext, Page } from "playwright-core";
import { afterAll, beforeAll } from "vitest";
import sample from "./fixtures/sample-team.json";
import { openPage, startBrowserRun } from "./harness.mjs";
import { checkLayout, forPage, formatFaults } from "./layout-check.mjs";
import { firstStartScript } from "./wizard-support/first-start-bridge";

export interface ViewSession {
  browser: Browser;
  url: string;
  shots: string;
  close(): Promise<void>;
}

export async function startViewSession(): Promise<ViewSession> {
  const run = await startBrowserRun();
  return { browser: run.browser, url: run.server.url, shots: run.shots, close: run.close };
}

/** The file's session, started before its tests and closed after them: `views.current`. */
export function viewSessionForFile(): { readonly current: ViewSession } {
  const holder = {} as { current: ViewSession };
  beforeAll(async () => {
    holder.current = await startViewSession();
  });
  afterAll(async () => {
    await holder.current?.close();
  });
  return holder;
}

export interface OpenedView {
  context: BrowserContext;
  page: Page;
  errors: string[];
}

export function openView(
  session: ViewSession,
  routes: Record<string, unknown>,
  options: { width?: number; height?: number; initScript?: string } = {},
): Promise<OpenedView> {
  return openPage(
    { browser: session.browser, server: { url: session.url } },
    {
      routes,
      viewport: { width: options.width ?? 1440, height: options.height ?? 900 },
      scripts: options.initScript ? [options.initScript] : [],
    },
  );
}

// The fixtures are written for 2026-02-01 10:00 UTC; the page reads the real clock, so every
// time moves by the same offset and "12m ago" stays twelve minutes ago.
const WRITTEN_FOR = Date.parse("2026-02-01T10:00:00Z");
const ISO = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d+)?Z$/;

export function shiftTimes(value: unknown, offset: number): unknown {
  if (typeof value === "string" && ISO.test(value)) return new Date(Date.parse(value) + offset).toISOString();
  if (typeof value === "number" && value > 1.6e12) return value + offset;
  if (Array.isArray(value)) return value.map((v) => shiftTimes(v, offset));
  if (value && typeof value === "object") return Object.fromEntries(Object.entries(value).map(([k, v]) => [k, shiftTimes(v, offset)]));
  return value;
}

export interface SamplePage {
  page: Page;
  errors: string[];
  close: () => Promise<void>;
}

/** The Control Room at `path` on the sample team's answers with `extra` merged over them, moved to today. */
export async function openSamplePage(session: ViewSession, extra: Record<string, unknown>, path = "/"): Promise<SamplePage> {
  const routes = shiftTimes({ ...sample, ...extra }, Date.now() - WRITTEN_FOR) as Record<string, unknown>;
  const { context, page, errors } = await openView(session, routes);
  await page.goto(`${session.url}${path}`);
  return { page, errors, close: () => context.close() };
}

/** The sample team's dashboard with `extra` over its answers, once its home panel has drawn. */
export async function openSampleHome(session: ViewSession, extra: Record<string, unknown>): Promise<SamplePage> {
  const opened = await openSamplePage(session, extra);
  await opened.page.getByTestId("home-panel").waitFor();
  return opened;
}

/** The dashboard's sidebar. */
export const sidebarOf = (page: Page) => page.getByRole("complementary", { name: "Sidebar" });

/** A page on the Control Room's dashboard, once it has drawn. */
export async function openDashboard(
  session: ViewSession,
  routes: Record<string, unknown>,
  options?: Parameters<typeof openView>[2],
): Promise<OpenedView> {
  const view = await openView(session, routes, options);
  await view.page.goto(`${session.url}/`);
  await view.page.getByTestId("control-room-dashboard").waitFor();
  return view;
}

/** Opens a dashboard panel the way the owner does: the sidebar's navigation item (a text names it
 *  in full, a pattern matches it in part). */
export async function openFromSidebar(page: Page, label: string | RegExp): Promise<void> {
  await page.getByRole("navigation", { name: "Control Room" }).getByRole("button", { name: label, exact: true }).click();
}

/**
 * The layout faults of the view shown now, at each of the widths people use (the window's
 * height kept), as one text ("" when clean); with `shot`, a screenshot at each width is kept
 * at the path it names.
 */
export async function layoutFaultsAcross(
  page: Page,
  { widths = [1440, 1000, 760], shot }: { widths?: readonly number[]; shot?: (width: number) => string } = {},
): Promise<string> {
  const size = page.viewportSize() ?? { width: 1440, height: 900 };
  const found: string[] = [];
  for (const width of widths) {
    await page.setViewportSize({ width, height: size.height });
    // The checker reads the boxes of the new width's layout, not the one being replaced.
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => done(null)))));
    const faults = await checkLayout(forPage(page));
    if (faults.length > 0) found.push(`at ${width} px:\n${formatFaults(faults)}`);
    if (shot) await page.screenshot({ path: shot(width) });
  }
  await page.setViewportSize(size);
  return found.join("\n");
}

/** A new owner's first start: the wizard's welcome, with the sample team's answers once launched. */
export async function openWizard(session: ViewSession, options: { width?: number; height?: number } = {}): Promise<OpenedView> {
  const view = await openView(session, { ...sample, "session/switch": { success: true } }, { ...options, initScript: firstStartScript() });
  await view.page.goto(`${session.url}/`);
  return view;
}
