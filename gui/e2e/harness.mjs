// Browser-test harness: builds the page, serves it on 127.0.0.1, drives Debian's Chromium
// with the desktop fake (test/fake-desktop.mjs) answering routes from a table. Plain
// JavaScript so that the benchmark script can run it with node alone.

import { createServer } from "node:http";
import { mkdirSync } from "node:fs";
import { readFile, stat } from "node:fs/promises";
import { dirname, extname, join, normalize, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";
import { desktopScript } from "../test/fake-desktop.mjs";
import { takeOpenSlot } from "../test/open-slots.mjs";

export const GUI_DIR = resolve(dirname(fileURLToPath(import.meta.url)), "..");
export const CHROMIUM = process.env.ZELK_CHROMIUM || "/usr/bin/chromium";
export const CHROMIUM_ARGS = [
  "--headless",
  "--no-sandbox",
  "--disable-gpu",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  "--no-first-run",
];

/** The folder for build output and screenshots: $ZELK_BUILD_DIR, else <repo>/build. */
export function buildDir() {
  const dir = process.env.ZELK_BUILD_DIR ? resolve(process.env.ZELK_BUILD_DIR) : resolve(GUI_DIR, "..", "build");
  mkdirSync(dir, { recursive: true });
  return dir;
}

/** The environment variable naming the built page the run's files serve (see global-setup.ts). */
export const PAGE_DIR_VARIABLE = "ZELK_E2E_PAGE_DIR";

/**
 * The production build of the page that the browser tests serve: the one the global set-up
 * chose for the run, else where a build of the tests' own goes.
 */
export function builtPageDir() {
  return process.env[PAGE_DIR_VARIABLE] || join(buildDir(), "page-e2e", "client");
}

/** The production build of the page into `outDir`; `minify: false` keeps the functions' names (for profiles). */
export async function buildPage(outDir, { minify = true } = {}) {
  const { build } = await import("vite");
  // The test runner sets NODE_ENV=test, which would give React's development build.
  const previous = process.env.NODE_ENV;
  process.env.NODE_ENV = "production";
  try {
    await build({
      root: GUI_DIR,
      configFile: join(GUI_DIR, "vite.config.ts"),
      mode: "production",
      logLevel: "warn",
      build: { outDir, emptyOutDir: true, ...(minify ? {} : { minify: false }) },
    });
  } finally {
    if (previous === undefined) delete process.env.NODE_ENV;
    else process.env.NODE_ENV = previous;
  }
  return outDir;
}

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".css": "text/css",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".json": "application/json",
  ".woff2": "font/woff2",
  ".ico": "image/x-icon",
};

/** Serves a folder; a path that names no file gets index.html, as the desktop's asset lookup does. */
export function startStaticServer(root) {
  const base = resolve(root);
  const server = createServer(async (req, res) => {
    const raw = new URL(req.url ?? "/", "http://127.0.0.1").pathname;
    let path = raw;
    try {
      path = decodeURIComponent(raw);
    } catch {
      // Not valid percent-encoding (/team/%E0): no file has that name, so the page answers.
    }
    const wanted = normalize(join(base, path));
    const inside = wanted === base || wanted.startsWith(base + sep);
    const candidates = inside ? [wanted, `${wanted}.html`, join(wanted, "index.html")] : [];
    candidates.push(join(base, "index.html"));
    for (const file of candidates) {
      try {
        if (!(await stat(file)).isFile()) continue;
        res.writeHead(200, { "Content-Type": TYPES[extname(file)] ?? "application/octet-stream", "Cache-Control": "no-store" });
        res.end(await readFile(file));
        return;
      } catch {
        // next candidate
      }
    }
    res.writeHead(404).end();
  });
  return new Promise((resolveServer) => {
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      resolveServer({ url: `http://127.0.0.1:${port}`, close: () => new Promise((done) => server.close(() => done())) });
    });
  });
}

/**
 * The environment variable that carries the address of the run's one Chromium (started by the
 * browser tests' global set-up); without it each caller launches its own.
 */
export const BROWSER_ENDPOINT_VARIABLE = "ZELK_BROWSER_ENDPOINT";

/** A Chromium the test files connect to: one for the whole run instead of a launch per file. */
export async function startBrowserServer() {
  const { chromium } = await import("playwright-core");
  return chromium.launchServer({ executablePath: CHROMIUM, args: CHROMIUM_ARGS, headless: true });
}

/**
 * A connection to the run's shared Chromium when there is one (closing it leaves the browser
 * running for the other files), else a Chromium of its own.
 */
export async function launchBrowser(endpoint = process.env[BROWSER_ENDPOINT_VARIABLE]) {
  const { chromium } = await import("playwright-core");
  if (endpoint) return chromium.connect(endpoint);
  return chromium.launch({ executablePath: CHROMIUM, args: CHROMIUM_ARGS, headless: true });
}

/**
 * Runs in the page, for the benchmark: the time from navigation to the dashboard's first
 * render, and to the end of the first frame drawn after it.
 */
function recordFirstRender() {
  new MutationObserver((_records, observer) => {
    if (document.querySelector("[data-testid='control-room-dashboard']")) {
      window.__ZELK_FIRST_RENDER_MS__ = performance.now();
      observer.disconnect();
      requestAnimationFrame(() => setTimeout(() => (window.__ZELK_FIRST_FRAME_MS__ = performance.now())));
    }
  }).observe(document, { childList: true, subtree: true });
}

/**
 * The init script for a page: the desktop window as the one desktop fake plays it (its native
 * side answering from `routes`, see test/fake-desktop.mjs), and the first-render clock.
 */
export function mockBridgeScript(routes) {
  return `${desktopScript(routes)}\n(${recordFirstRender.toString()})();`;
}

/**
 * Answers requests to outside services (avatars, web fonts) locally: the tests use no network.
 * An avatar picture comes back as no picture at all (an empty body that does not decode), as
 * on a machine that cannot reach the service, so the page draws its own.
 */
export async function keepOffline(context, origin) {
  // A pattern, not a predicate: Playwright's driver matches a pattern itself and lets the page's
  // own requests through there; a predicate sends every request to the test's process and back.
  const outside = new RegExp(`^(?!${origin.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")}/)`);
  await context.route(outside, (route) => {
    const type = route.request().resourceType();
    if (type === "stylesheet") return route.fulfill({ status: 200, contentType: "text/css", body: "" });
    return route.fulfill({ status: 200, contentType: "image/svg+xml", body: "" });
  });
}

/**
 * Resolves once the page's main thread has had nothing to do (its first render and the answers
 * it asked for are drawn), or after a few seconds; also when the page has gone.
 */
async function settled(page) {
  await page.evaluate(() => new Promise((resolve) => requestIdleCallback(() => resolve(), { timeout: 5_000 }))).catch(() => {});
}

/** One browser and one server of the built page for a test file; `close` ends both. */
export async function startBrowserRun() {
  const shots = join(buildDir(), "page-e2e-shots");
  mkdirSync(shots, { recursive: true });
  const server = await startStaticServer(builtPageDir());
  const browser = await launchBrowser();
  return {
    browser,
    server,
    shots,
    close: async () => {
      await browser.close();
      await server.close();
    },
  };
}

const OPEN_WAIT_MS = 120_000;

/**
 * A new page of the run with the fake desktop bridge answering `routes`, offline, and the
 * page's errors (uncaught errors and console errors) collected in `errors`. `scripts` run in
 * the page after the bridge is installed, before the page's own.
 */
export async function openPage(run, { routes, viewport = { width: 1440, height: 900 }, scripts = [] }) {
  // One of the run's open slots (test/open-slots.mjs), held until the page's first load has
  // settled, or until the page closes if that comes first. The slot shapes the load and is no
  // lock: a test that opens a second page before it loads the first gets it after a while.
  const release = await takeOpenSlot();
  setTimeout(release, 20_000).unref();
  let context;
  let page;
  try {
    // The owner here has asked for reduced motion: endless animations rest, so a page that has
    // settled draws nothing while the next waits for its share of the machine. The real window's
    // tests keep the motion on.
    context = await run.browser.newContext({ viewport, reducedMotion: "reduce" });
    context.once("close", release);
    // One limit for any wait, generous beside the test's own: a wait ends when its condition
    // holds, and a page opened while every file of a run starts at once draws late.
    context.setDefaultTimeout(OPEN_WAIT_MS);
    await keepOffline(context, run.server.url);
    await context.addInitScript({ content: mockBridgeScript(routes) });
    for (const content of scripts) await context.addInitScript({ content });
    page = await context.newPage();
  } catch (error) {
    release();
    throw error;
  }
  page.once("load", () => settled(page).finally(release));
  const errors = [];
  page.on("console", (message) => {
    if (message.type() === "error") errors.push(message.text());
  });
  page.on("pageerror", (error) => errors.push(String(error)));
  return { context, page, errors };
}
