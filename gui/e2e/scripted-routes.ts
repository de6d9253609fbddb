// Routes that answer a sequence in the browser tests (each call takes the next answer, the
// last one repeats; `{ "reject": text }` fails the call), and a log of every api_call that
// survives the page's own reloads (kept in sessionStorage).

import type { Page } from "playwright-core";
import { openView, type OpenedView, type ViewSession } from "./view-support";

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

export async function routeCalls(page: Page, route?: string): Promise<{ route: string; body: unknown }[]> {
  const all = (await page.evaluate((key) => JSON.parse(sessionStorage.getItem(key) ?? "[]"), LOG_KEY)) as {
    route: string;
    body: unknown;
  }[];
  return route ? all.filter((c) => c.route === route) : all;
}

/** A fresh page of the file's session with the mock bridge answering `routes`, the scripted ones on top. */
export function openScripted(
  session: ViewSession,
  routes: Record<string, unknown>,
  scripted: Record<string, ScriptedAnswer[]> = {},
  viewport = { width: 1440, height: 900 },
): Promise<OpenedView> {
  return openView(session, routes, {
    width: viewport.width,
    height: viewport.height,
    initScript: `(${installScriptedRoutes.toString()})(${JSON.stringify({ scripted, logKey: LOG_KEY })});`,
  });
}
