// Page figures: JavaScript and CSS sizes (raw and gzip) of the built page, and the time
// from navigation to the dashboard's first render in headless Chromium with a fake bridge.
// Usage: node e2e/page-bench.mjs <build dir>

import { readdirSync, readFileSync, statSync } from "node:fs";
import { join, resolve } from "node:path";
import { gzipSync } from "node:zlib";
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
console.log(`page JS (initial)  ${kb(totals.initialJs.raw)} KB raw, ${kb(totals.initialJs.gzip)} KB gzip (goal < ${GOALS.initialJsGzipKb} KB gzip)`);
console.log(`page CSS           ${kb(totals.css.raw)} KB raw, ${kb(totals.css.gzip)} KB gzip`);

const sample = JSON.parse(readFileSync(join(GUI_DIR, "e2e", "fixtures", "sample-team.json"), "utf8"));
const server = await startStaticServer(out);
const browser = await launchBrowser();
const times = [];
try {
  for (let i = 0; i < RUNS; i++) {
    const context = await browser.newContext({ viewport: { width: 1440, height: 900 } });
    await keepOffline(context, server.url);
    await context.addInitScript({ content: mockBridgeScript(sample) });
    const page = await context.newPage();
    await page.goto(`${server.url}/`);
    await page.waitForFunction(() => typeof window.__ZELK_FIRST_RENDER_MS__ === "number", null, { timeout: 30_000 });
    times.push(await page.evaluate(() => window.__ZELK_FIRST_RENDER_MS__));
    await context.close();
  }
} finally {
  await browser.close();
  await server.close();
}
const sorted = [...times].sort((a, b) => a - b);
const median = sorted[Math.floor(sorted.length / 2)];
console.log(`first render (ms): ${times.map((t) => t.toFixed(0)).join(", ")}`);
console.log(`first render median ${median.toFixed(0)} ms, first run ${times[0].toFixed(0)} ms (goal < ${GOALS.firstRenderMs} ms)`);
