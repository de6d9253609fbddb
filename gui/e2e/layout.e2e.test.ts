// What the owner sees, at the widths people use (1440, 1000 and 760 px): every wizard screen
// of both tracks and every Control Room view, each checked by the layout checker (overlapping
// text, text out of its box, fixed bars over controls, clipped tooltips). Screenshots are kept
// as <build>/page-e2e-shots/layout-<width>-<screen>.png. The sample team's text is made hostile
// (fixtures/untrusted-text.json): it must stay in its boxes.
import { join } from "node:path";
import type { Page } from "playwright-core";
import { afterAll, beforeAll, describe, it } from "vitest";
import { NAV_GROUPS } from "../app/nav-groups";
import sample from "./fixtures/sample-team.json";
import untrusted from "./fixtures/untrusted-text.json";
import { openPage, startBrowserRun, type BrowserRun } from "./harness.mjs";
import { checkLayout, forPage, formatFaults, type LayoutFault } from "./layout-check.mjs";
import { SHELL_PATHS } from "./shell-paths";
import { firstStartScript } from "./wizard-support/first-start-bridge";

const WIDTHS = [
  [1440, 900],
  [1000, 800],
  [760, 900],
] as const;

let run: BrowserRun;

beforeAll(async () => {
  run = await startBrowserRun();
});

afterAll(async () => {
  await run?.close();
});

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

/** A page at one width; its screens are checked by `visit` and their faults gathered. */
async function open(width: number, height: number, start: "new owner" | "failing launch" | "project") {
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

const inMain = (page: Page, name: string | RegExp) => page.getByRole("main").getByRole("button", { name, exact: typeof name === "string" });

// The walks run side by side (three at a time), each in its own page.
const WALK_TIMEOUT = 600_000;

describe.concurrent.each(WIDTHS)("layout at %i px", (width, height) => {
  it(
    "wizard, standard track",
    async ({ expect }) => {
      const { page, visit, report } = await open(width, height, "new owner");
      await page.goto(`${run.server.url}/`);
      await page.getByRole("heading", { level: 1, name: "What’s your idea?" }).waitFor();
      await visit("wizard-welcome");
      await inMain(page, "Start building ->").click();
      await inMain(page, /Build an app, site, or game/).click();
      await visit("wizard-intent");
      await inMain(page, "Continue").click();
      await page
        .getByLabel("Project description")
        .fill("A browser game where kids build robots, unlock parts and share their creations with friends at school and at home.");
      await visit("wizard-tell-us-more");
      await inMain(page, "Continue").click();
      await page.getByPlaceholder("Candle Co., Side Project Alpha, My First App").fill("Robot Garage");
      await visit("wizard-project-name");
      await inMain(page, "Continue").click();
      await page.getByPlaceholder("First name").fill("Bea");
      await inMain(page, "Founder").click();
      await visit("wizard-your-role");
      await inMain(page, "Continue").click();
      await page.getByRole("radio", { name: /Keep me in the loop/ }).click();
      await visit("wizard-operating-style");
      await inMain(page, "Continue").click();
      await inMain(page, /I already started somewhere/).click();
      await inMain(page, /Advanced: keys or tools/).click();
      await inMain(page, "Cursor").click();
      await visit("wizard-connections");
      await inMain(page, "Continue").click();
      await page.getByText("Ready to start").waitFor({ timeout: 30_000 });
      await visit("wizard-team-proposal");
      await inMain(page, "Start work").click();
      await page.getByText("Starting the first steps now.").waitFor({ timeout: 30_000 });
      await visit("wizard-factory-online");
      expect(await report()).toEqual({ faults: "", errors: [] });
    },
    WALK_TIMEOUT,
  );

  it(
    "wizard, developer track",
    async ({ expect }) => {
      const { page, visit, report } = await open(width, height, "new owner");
      await page.goto(`${run.server.url}/`);
      await inMain(page, /^Developer\? Bring your own harness/).click();
      await page.getByText("Connect the stack. Stop being the runtime.").waitFor();
      await page.getByPlaceholder("zelk-control-room").fill("auth-fix");
      await page.getByLabel("Your name").fill("Dev");
      await page.getByPlaceholder(/Paste the repo goal/).fill("Fix the broken OAuth flow in our Next.js app and add tests.");
      await inMain(page, "Claude Code").click();
      await visit("wizard-developer-lane");
      await inMain(page, "Continue").click();
      await page.getByText("Ready to start").waitFor({ timeout: 30_000 });
      await visit("wizard-developer-team");
      expect(await report()).toEqual({ faults: "", errors: [] });
    },
    WALK_TIMEOUT,
  );

  it(
    "wizard, guided example (a young owner's pet-care idea) to a failed launch",
    async ({ expect }) => {
      const { page, visit, report } = await open(width, height, "failing launch");
      await page.goto(`${run.server.url}/`);
      await inMain(page, "Start building ->").click();
      await page.getByLabel("Not sure?").fill("Maybe I could walk dogs this summer for my neighbors and make $1,000");
      await visit("guided-intent-free-text");
      await inMain(page, "Continue").click();
      await page.getByText("What ZELK heard").waitFor();
      await visit("guided-heard-summary");
      await inMain(page, "Continue").click();
      await page.getByPlaceholder("Candle Co., Side Project Alpha, My First App").fill("Summer Dogs");
      await inMain(page, "Continue").click();
      await page.getByPlaceholder("First name").fill("Sam");
      await inMain(page, "Student").click();
      await inMain(page, "Continue").click();
      await page.getByText("Here is how this will work.").waitFor();
      await visit("guided-how-zelk-helps");
      await inMain(page, "Continue").click();
      await page.getByText("Did you already write anything about this?").waitFor();
      await visit("guided-optional-import");
      await inMain(page, "Continue").click();
      await page.getByText("Ready to start").waitFor({ timeout: 30_000 });
      await inMain(page, "Start work").click();
      await page.getByText("Setup needs attention").waitFor({ timeout: 60_000 });
      await visit("guided-launch-failed");
      expect(await report()).toEqual({ faults: "", errors: [] });
    },
    WALK_TIMEOUT,
  );

  it(
    "every Control Room view",
    async ({ expect }) => {
      const { page, visit, report } = await open(width, height, "project");
      await page.goto(`${run.server.url}/`);
      await page.getByTestId("control-room-dashboard").waitFor();
      await page.getByText("Cy Vance needs your approval.").waitFor();
      await visit("home", { tooltips: true });
      await page.getByTestId("org-health").hover();
      await page.getByRole("tooltip").waitFor();
      await page.screenshot({ path: join(run.shots, `layout-${width}-home-tooltip.png`) });
      const navigation = page.getByRole("navigation", { name: "Control Room" });
      for (const item of NAV_GROUPS.flatMap((group) => group.items)) {
        const drawer = page.getByRole("button", { name: "Open navigation" });
        if (await drawer.isVisible()) await drawer.click();
        await navigation
          .getByRole("button", { name: new RegExp(`^${item.label}`) })
          .first()
          .click();
        await page.getByTestId("control-room-dashboard").waitFor();
        await visit(`panel-${item.kind}`);
      }
      for (const [path, heading] of SHELL_PATHS) {
        await page.goto(`${run.server.url}${path}`);
        await page.getByRole("heading", { level: 1, name: heading }).waitFor();
        await visit(
          `page-${decodeURIComponent(path)
            .replace(/[^a-z0-9]+/gi, "-")
            .replace(/^-|-$/g, "")
            .toLowerCase()}`,
        );
      }
      expect(await report()).toEqual({ faults: "", errors: [] });
    },
    WALK_TIMEOUT,
  );
});
