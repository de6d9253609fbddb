// Browser-test support shared by the dashboard's panel tests: fixture times moved to the real
// clock, and the layout checker at the widths people use.

import type { Page } from "playwright-core";
import { checkLayout, forPage } from "./layout-check.mjs";

// The fixtures are written for 2026-02-01 10:00 UTC; the page reads the real clock, so every
// time moves by the same offset and "12m ago" stays twelve minutes ago.
const WRITTEN_FOR = Date.parse("2026-02-01T10:00:00Z");
const ISO = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d+)?Z$/;

function shiftTimes(value: unknown, offset: number): unknown {
  if (typeof value === "string" && ISO.test(value)) return new Date(Date.parse(value) + offset).toISOString();
  if (typeof value === "number" && value > 1.6e12) return value + offset;
  if (Array.isArray(value)) return value.map((v) => shiftTimes(v, offset));
  if (value && typeof value === "object") return Object.fromEntries(Object.entries(value).map(([k, v]) => [k, shiftTimes(v, offset)]));
  return value;
}

/** The route answers with every fixture time moved to now. */
export function routesForNow(routes: Record<string, unknown>): Record<string, unknown> {
  return shiftTimes(routes, Date.now() - WRITTEN_FOR) as Record<string, unknown>;
}

/** The layout checker's faults at the widths people use, each named with its width. */
export async function layoutFaults(page: Page): Promise<string[]> {
  const found: string[] = [];
  for (const width of [1440, 1000, 760]) {
    await page.setViewportSize({ width, height: 900 });
    for (const fault of await checkLayout(forPage(page))) found.push(`${width}px ${fault.check}: ${fault.what}`);
  }
  await page.setViewportSize({ width: 1440, height: 900 });
  return found;
}
