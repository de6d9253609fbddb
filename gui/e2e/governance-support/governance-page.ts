// The governance views in headless Chromium: the sample team with the governance fixture's
// answers, the two answers that depend on the request (a role's skill assignments, one
// conversation's messages), console errors collected, the layout checked at three widths.

import { mkdirSync } from "node:fs";
import { join } from "node:path";
import type { Browser, BrowserContext, Page } from "playwright-core";
import { afterAll, beforeAll } from "vitest";
import sample from "../fixtures/sample-team.json";
import fixture from "../fixtures/governance.json";
import { buildDir, builtPageDir, keepOffline, launchBrowser, mockBridgeScript, startStaticServer } from "../harness.mjs";
import { checkLayout, forPage, formatFaults } from "../layout-check.mjs";

const { governance: byRequest, ...answers } = fixture;

export const GOVERNANCE_ROUTES: Record<string, unknown> = { ...sample, ...answers };

function answerByRequest(data: typeof byRequest) {
  const mock = (window as unknown as { __ZELK_MOCK__: { setRoute(route: string, answer: unknown): void } }).__ZELK_MOCK__;
  const slugs = data.assignmentsBySlug as Record<string, unknown[]>;
  const conversations = data.conversationsById as Record<string, unknown>;
  mock.setRoute("skills/assigned", (body: { role_slug?: string }) => slugs[body?.role_slug ?? ""] ?? []);
  mock.setRoute("steward/conversation/get", (body: { conversation_id?: string }) =>
    conversations[body?.conversation_id ?? ""] ?? { reject: "Not found" },
  );
}

export interface OpenPage {
  context: BrowserContext;
  page: Page;
  errors: string[];
}

export async function openGovernancePage(browser: Browser, origin: string, routes = GOVERNANCE_ROUTES): Promise<OpenPage> {
  const context = await browser.newContext({ viewport: { width: 1440, height: 900 } });
  await keepOffline(context, origin);
  await context.addInitScript({ content: mockBridgeScript(routes) });
  await context.addInitScript({ content: `(${answerByRequest.toString()})(${JSON.stringify(byRequest)});` });
  const page = await context.newPage();
  const errors: string[] = [];
  page.on("console", (message) => {
    if (message.type() === "error") errors.push(message.text());
  });
  page.on("pageerror", (error) => errors.push(String(error)));
  return { context, page, errors };
}

/** The daemon routes the page has called, with their bodies. */
export async function routeCalls(page: Page): Promise<{ route: string; body: unknown }[]> {
  return page.evaluate(() =>
    (window as unknown as { __ZELK_MOCK__: { calls: { cmd: string; args: { route: string; body: unknown } }[] } }).__ZELK_MOCK__.calls
      .filter((c) => c.cmd === "api_call")
      .map((c) => ({ route: c.args.route, body: c.args.body })),
  );
}

export const LAYOUT_WIDTHS = [1440, 1000, 760] as const;

/** Layout faults of what the page shows at each width, keeping a screenshot per width. */
export async function layoutFaultsAtWidths(page: Page, shot: (width: number) => string): Promise<string> {
  const found: string[] = [];
  for (const width of LAYOUT_WIDTHS) {
    await page.setViewportSize({ width, height: 900 });
    const faults = await checkLayout(forPage(page));
    if (faults.length > 0) found.push(`at ${width} px:\n${formatFaults(faults)}`);
    await page.screenshot({ path: shot(width) });
  }
  await page.setViewportSize({ width: 1440, height: 900 });
  return found.join("\n");
}

export interface GovernanceBrowser {
  browser: Browser;
  /** The static server's origin. */
  origin: string;
  /** Where a screenshot of that name is kept: <build>/page-e2e-shots/<name>.png. */
  shot(name: string): string;
}

/** Inside a describe: the built page served and one Chromium for its tests, closed after them. */
export function useGovernanceBrowser(): GovernanceBrowser {
  const shots = join(buildDir(), "page-e2e-shots");
  let server: { url: string; close: () => Promise<void> } | undefined;
  const handle = {
    browser: undefined as unknown as Browser,
    get origin() {
      return server?.url ?? "";
    },
    shot: (name: string) => join(shots, `${name}.png`),
  };
  beforeAll(async () => {
    mkdirSync(shots, { recursive: true });
    server = await startStaticServer(builtPageDir());
    handle.browser = await launchBrowser();
  });
  afterAll(async () => {
    await handle.browser?.close();
    await server?.close();
  });
  return handle;
}
