// The governance views in headless Chromium: the sample team with the governance fixture's
// answers, and the two answers that depend on the request (a role's skill assignments, one
// conversation's messages).

import type { Page } from "playwright-core";
import sample from "../fixtures/sample-team.json";
import fixture from "../fixtures/governance.json";
import { openDashboard, openView, type OpenedView, type ViewSession } from "../view-support";

const { governance: byRequest, ...answers } = fixture;

export const GOVERNANCE_ROUTES: Record<string, unknown> = { ...sample, ...answers };

function answerByRequest(data: typeof byRequest) {
  const mock = (window as unknown as { __ZELK_MOCK__: { setRoute(route: string, answer: unknown): void } }).__ZELK_MOCK__;
  const slugs = data.assignmentsBySlug as Record<string, unknown[]>;
  const conversations = data.conversationsById as Record<string, unknown>;
  mock.setRoute("skills/assigned", (body: { role_slug?: string }) => slugs[body?.role_slug ?? ""] ?? []);
  mock.setRoute(
    "steward/conversation/get",
    (body: { conversation_id?: string }) => conversations[body?.conversation_id ?? ""] ?? { reject: "Not found" },
  );
}

const BY_REQUEST = { initScript: `(${answerByRequest.toString()})(${JSON.stringify(byRequest)});` };

/** A page of the file's session on the governance answers, those that depend on the request included. */
export function openGovernancePage(session: ViewSession, routes = GOVERNANCE_ROUTES): Promise<OpenedView> {
  return openView(session, routes, BY_REQUEST);
}

/** The same, on the Control Room's dashboard once it has drawn. */
export function openGovernanceDashboard(session: ViewSession, routes = GOVERNANCE_ROUTES): Promise<OpenedView> {
  return openDashboard(session, routes, BY_REQUEST);
}

/** The daemon routes the page has called, with their bodies. */
export async function routeCalls(page: Page): Promise<{ route: string; body: unknown }[]> {
  return page.evaluate(() =>
    (window as unknown as { __ZELK_MOCK__: { calls: { cmd: string; args: { route: string; body: unknown } }[] } }).__ZELK_MOCK__.calls
      .filter((c) => c.cmd === "api_call")
      .map((c) => ({ route: c.args.route, body: c.args.body })),
  );
}
