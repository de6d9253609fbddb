// The families of views that generated odd daemon answers are tried on: every case is one page
// on the sample team with one or two of its answers changed (see odd-data.ts). Each family has
// its own fixed seed, so the cases are the same on every run; a case that breaks a view is kept
// below with the seed that found it. Cases still open are listed in OPEN and do not fail the
// default run; ZELK_ODD_DATA_STRICT=1 runs them as failures too.

import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import live from "./fixtures/live.json";
import settings from "./fixtures/settings.json";
import team from "./fixtures/team.json";
import today from "./fixtures/today.json";
import trust from "./fixtures/trust.json";
import { applyCase, describeCase, familyCases, familyRoutes, openCaseWindow, type ViewFamily } from "./odd-data";
import { viewSessionForFile } from "./view-support";

const fromSidebar = (label: RegExp) => async (page: Page) => {
  await page.getByRole("complementary", { name: "Sidebar" }).getByRole("button", { name: label }).first().click();
};

const FAMILIES: readonly ViewFamily[] = [
  {
    name: "home",
    path: "/",
    mutate: ["personas", "tasks", "decisions", "today", "channel", "live/recent", "live/agents_status", "acp/assumptions", "session/meta"],
    heading: (page) => page.getByTestId("home-panel").getByRole("heading", { level: 2 }),
    seed: 2601,
    runs: 10,
  },
  {
    name: "today",
    path: "/today",
    extra: today,
    mutate: ["today", "decisions", "personas"],
    heading: (page) => page.getByRole("heading", { level: 1 }),
    seed: 2602,
    runs: 10,
  },
  {
    name: "live",
    path: "/live",
    extra: live,
    mutate: ["live/recent", "channel", "live/agents_status", "personas"],
    heading: (page) => page.getByRole("heading", { level: 1, name: "Team communication." }),
    seed: 2603,
    runs: 10,
  },
  {
    name: "agent page",
    path: "/team/cto",
    extra: team,
    mutate: ["personas", "skills", "jd", "skills/assigned", "audit/sentences"],
    heading: (page) => page.getByRole("heading", { level: 1 }),
    seed: 2604,
    runs: 10,
  },
  {
    name: "settings",
    path: "/settings",
    extra: settings,
    mutate: ["session/meta", "health/config", "settings/credentials", "personas"],
    heading: (page) => page.getByRole("heading", { level: 1, name: "Settings" }),
    seed: 2605,
    runs: 10,
  },
  {
    name: "trust centre",
    path: "/",
    extra: trust,
    open: fromSidebar(/^ULVEK/),
    mutate: ["ulvek/band", "drift/sweep", "drift/history", "drift/rate", "receipt/history", "audit/sentences", "personas"],
    heading: (page) => page.getByTestId("trust-centre").getByRole("heading", { level: 2, name: "ULVEK" }),
    seed: 2606,
    runs: 10,
  },
  {
    name: "health board",
    path: "/",
    extra: trust,
    open: fromSidebar(/^Agent Health/),
    mutate: ["personas", "drift/sweep", "ulvek/band", "audit/sentences"],
    heading: (page) => page.getByTestId("health-board").getByRole("heading", { level: 2, name: "Agent Health" }),
    seed: 2607,
    runs: 10,
  },
  {
    name: "agent health page",
    path: "/drift",
    extra: trust,
    mutate: ["drift/sweep", "drift/history", "drift/rate", "receipt/history", "personas"],
    heading: (page) => page.getByRole("heading", { level: 1, name: "Agent health across the team." }),
    seed: 2608,
    runs: 10,
  },
];

/**
 * Cases the generator found that still break a view, by family, as the case reads. A listed
 * case that holds again is said at the end of its family's run.
 */
const OPEN: Readonly<Record<string, readonly string[]>> = {};

const STRICT = process.env.ZELK_ODD_DATA_STRICT === "1";

/**
 * The families in each test file's share: together they are minutes of page loads, more than
 * one file should hold. Every family is in one share.
 */
const SHARES = {
  dashboard: ["home", "trust centre", "health board"],
  pages: ["today", "live", "agent health page"],
  team: ["agent page", "settings"],
} as const satisfies Record<string, readonly string[]>;

const shared = Object.values(SHARES).flat() as string[];
const unshared = FAMILIES.filter((f) => shared.filter((name) => name === f.name).length !== 1).map((f) => f.name);
if (unshared.length > 0 || shared.length !== FAMILIES.length) {
  throw new Error(`each view family belongs to exactly one test file's share: ${unshared.join(", ") || "a share names no family"}`);
}

/** The families of one share, each a test on one window of its own. */
export function describeOddFamilies(share: keyof typeof SHARES): void {
  const families = FAMILIES.filter((f) => (SHARES[share] as readonly string[]).includes(f.name));

  describe("views on generated odd daemon answers", () => {
    const views = viewSessionForFile();

    it.each(families.map((family) => [family.name, family] as const))("%s", { timeout: 180_000 }, async (_name, family) => {
      const routes = familyRoutes(family);
      const open = new Set(OPEN[family.name] ?? []);
      const broken: string[] = [];
      const mended: string[] = [];
      const window = await openCaseWindow(views.current, family);
      for (const odd of familyCases(family)) {
        const name = describeCase(odd);
        const started = Date.now();
        const faults = await window.faultsOf(applyCase(routes, odd));
        if (process.env.ZELK_ODD_DATA_TRACE === "1")
          console.info(`[${family.name}] ${Date.now() - started} ms ${name}: ${faults.join(" | ").slice(0, 400)}`);
        if (faults.length > 0 && (STRICT || !open.has(name))) broken.push(`${name}\n    ${faults.join("\n    ")}`);
        if (faults.length === 0 && open.has(name)) mended.push(name);
      }
      await window.close();
      // A listed case that holds now is said, so that it can leave the list.
      if (mended.length > 0) console.info(`[${family.name}] holds now, can leave the open list:\n  ${mended.join("\n  ")}`);
      expect(broken, `seed ${family.seed}`).toEqual([]);
    });
  });
}
