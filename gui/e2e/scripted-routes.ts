// Browser-test support on top of the harness's mock bridge: routes that answer a sequence
// (each call takes the next answer, the last one repeats; `{ "reject": text }` fails the call)
// and a log of every api_call that survives the page's own reloads (kept in sessionStorage).

import type { BrowserContext, Page } from "playwright-core";

export type ScriptedAnswer = unknown | { reject: string };

const LOG_KEY = "zelk-e2e:route-calls";

function installScriptedRoutes(arg: { scripted: Record<string, unknown[]>; logKey: string }) {
  const internals = (window as unknown as { __ZELK_INTERNALS__: { invoke: (cmd: string, args?: Record<string, unknown>) => Promise<unknown> } }).__ZELK_INTERNALS__;
  const plain = internals.invoke.bind(internals);
  const used: Record<string, number> = JSON.parse(sessionStorage.getItem(`${arg.logKey}:used`) ?? "{}");
  internals.invoke = (cmd, args = {}) => {
    if (cmd !== "api_call") return plain(cmd, args);
    const route = String(args.route);
    const log = JSON.parse(sessionStorage.getItem(arg.logKey) ?? "[]");
    log.push({ route, body: args.body ?? null });
    sessionStorage.setItem(arg.logKey, JSON.stringify(log));
    const answers = arg.scripted[route];
    if (!answers) return plain(cmd, args);
    const index = Math.min(used[route] ?? 0, answers.length - 1);
    used[route] = (used[route] ?? 0) + 1;
    sessionStorage.setItem(`${arg.logKey}:used`, JSON.stringify(used));
    const answer = answers[index] as { reject?: unknown } | null;
    return new Promise((resolve, reject) =>
      setTimeout(() => {
        if (answer && typeof answer === "object" && typeof answer.reject === "string") reject(answer.reject);
        else resolve(structuredClone(answer));
      }, 0),
    );
  };
}

/** Call after the harness's mock bridge script, so this one wraps it. */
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
  browser: import("playwright-core").Browser,
  origin: string,
  routes: Record<string, unknown>,
  scripted: Record<string, ScriptedAnswer[]> = {},
  viewport = { width: 1440, height: 900 },
): Promise<OpenedPage> {
  const { keepOffline, mockBridgeScript } = await import("./harness.mjs");
  const context = await browser.newContext({ viewport });
  await keepOffline(context, origin);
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
  const { checkLayout, forPage, formatFaults } = await import("./layout-check.mjs");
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
