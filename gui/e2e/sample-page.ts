// What the browser tests of the dashboard's views share: the sample team's answers moved to
// today, a page opened on them, and the layout checker's faults at the widths people use.

import type { Browser, Page } from "playwright-core";
import sample from "./fixtures/sample-team.json";
import { openMockPage } from "./harness.mjs";
import { checkLayout, forPage } from "./layout-check.mjs";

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

/** The layout checker's faults at 1440, 1000 and 760 px, each named with its width. */
export async function layoutFaults(page: Page): Promise<string[]> {
  const found: string[] = [];
  for (const width of [1440, 1000, 760]) {
    await page.setViewportSize({ width, height: 900 });
    for (const fault of await checkLayout(forPage(page))) found.push(`${width}px ${fault.check}: ${fault.what}`);
  }
  await page.setViewportSize({ width: 1440, height: 900 });
  return found;
}

export interface SamplePage {
  page: Page;
  errors: string[];
  close: () => Promise<void>;
}

/** The Control Room at `path` on the sample team's answers with `extra` merged over them. */
export async function openSamplePage(browser: Browser, origin: string, extra: Record<string, unknown>, path = "/"): Promise<SamplePage> {
  const routes = shiftTimes({ ...sample, ...extra }, Date.now() - WRITTEN_FOR) as Record<string, unknown>;
  const { context, page, errors } = await openMockPage(browser, origin, routes);
  await page.goto(`${origin}${path}`);
  return { page, errors, close: () => context.close() };
}
