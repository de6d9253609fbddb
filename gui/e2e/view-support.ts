// What the browser tests of the Control Room's views share: one server and browser per file,
// a page opened with the fake desktop bridge and a route table, and every console error kept.

import { mkdirSync } from "node:fs";
import { join } from "node:path";
import type { Browser, BrowserContext, Page } from "playwright-core";
import { afterAll, beforeAll } from "vitest";
import { buildDir, builtPageDir, keepOffline, launchBrowser, mockBridgeScript, startStaticServer } from "./harness.mjs";
import { checkLayout, forPage, formatFaults } from "./layout-check.mjs";

export interface ViewSession {
  browser: Browser;
  url: string;
  shots: string;
  close(): Promise<void>;
}

export async function startViewSession(): Promise<ViewSession> {
  const shots = join(buildDir(), "page-e2e-shots");
  mkdirSync(shots, { recursive: true });
  const server = await startStaticServer(builtPageDir());
  const browser = await launchBrowser();
  return {
    browser,
    url: server.url,
    shots,
    close: async () => {
      await browser.close();
      await server.close();
    },
  };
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

export async function openView(
  session: ViewSession,
  routes: Record<string, unknown>,
  options: { width?: number; height?: number; initScript?: string } = {},
): Promise<OpenedView> {
  const context = await session.browser.newContext({ viewport: { width: options.width ?? 1440, height: options.height ?? 900 } });
  await keepOffline(context, session.url);
  await context.addInitScript({ content: mockBridgeScript(routes) });
  if (options.initScript) await context.addInitScript({ content: options.initScript });
  const page = await context.newPage();
  const errors: string[] = [];
  page.on("console", (message) => {
    if (message.type() === "error") errors.push(message.text());
  });
  page.on("pageerror", (error) => errors.push(String(error)));
  return { context, page, errors };
}

/** A page on the Control Room's dashboard, once it has drawn. */
export async function openDashboard(session: ViewSession, routes: Record<string, unknown>, options?: Parameters<typeof openView>[2]): Promise<OpenedView> {
  const view = await openView(session, routes, options);
  await view.page.goto(`${session.url}/`);
  await view.page.getByTestId("control-room-dashboard").waitFor();
  return view;
}

/** Opens a dashboard panel the way the owner does: the sidebar's navigation item. */
export async function openFromSidebar(page: Page, label: string): Promise<void> {
  await page.getByRole("navigation", { name: "Control Room" }).getByRole("button", { name: label, exact: true }).click();
}

/** The layout faults of the view shown now, at each of the widths people use (the window's height kept). */
export async function layoutFaultsAcross(page: Page, widths: readonly number[] = [1440, 1000, 760]): Promise<string> {
  const size = page.viewportSize() ?? { width: 1440, height: 900 };
  const found: string[] = [];
  for (const width of widths) {
    await page.setViewportSize({ width, height: size.height });
    const faults = await checkLayout(forPage(page));
    if (faults.length > 0) found.push(`at ${width} px:\n${formatFaults(faults)}`);
  }
  await page.setViewportSize(size);
  return found.join("\n");
}
