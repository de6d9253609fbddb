// Page figures: JavaScript and CSS sizes (raw and gzip) of the built page, the time from
// navigation to the dashboard's first render in headless Chromium with a fake bridge, and for
// teams of 5, 50 and 500 agents the first render, the longest task until the first load has
// settled and the calls it made by route.
// Usage: node e2e/page-bench.mjs <build dir>

import { mkdirSync, readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { gzipSync } from "node:zlib";
import { teamOf } from "./big-team.mjs";
import { buildPage, GUI_DIR, keepOffline, launchBrowser, mockBridgeScript, startStaticServer } from "./harness.mjs";

const RUNS = 7;
const GOALS = { initialJsGzipKb: 400, firstRenderMs: 500 };

const build = resolve(process.argv[2] ?? join(GUI_DIR, "..", "build"));
const out = join(build, "page-bench", "client");
await buildPage(out);

const kb = (bytes) => (bytes / 1024).toFixed(1);
const assets = readdirSync(join(out, "assets"));
const sizeOf = (name) => {
  const data = readFileSync(join(out, "assets", name));
  return { raw: data.length, gzip: gzipSync(data).length };
};
const index = readFileSync(join(out, "index.html"), "utf8");
const initial = new Set([...index.matchAll(/(?:src|href)="\/assets\/([^"]+\.js)"/g)].map((m) => m[1]));
const totals = { js: { raw: 0, gzip: 0 }, initialJs: { raw: 0, gzip: 0 }, css: { raw: 0, gzip: 0 } };
for (const name of assets) {
  if (!statSync(join(out, "assets", name)).isFile()) continue;
  const size = sizeOf(name);
  const kind = name.endsWith(".js") ? "js" : name.endsWith(".css") ? "css" : null;
  if (!kind) continue;
  totals[kind].raw += size.raw;
  totals[kind].gzip += size.gzip;
  if (initial.has(name)) {
    totals.initialJs.raw += size.raw;
    totals.initialJs.gzip += size.gzip;
  }
  console.log(`asset ${name.padEnd(32)} ${kb(size.raw).padStart(8)} KB raw ${kb(size.gzip).padStart(8)} KB gzip`);
}
console.log(`page JS (all)      ${kb(totals.js.raw)} KB raw, ${kb(totals.js.gzip)} KB gzip`);
console.log(
  `page JS (initial)  ${kb(totals.initialJs.raw)} KB raw, ${kb(totals.initialJs.gzip)} KB gzip (goal < ${GOALS.initialJsGzipKb} KB gzip)`,
);
console.log(`page CSS           ${kb(totals.css.raw)} KB raw, ${kb(totals.css.gzip)} KB gzip`);

const sample = JSON.parse(readFileSync(join(GUI_DIR, "e2e", "fixtures", "sample-team.json"), "utf8"));

// The reference, measured in the same browser and run: a blank page whose one module script
// marks itself run. It is what navigation, the server and the browser cost on this machine
// at this moment, whatever the page does.
const referenceDir = join(build, "page-bench", "reference");
mkdirSync(referenceDir, { recursive: true });
writeFileSync(
  join(referenceDir, "index.html"),
  '<!DOCTYPE html><html><head><script type="module" src="/mark.js"></script></head><body></body></html>',
);
writeFileSync(join(referenceDir, "mark.js"), "window.__ZELK_FIRST_RENDER_MS__ = performance.now();\n");

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

/**
 * Runs in the page, for the load's figures: the main thread's long tasks (over 50 ms) from
 * navigation on, and when the desktop fake last answered a call.
 */
function recordLoad() {
  window.__ZELK_LONG_TASKS__ = [];
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) window.__ZELK_LONG_TASKS__.push(entry.duration);
  }).observe({ type: "longtask", buffered: true });
  const mock = window.__ZELK_MOCK__;
  const answer = mock.runCallback;
  window.__ZELK_LAST_ANSWER_MS__ = 0;
  mock.runCallback = (id, data) => {
    answer(id, data);
    window.__ZELK_LAST_ANSWER_MS__ = performance.now();
  };
}

/** How long the page's calls must have stopped, and its main thread been idle, to count as settled. */
const SETTLED_QUIET_MS = 1_000;

/** Resolves once the page has made no call for a while and its main thread is idle. */
async function settled(page) {
  let count = -1;
  for (let quietSince = Date.now(); ;) {
    await page.waitForTimeout(250);
    const now = await page.evaluate(() => window.__ZELK_MOCK__.calls.length);
    if (now !== count) {
      count = now;
      quietSince = Date.now();
    } else if (Date.now() - quietSince >= SETTLED_QUIET_MS) break;
  }
  await page.evaluate(() => new Promise((resolve) => requestIdleCallback(() => resolve(), { timeout: 5_000 })));
}

/**
 * Times from navigation to the page's mark, and to the end of its scripts' evaluation. With
 * `load`, each run also waits for the page's first load to settle and keeps the longest task
 * until then, the time of the last answer, and the calls by route (of the last run).
 */
async function measure(browser, origin, init, { load = false } = {}) {
  const times = { render: [], scripts: [], frame: [], longest: [], lastAnswer: [], calls: null };
  for (let i = 0; i < RUNS; i++) {
    const context = await browser.newContext({ viewport: { width: 1440, height: 900 } });
    await keepOffline(context, origin);
    if (init) await context.addInitScript({ content: load ? `${init}\n(${recordLoad.toString()})();` : init });
    const page = await context.newPage();
    await page.goto(`${origin}/`);
    await page.waitForFunction(() => typeof window.__ZELK_FIRST_RENDER_MS__ === "number", null, { timeout: 30_000 });
    if (init) await page.waitForFunction(() => typeof window.__ZELK_FIRST_FRAME_MS__ === "number", null, { timeout: 30_000 });
    if (load) await settled(page);
    const [render, scripts, frame] = await page.evaluate(() => [
      window.__ZELK_FIRST_RENDER_MS__,
      performance.getEntriesByType("navigation")[0].domContentLoadedEventEnd,
      window.__ZELK_FIRST_FRAME_MS__,
    ]);
    times.render.push(render);
    times.scripts.push(scripts);
    times.frame.push(frame);
    if (load) {
      const [longest, lastAnswer, calls] = await page.evaluate(() => [
        Math.max(0, ...window.__ZELK_LONG_TASKS__),
        window.__ZELK_LAST_ANSWER_MS__,
        window.__ZELK_MOCK__.calls.map((c) => (c.cmd === "api_call" ? String(c.args.route) : c.cmd)),
      ]);
      times.longest.push(longest);
      times.lastAnswer.push(lastAnswer);
      times.calls = calls;
    }
    await context.close();
  }
  return times;
}

/** The calls by route, most first. */
function callsByRoute(calls) {
  const counts = new Map();
  for (const route of calls) counts.set(route, (counts.get(route) ?? 0) + 1);
  return [...counts].sort((a, b) => b[1] - a[1] || a[0].localeCompare(b[0]));
}

const server = await startStaticServer(out);
const referenceServer = await startStaticServer(referenceDir);
const browser = await launchBrowser();
let page, reference;
try {
  // Interleaved halves, so that a change in the machine's load reaches both.
  const first = await measure(browser, server.url, mockBridgeScript(sample));
  reference = await measure(browser, referenceServer.url);
  const second = await measure(browser, server.url, mockBridgeScript(sample));
  page = {
    render: [...first.render, ...second.render],
    scripts: [...first.scripts, ...second.scripts],
    frame: [...first.frame, ...second.frame],
  };
} finally {
  await browser.close();
  await server.close();
  await referenceServer.close();
}
// The first load of a big team: every per-role and per-agent read is made (six or so per
// agent), a few at a time; the first render should not wait for them, and the page should
// answer while they come (its longest task until the load has settled). The reference is
// measured again beside them, in the same browser.
const teams = [];
let teamReference;
{
  const server = await startStaticServer(out);
  const referenceServer = await startStaticServer(referenceDir);
  const browser = await launchBrowser();
  try {
    const before = await measure(browser, referenceServer.url);
    for (const agents of [5, 50, 500])
      teams.push([agents, await measure(browser, server.url, mockBridgeScript(teamOf(agents)), { load: true })]);
    const after = await measure(browser, referenceServer.url);
    teamReference = [...before.render, ...after.render];
  } finally {
    await browser.close();
    await server.close();
    await referenceServer.close();
  }
}

const ms = (values) => values.map((t) => t.toFixed(0)).join(", ");
for (const [agents, times] of teams) {
  const over = median(times.render) - median(teamReference);
  console.log(
    `first render with ${String(agents).padStart(3)} agents: median ${median(times.render).toFixed(0)} ms (${over.toFixed(0)} ms over the reference, goal < ${GOALS.firstRenderMs} ms), first frame ${median(times.frame).toFixed(0)} ms, longest task until settled ${median(times.longest).toFixed(0)} ms (runs: ${ms(times.longest)}), last answer at ${median(times.lastAnswer).toFixed(0)} ms`,
  );
  console.log(
    `  calls with ${agents} agents (${times.calls.length}): ${callsByRoute(times.calls)
      .map(([route, n]) => `${route} ${n}`)
      .join(", ")}`,
  );
}
console.log(
  `reference beside the teams: blank page with one module script, median ${median(teamReference).toFixed(0)} ms (${ms(teamReference)})`,
);
console.log(`first render (ms): ${ms(page.render)}`);
console.log(`page scripts evaluated (DOMContentLoaded) median ${median(page.scripts).toFixed(0)} ms`);
console.log(`first frame drawn after the first render: median ${median(page.frame).toFixed(0)} ms`);
console.log(`reference: blank page with one module script, median ${median(reference.render).toFixed(0)} ms (${ms(reference.render)})`);
console.log(
  `first render median ${median(page.render).toFixed(0)} ms, ${(median(page.render) - median(reference.render)).toFixed(0)} ms over the reference (goal < ${GOALS.firstRenderMs} ms)`,
);
