// Browser-test support on top of the harness: one browser and page server per test file,
// routes that answer a sequence (each call takes the next answer, the last one repeats;
// `{ "reject": text }` fails the call), a log of every api_call that survives the page's own
// reloads (kept in sessionStorage), and the layout checker at the widths people use.

import { mkdirSync } from "node:fs";
import { join } from "node:path";
import type { Browser, BrowserContext, Page } from "playwright-core";
import { afterAll, beforeAll } from "vitest";
import { buildDir, builtPageDir, keepOffline, launchBrowser, mockBridgeScript, startStaticServer } from "./harness.mjs";
import { checkLayout, forPage, formatFaults } from "./layout-check.mjs";

export interface BrowserSuite {
  browser: Browser;
  /** The origin the built page is served from. */
  url: string;
  /** Where screenshots are kept: <build>/page-e2e-shots. */
  shots: string;
}

/** Starts the page server and Chromium before the file's tests and stops them after. */
export function browserSuite(): BrowserSuite {
  const suite = {} as BrowserSuite;
  let server: { url: string; close: () => Promise<void> } | undefined;
  beforeAll(async () => {
    suite.shots = join(buildDir(), "page-e2e-shots");
    mkdirSync(suite.shots, { recursive: true });
    server = await startStaticServer(builtPageDir());
    suite.url = server.url;
    suite.browser = await launchBrowser();
  });
  afterAll(async () => {
    await suite.browser?.close();
    await server?.close();
  });
  return suite;
}

export type ScriptedAnswer = unknown | { reject: string };

const LOG_KEY = "zelk-e2e:route-calls";

function installScriptedRoutes(arg: { scripted: Record<string, unknown[]>; logKey: string }) {
  type Call = { cmd: string; args: { route?: unknown; body?: unknown } };
  const mock = (window as unknown as { __ZELK_MOCK__: { answer?: (call: Call) => unknown } }).__ZELK_MOCK__;
  const used: Record<string, number> = JSON.parse(sessionStorage.getItem(`${arg.logKey}:used`) ?? "{}");
  mock.answer = (call) => {
    if (call.cmd !== "api_call") return undefined;
    const route = String(call.args.route);
    const log = JSON.parse(sessionStorage.getItem(arg.logKey) ?? "[]");
    log.push({ route, body: call.args.body ?? null });
    sessionStorage.setItem(arg.logKey, JSON.stringify(log));
    const answers = arg.scripted[route];
    if (!answers) return undefined;
    const index = Math.min(used[route] ?? 0, answers.length - 1);
    used[route] = (used[route] ?? 0) + 1;
    sessionStorage.setItem(`${arg.logKey}:used`, JSON.stringify(used));
    const answer = answers[index] as { reject?: unknown } | null;
    if (answer && typeof answer === "object" && typeof answer.reject === "string") return { error: answer.reject };
    return { ok: structuredClone(answer) };
  };
}

/** Call after the harness's desktop script: this one answers through the fake's own hook. */
export async function scriptRoutes(context: BrowserContext, scripted: Record<string, ScriptedAnswer[]>): Promise<void> {
  await context.addInitScript(installScriptedRoutes, { scripted, logKey: LOG_KEY });
}

export async function routeCalls(page: Page, route?: string): Promise<{ route: string; body: unknown }[]> {
  const all = (await page.evaluate((key) => JSON.parse(sessionStorage.getItem(key) ?? "[]"), LOG_KEY)) as { route: string; body: unknown }[];
  return route ? all.filter((c) => c.route === route) : all;
}

export interface OpenedPage {
  context: BrowserContext;
  page: Page;
  /** Console errors and page errors seen so far. */
  errors: string[];
}

/** A fresh page with the mock bridge answering `routes`, the scripted ones on top, offline. */
export async function openScripted(
  suite: BrowserSuite,
  routes: Record<string, unknown>,
  scripted: Record<string, ScriptedAnswer[]> = {},
  viewport = { width: 1440, height: 900 },
): Promise<OpenedPage> {
  const context = await suite.browser.newContext({ viewport });
  await keepOffline(context, suite.url);
  await context.addInitScript({ content: mockBridgeScript(routes) });
  await scriptRoutes(context, scripted);
  const page = await context.newPage();
  const errors: string[] = [];
  page.on("console", (message) => {
    if (message.type() === "error") errors.push(message.text());
  });
  page.on("pageerror", (error) => errors.push(String(error)));
  return { context, page, errors };
}

export const LAYOUT_WIDTHS = [1440, 1000, 760] as const;

/** The layout checker's faults of what the page shows, at each width, as one text ("" when clean). */
export async function layoutFaultsAtWidths(page: Page, height = 900): Promise<string> {
  const lines: string[] = [];
  const original = page.viewportSize();
  for (const width of LAYOUT_WIDTHS) {
    await page.setViewportSize({ width, height });
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => done(null)))));
    const faults = await checkLayout(forPage(page));
    if (faults.length > 0) lines.push(`at ${width} px:\n${formatFaults(faults)}`);
  }
  if (original) await page.setViewportSize(original);
  return lines.join("\n");
}
