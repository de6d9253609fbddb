// The real-window journey through the Control Room, one row per view: how the owner opens
// it, what shows that its data has arrived, and the name of its screenshot
// (<build>/page-<name>.png). The rows come in walks (CONTROL_ROOM_WALKS), each run on a window
// of its own from the dashboard, by its own test file control-room-<walk>.window.test.ts, so
// that the walks run side by side. A new view adds its row to a walk (in the order a user
// would go, after the rows it starts from); a walk runs its rows in order on one window,
// checks each view's layout and the page's errors, and keeps the screenshot.
//
//   { name: "settings", open: (w) => w.openByNavigation("Settings"), ready: (w) => w.waitForText("Provider keys") },

import { NAV_GROUPS } from "../app/nav-groups";
import type { RealWindow } from "./real-window.mjs";
import { SHELL_PATHS } from "./shell-paths";

/**
 * The window sizes every view is checked at, from a large screen to the window's minimum, in
 * the order of the walk (each step goes through them forth or back, from where the last one ended).
 */
export const WINDOW_SIZES: readonly { width: number; height: number }[] = [
  { width: 1440, height: 900 },
  { width: 1366, height: 768 },
  { width: 1280, height: 800 },
  { width: 1000, height: 700 },
  { width: 900, height: 600 },
];

export interface WindowStep {
  /** The screenshot is kept as <build>/page-<name>.png. */
  name: string;
  /** Opens the view the way the owner does (navigation, buttons). */
  open(w: RealWindow): Promise<void>;
  /** Resolves once the view shows its data. */
  ready(w: RealWindow): Promise<void>;
}

const DASHBOARD = "[data-testid='control-room-dashboard']";
const SIDEBAR = "aside[aria-label='Sidebar']";
const TRUST_CENTRE = "[data-testid='trust-centre']";

/** A specialist of the stand-in's sample team, whose full page the journey opens from the Team chart. */
export const SAMPLE_SPECIALIST = { name: "Theo Park", title: "Lead Engineer" } as const;

/** The dashboard is open and shows the sample team's first waiting decision. */
export const dashboardReady = (w: RealWindow) => w.waitForText("needs your approval.", { scope: DASHBOARD });

/** Every item of the sidebar's navigation in `groups`. */
const navigationSweep = (groups: typeof NAV_GROUPS): WindowStep[] =>
  groups
    .flatMap((group) => group.items)
    .map((item) => ({
      name: `nav-${item.kind}`,
      open: (w) => w.openByNavigation(item.label),
      ready: (w) => w.waitFor(DASHBOARD),
    }));

/** The sidebar's first three groups (Home to Communication) in one walk, the rest (to Help) in another. */
const NAVIGATION_SPLIT = 3;

/** Every other path of the shell, loaded as the window's address. */
const ROUTE_SWEEP: WindowStep[] = SHELL_PATHS.map(([path, heading]) => ({
  name: `route-${decodeURIComponent(path)
    .replace(/[^a-z0-9]+/gi, "-")
    .replace(/^-|-$/g, "")
    .toLowerCase()}`,
  open: (w) => w.openRoute(path),
  ready: (w) => w.waitForText(heading, { scope: "h1" }),
}));

/** The walks by name; each starts on a fresh window showing the dashboard. */
export const CONTROL_ROOM_WALKS = {
  "home-navigation": [
    { name: "dashboard", open: (w) => w.openRoute("/"), ready: dashboardReady },
    ...navigationSweep(NAV_GROUPS.slice(0, NAVIGATION_SPLIT)),
  ],
  "more-navigation": navigationSweep(NAV_GROUPS.slice(NAVIGATION_SPLIT)),
  routes: ROUTE_SWEEP,
  "agents-and-trust": [
    {
      name: "agent-page",
      open: async (w) => {
        await w.openRoute("/");
        await dashboardReady(w);
        await w.openByNavigation("Team");
        await w.click(`Open ${SAMPLE_SPECIALIST.name}'s page`, { selector: "a" });
      },
      ready: (w) => w.waitForText(`${SAMPLE_SPECIALIST.name} · ${SAMPLE_SPECIALIST.title}`, { scope: "h1" }),
    },
    {
      name: "agent-page-jd",
      open: (w) => w.click("Job description", { selector: "[role='tab']" }),
      ready: (w) => w.waitForText("Version history"),
    },
    {
      name: "progress",
      open: async (w) => {
        await w.openRoute("/");
        // Clicked once the team has loaded, not while the first load still moves the layout.
        await dashboardReady(w);
        await w.click("Job progress", { scope: "[data-testid='home-panel']" });
      },
      ready: (w) => w.waitForText("% complete on", { scope: "[data-testid='progress-panel']" }),
    },
    {
      // The sample team's drifting agent, from the sidebar; its drift panel shows once the
      // dashboard's drift poll has brought the agent's signed receipts.
      name: "agent",
      open: (w) => w.click("Jonas Weber", { scope: SIDEBAR }),
      ready: async (w) => {
        await w.waitForText("Show all 30 observations", { scope: "[data-testid='agent-panel']" });
        await w.session.execute(() => document.querySelector("[aria-label='Drift Detected']")?.scrollIntoView({ block: "start" }));
      },
    },
    {
      // A deliverable from the vault, its file read from the project folder through artifacts/get.
      name: "artifact",
      open: async (w) => {
        await w.openByNavigation("Project Vault");
        await w.click("brand-kit.md", { scope: "[data-testid='vault-panel']" });
      },
      ready: (w) => w.waitForText("Kiln & Co. brand kit", { scope: "[data-testid='markdown-view']" }),
    },
    {
      name: "constitution",
      // The sweeps end on a page without the sidebar: back to the dashboard, then its navigation.
      open: async (w) => {
        await w.openRoute("/");
        await dashboardReady(w);
        await w.openByNavigation("Constitution");
      },
      // Scoped to the dashboard: the previous step's page of the same view may still be shown.
      ready: async (w) => {
        await w.waitForText("v6", { scope: `${DASHBOARD} [data-testid='constitution-stats']` });
        await w.waitForText("2 warnings", { scope: `${DASHBOARD} [data-testid='compliance-badge']` });
      },
    },
    {
      name: "trust-centre",
      open: (w) => w.openByNavigation("ULVEK"),
      ready: (w) => w.waitForText("Per-Agent ULVEK Profiles", { scope: TRUST_CENTRE }),
    },
    {
      // The designer's swap two days ago, through the overview's critical button, with the
      // evidence behind it.
      name: "trust-autoswap",
      open: (w) => w.click("2 critical", { scope: TRUST_CENTRE, exact: true }),
      ready: (w) => w.waitForText("What led to the swap", { scope: TRUST_CENTRE }),
    },
  ],
  "health-and-dialogs": [
    {
      name: "health-board",
      open: (w) => w.openByNavigation("Agent Health"),
      ready: (w) => w.waitForText("How health scores work", { scope: "[data-testid='health-board']" }),
    },
    {
      // The page is reached by its address; its first sweep has arrived once "last sweep" shows.
      name: "agent-health",
      open: (w) => w.openRoute("/drift"),
      ready: async (w) => {
        await w.waitFor("[data-testid='last-sweep']");
        await w.waitForText("Agents (5)", { scope: "[data-testid='agent-health']" });
      },
    },
    {
      name: "bench",
      open: async (w) => {
        await w.openRoute("/");
        await dashboardReady(w);
        await w.openByNavigation("Bench");
      },
      ready: (w) => w.waitForText("benched", { scope: DASHBOARD }),
    },
    {
      name: "new-project",
      open: async (w) => {
        await w.click("", { scope: "aside[aria-label='Sidebar']", selector: "button[aria-expanded]" });
        // The switcher's list opens in the floating layer above the page, not inside the sidebar.
        await w.click("New Project", { scope: "[data-floating-layer]" });
      },
      ready: (w) => w.waitForText("Start something new", { scope: DASHBOARD }),
    },
    {
      name: "import-screen",
      open: (w) => w.openRoute("/onboarding/import?path=/work/sessions/qa-lead/&title=QA%20Lead"),
      ready: (w) => w.waitForText("ZELK screened your inbound agent.", { scope: "h1" }),
    },
    {
      // The checker tabs round the open dialog in the engine the owner runs.
      name: "rename-dialog",
      open: async (w) => {
        await w.openRoute("/");
        await dashboardReady(w);
        await w.click("Jonas Weber", { scope: SIDEBAR });
        await w.click("Rename", { scope: "[data-testid='agent-panel']", exact: true });
      },
      ready: (w) => w.waitFor("dialog[open]"),
    },
    {
      // Escape from the dialog's buttons closes it; the focus is back on the button that opened it.
      name: "rename-dialog-closed",
      open: async (w) => {
        await w.session.execute(() => (document.querySelector("dialog[open] button") as HTMLElement | null)?.focus());
        await w.session.pressKey("Escape");
      },
      ready: (w) =>
        w.session.waitUntil(() => !document.querySelector("dialog[open]") && document.activeElement?.textContent?.trim() === "Rename", [], {
          what: "the dialog closed and Rename focused again",
        }),
    },
    {
      // The advisor proposes an amendment: its reply and the amendment's buttons in sight
      // together. On the page of its own, so that only the page's own layout is in question.
      name: "constitution-advisor",
      open: async (w) => {
        await w.openRoute("/constitution");
        await w.waitForText("v6", { scope: "[data-testid='constitution-stats']" });
        await w.click("Constitution Advisor", { scope: "[data-testid='constitution-page']" });
        await w.type("[aria-label='Ask the advisor']", "Can agents talk directly across departments?");
        await w.session.pressKey("Enter");
      },
      ready: (w) =>
        w.session.waitUntil(
          () => {
            const drawn = (el: Element | null | undefined) => {
              if (!el) return false;
              const r = el.getBoundingClientRect();
              const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
              return !!hit && el.contains(hit);
            };
            const pending = document.querySelector("[aria-label='Pending Amendment']");
            const buttons = [...(pending?.querySelectorAll("button") ?? [])];
            const replies = [...document.querySelectorAll("[data-testid='advisor-conversation'] p")];
            return (
              buttons.length === 2 &&
              buttons.every(drawn) &&
              /Want me to enable it\?$/.test(replies.at(-1)?.textContent ?? "") &&
              drawn(replies.at(-1))
            );
          },
          [],
          { what: "the advisor's reply and the amendment's buttons in sight" },
        ),
    },
  ],
} satisfies Record<string, readonly WindowStep[]>;

export type WalkName = keyof typeof CONTROL_ROOM_WALKS;

/** Every step of every walk. */
export const CONTROL_ROOM_STEPS: readonly WindowStep[] = Object.values(CONTROL_ROOM_WALKS).flat();
