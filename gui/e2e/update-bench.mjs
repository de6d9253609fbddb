// The page's cost of one pushed update: the sample team's update, as the stand-in daemon answers
// the native poller's reads, pushed to the built page in headless Chromium the way the native side
// does (a script that calls the page's listener with the payload), and the page's script and task
// time per update read from the browser's own counters. The reference, measured in the same page
// and run, is a script that only parses the same payload text.
// Usage: node e2e/update-bench.mjs <build dir>

import { readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { buildPage, GUI_DIR, keepOffline, launchBrowser, mockBridgeScript, startStaticServer } from "./harness.mjs";
import { standInUpdates } from "./stand-in-updates.mjs";

const UPDATES = 20;
const SETTLE_MS = 400;

const build = resolve(process.argv[2] ?? join(GUI_DIR, "..", "build"));
const out = join(build, "update-bench", "client");
await buildPage(out);

const start = Date.now();
const [payloadText, laterText] = standInUpdates([start, start + 2000, start + 4000]);
const sample = JSON.parse(readFileSync(join(GUI_DIR, "e2e", "fixtures", "sample-team.json"), "utf8"));

/** With UPDATE_BENCH_PROFILE set: the functions the pushes spend their own time in, most first. */
async function profile(cdp, scripts) {
  await cdp.send("Profiler.enable");
  await cdp.send("Profiler.setSamplingInterval", { interval: 100 });
  await cdp.send("Profiler.start");
  for (let i = 0; i < UPDATES; i++) {
    await cdp.send("Runtime.evaluate", { expression: scripts[i % scripts.length] });
    await new Promise((done) => setTimeout(done, SETTLE_MS));
  }
  const { profile: taken } = await cdp.send("Profiler.stop");
  const self = new Map();
  const gaps = taken.timeDeltas;
  const byId = new Map(taken.nodes.map((node) => [node.id, node]));
  taken.samples.forEach((id, i) => {
    const frame = byId.get(id).callFrame;
    const key = `${frame.functionName || "(anonymous)"} ${frame.url.split("/").pop()}:${frame.lineNumber}:${frame.columnNumber}`;
    self.set(key, (self.get(key) ?? 0) + (gaps[i + 1] ?? 0) / 1000);
  });
  for (const [key, ms] of [...self].sort((a, b) => b[1] - a[1]).slice(0, 30))
    console.log(`${(ms / UPDATES).toFixed(2).padStart(7)} ms/update  ${key}`);
}

/** The page's changes per changing update, counted by a mutation observer, and the places most changed. */
async function mutations(page, cdp, scripts) {
  await page.evaluate(() => {
    const seen = new Map();
    window.__UPDATE_BENCH_MUTATIONS__ = seen;
    const where = (node) => {
      const element = node.nodeType === 1 ? node : node.parentElement;
      const marked = element?.closest("[data-testid]");
      return `${marked ? marked.getAttribute("data-testid") : "(no test id)"} ${element?.tagName.toLowerCase() ?? ""}`;
    };
    new MutationObserver((records) => {
      for (const record of records) {
        const key = `${record.type}${record.attributeName ? `:${record.attributeName}` : ""} ${where(record.target)}`;
        seen.set(key, (seen.get(key) ?? 0) + 1);
      }
    }).observe(document.body, { subtree: true, childList: true, attributes: true, characterData: true });
  });
  const callsBefore = await page.evaluate(() => window.__ZELK_MOCK__.calls.length);
  for (let i = 0; i < UPDATES; i++) {
    await cdp.send("Runtime.evaluate", { expression: scripts[i % scripts.length] });
    await new Promise((done) => setTimeout(done, SETTLE_MS));
  }
  const made = await page.evaluate(
    (from) => window.__ZELK_MOCK__.calls.slice(from).map((call) => call.args?.route ?? call.cmd),
    callsBefore,
  );
  const routes = new Map();
  for (const route of made) routes.set(route, (routes.get(route) ?? 0) + 1);
  console.log(
    `changing update: ${(made.length / UPDATES).toFixed(1)} page requests per update ${JSON.stringify(Object.fromEntries(routes))}`,
  );
  const seen = await page.evaluate(() => [...window.__UPDATE_BENCH_MUTATIONS__]);
  const total = seen.reduce((sum, [, n]) => sum + n, 0);
  console.log(`changing update: ${(total / UPDATES).toFixed(1)} page changes per update (animation clock included)`);
  for (const [key, n] of seen.sort((a, b) => b[1] - a[1]).slice(0, 12))
    console.log(`${(n / UPDATES).toFixed(1).padStart(7)} per update  ${key}`);
}

const server = await startStaticServer(out);
const browser = await launchBrowser();
try {
  const context = await browser.newContext({ viewport: { width: 1440, height: 900 } });
  await keepOffline(context, server.url);
  await context.addInitScript({ content: mockBridgeScript(sample) });
  const page = await context.newPage();
  await page.goto(`${server.url}/`);
  await page.waitForSelector("[data-testid='control-room-dashboard']", { timeout: 30_000 });
  await page.waitForFunction(() => window.__ZELK_MOCK__.listenerCount("zelk-update") > 0);
  const cdp = await context.newCDPSession(page);
  await cdp.send("Performance.enable");
  const metrics = async () => Object.fromEntries((await cdp.send("Performance.getMetrics")).metrics.map((m) => [m.name, m.value]));

  // The script the native side evaluates for an update: the listener called with the payload.
  const updateScript = `window.__ZELK_MOCK__.emit("zelk-update", ${payloadText});`;
  const parseScript = `JSON.parse(${JSON.stringify(payloadText)});`;
  const pause = (ms) => new Promise((done) => setTimeout(done, ms));

  const laterScript = `window.__ZELK_MOCK__.emit("zelk-update", ${laterText});`;

  /** Script and task milliseconds per evaluation of `scripts` in turn, each followed by a settle. */
  async function cost(...scripts) {
    const before = await metrics();
    for (let i = 0; i < UPDATES; i++) {
      await cdp.send("Runtime.evaluate", { expression: scripts[i % scripts.length] });
      await pause(SETTLE_MS);
    }
    const after = await metrics();
    const per = (name) => ((after[name] - before[name]) * 1000) / UPDATES;
    return { script: per("ScriptDuration"), task: per("TaskDuration"), layout: per("LayoutDuration"), style: per("RecalcStyleDuration") };
  }

  // The first update fills the store; the ones after it carry the same content.
  await cdp.send("Runtime.evaluate", { expression: updateScript });
  await pause(1000);
  const idle = await cost("0;");
  const parse = await cost(parseScript);
  const update = await cost(updateScript);
  const changed = await cost(laterScript, updateScript);
  // The listener's own part of a changing push: reading and merging it into the store; the
  // views draw after it, in the same task.
  const timed = (script) =>
    `{ const at = performance.now(); ${script} (window.__UPDATE_BENCH_SYNC__ ??= []).push(performance.now() - at); }`;
  await cost(timed(laterScript), timed(updateScript));
  const sync = await page.evaluate(() => window.__UPDATE_BENCH_SYNC__.sort((a, b) => a - b));
  const f = (v) => v.toFixed(2).padStart(7);
  const line = (name, c) =>
    console.log(`${name.padEnd(34)} script ${f(c.script)} ms  task ${f(c.task)} ms  layout ${f(c.layout)} ms  style ${f(c.style)} ms`);
  console.log(`update payload: ${(payloadText.length / 1024).toFixed(1)} KB, ${UPDATES} pushes, ${SETTLE_MS} ms apart`);
  line("nothing pushed (per interval)", idle);
  line("reference: JSON.parse of payload", parse);
  line("unchanged update pushed", update);
  line("changed update pushed", changed);
  console.log(`changed update, the listener's own part (merge into the store): median ${sync[Math.floor(sync.length / 2)].toFixed(2)} ms`);
  console.log(
    `unchanged update: ${(update.task - idle.task).toFixed(2)} ms of task time over idle, ${((update.task - idle.task) / Math.max(parse.task - idle.task, 0.01)).toFixed(1)}x the reference`,
  );
  console.log(
    `changed update: ${(changed.task - idle.task).toFixed(2)} ms of task time over idle, ${((changed.task - idle.task) / Math.max(parse.task - idle.task, 0.01)).toFixed(1)}x the reference`,
  );
  await mutations(page, cdp, [laterScript, updateScript]);
  if (process.env.UPDATE_BENCH_PROFILE)
    await profile(cdp, process.env.UPDATE_BENCH_PROFILE === "same" ? [updateScript] : [laterScript, updateScript]);
  await context.close();
} finally {
  await browser.close();
  await server.close();
}
