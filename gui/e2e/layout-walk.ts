// The layout walk of the browser tests: the owner's screens at the widths people use (1440,
// 1000 and 760 px), each checked by the layout checker (overlapping text, text out of its box,
// fixed bars over controls, clipped tooltips) and kept as <build>/page-e2e-shots/layout-<width>-<screen>.png.
// The sample team's text is made hostile (fixtures/untrusted-text.json): it must stay in its boxes.
import { join } from "node:path";
import type { Page } from "playwright-core";
import { afterAll, beforeAll } from "vitest";
import sample from "./fixtures/sample-team.json";
import untrusted from "./fixtures/untrusted-text.json";
import { openPage, startBrowserRun, type BrowserRun } from "./harness.mjs";
import { checkLayout, forPage, formatFaults, type LayoutFault } from "./layout-check.mjs";
import { firstStartScript } from "./wizard-support/first-start-bridge";

export const WIDTHS = [
  [1440, 900],
  [1000, 800],
  [760, 900],
] as const;

/** On top of a first start: `onboard` fails, so the launch ends on the handoff's error screen. */
function failingOnboard() {
  const mock = (window as unknown as { __ZELK_MOCK__: { setRoute(route: string, answer: unknown): void } }).__ZELK_MOCK__;
  mock.setRoute("onboard", { reject: "No space left on device" });
}

/**
 * Runs in the page: what the wizard's style sheet promises beyond the layout checker (the
 * eyebrow's dot clear of its text, spoken preview lines as wide as their row, agent names in
 * the accent colour); one line per fault.
 */
function wizardDetails(): string[] {
  const found: string[] = [];
  for (const eyebrow of document.querySelectorAll(".wz-eyebrow")) {
    const dot = eyebrow.querySelector(".wz-pulse");
    const walker = document.createTreeWalker(eyebrow, NodeFilter.SHOW_TEXT);
    let text = walker.nextNode();
    while (text && !text.textContent!.trim()) text = walker.nextNode();
    if (!dot || !text || !dot.getClientRects().length) continue;
    const range = document.createRange();
    range.selectNodeContents(text);
    const room = range.getBoundingClientRect().left - dot.getBoundingClientRect().right;
    if (room < 4) found.push(`the eyebrow's dot is ${room.toFixed(1)}px from "${text.textContent!.trim()}"`);
  }
  for (const row of document.querySelectorAll(".wz-live-preview-row")) {
    const spoken = row.querySelector(".wz-live-preview-text");
    if (!spoken || !spoken.getClientRects().length) continue;
    const share = spoken.getBoundingClientRect().width / row.getBoundingClientRect().width;
    if (share < 0.6) found.push(`a spoken preview line gets ${Math.round(share * 100)}% of its row`);
  }
  for (const name of document.querySelectorAll(".wz-log-line .name")) {
    const probe = document.createElement("span");
    probe.style.color = "var(--accent)";
    name.parentElement!.append(probe);
    const accent = getComputedStyle(probe).color;
    probe.remove();
    if (getComputedStyle(name).color !== accent) found.push(`the agent name "${name.textContent}" is not in the accent colour`);
  }
  return found;
}

export type WalkStart = "new owner" | "failing launch" | "project";

/** A page at one width; its screens are checked by `visit` and their faults gathered. */
async function openWalk(run: BrowserRun, width: number, height: number, start: WalkStart) {
  const scripts = start === "project" ? [] : [firstStartScript()];
  if (start === "failing launch") scripts.push(`(${failingOnboard.toString()})();`);
  const { context, page, errors } = await openPage(run, {
    // The daemon's text at its worst: a right-to-left override in a name, long unbroken strings.
    routes: { ...sample, ...untrusted, "session/switch": { success: true } },
    viewport: { width, height },
    scripts,
  });
  const faults: Record<string, string> = {};
  const visit = async (name: string, options: { tooltips?: boolean } = {}) => {
    const found: LayoutFault[] = await checkLayout(forPage(page), { tooltips: options.tooltips ?? false });
    const details = /^(wizard|guided)-/.test(name) ? await page.evaluate(wizardDetails) : [];
    await page.screenshot({ path: join(run.shots, `layout-${width}-${name}.png`) });
    const lines = [formatFaults(found), ...details.map((d) => `wizard: ${d}`)].filter(Boolean);
    if (lines.length) faults[name] = lines.join("\n");
  };
  /** Closes the page; every screen's faults and the page's errors, for one assertion. */
  const report = async () => {
    await context.close();
    const lines = Object.entries(faults).map(([name, list]) => `--- ${width}px ${name}\n${list}`);
    return { faults: lines.join("\n"), errors };
  };
  return { page, visit, report };
}

export const inMain = (page: Page, name: string | RegExp) =>
  page.getByRole("main").getByRole("button", { name, exact: typeof name === "string" });

// The walks run side by side (three at a time), each in its own page.
export const WALK_TIMEOUT = 600_000;

export interface LayoutWalk {
  /** The address of the file's server of the built page. */
  readonly url: string;
  /** <build>/page-e2e-shots */
  readonly shots: string;
  open(width: number, height: number, start: WalkStart): ReturnType<typeof openWalk>;
}

/** The file's server and browser, started before its walks and closed after them. */
export function layoutWalkForFile(): LayoutWalk {
  let run: BrowserRun | undefined;
  beforeAll(async () => {
    run = await startBrowserRun();
  });
  afterAll(async () => {
    await run?.close();
  });
  const started = () => {
    if (!run) throw new Error("the layout walk's browser has not started");
    return run;
  };
  return {
    get url() {
      return started().server.url;
    },
    get shots() {
      return started().shots;
    },
    open: (width, height, start) => openWalk(started(), width, height, start),
  };
}
