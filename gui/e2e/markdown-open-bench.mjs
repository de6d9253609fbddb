// A deliverable opened in the built page in headless Chromium, the way the owner opens one: the
// Project Vault's row clicked, the text answered by the desktop fake as the native side answers
// (a script that hands the page the reply written out as a literal), then the panel's scroller
// dragged to the end. For one line (the floor: what opening costs whatever the text), 1,000,
// 10,000 and 100,000 lines and a text of about 10 MB it prints the time from the click to the
// panel, to the first lines drawn, to the whole text read and to the page free again (the end of
// the last long task), the longest main-thread task and the longest gap between frames while
// opening and while scrolling to the end, and a second opening of the same deliverable. The
// task that runs the reply's script (the native side's way of answering) is counted with the
// page's own: the reply is read and its first lines drawn in it. The peer, measured in the same
// run and browser, in turn with the app: a page that shows the same reply as one plain text
// (the browser's own cost of laying out that much text), opened and scrolled the same way. A
// peer or case that fails (a crashed page) is reported as such, and the run goes on.
// Usage: node e2e/markdown-open-bench.mjs <build dir>
// MARKDOWN_BENCH_PAGE=<folder> serves a page built elsewhere (for comparing two trees);
// ZELK_BENCH_ROUNDS=<n> sets the rounds (3); MARKDOWN_BENCH_PROFILE=<case> (floor, x1, x10,
// x100, "10 MB") opens that case once in a page built unminified and prints its long tasks and
// the functions the opening spent its time in instead.

import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { figure, interleaved, loadAverage, medianOf, ratio, ROUNDS } from "./bench-rounds.mjs";
import { buildPage, GUI_DIR, keepOffline, launchBrowser, mockBridgeScript, startStaticServer } from "./harness.mjs";
import { LINES_PER_SECTION, longDeliverable } from "../test/long-deliverable.mjs";

/** The application window's size (bench/bare_window --window-size). */
const VIEWPORT = { width: 1280, height: 800 };
/** The page has been free this long (no long task, the text's height unchanged): opening is over. */
const QUIET_MS = 1_500;
const OPEN_LIMIT_MS = 120_000;
/** Jumps of the scroller from the top to the end, each held for two frames (a scrollbar dragged). */
const SCROLL_JUMPS = 20;
const GOALS = { tenThousandDrawnMs: 1_000, longestTaskMs: 200 };

const build = resolve(process.argv[2] ?? join(GUI_DIR, "..", "build"));
const benchDir = join(build, "markdown-open-bench");
const profiled = process.env.MARKDOWN_BENCH_PROFILE;
const pageDir = process.env.MARKDOWN_BENCH_PAGE
  ? resolve(process.env.MARKDOWN_BENCH_PAGE)
  : await buildPage(join(benchDir, profiled ? "client-unminified" : "client"), { minify: !profiled });

// About 10 MB of the same sections, whole sections.
const bytesPerLine = longDeliverable(12_000).length / 12_000;
const tenMegabyteLines = Math.round(10e6 / bytesPerLine / LINES_PER_SECTION) * LINES_PER_SECTION;
const CASES = [
  ["floor", 1],
  ["x1", 1_000],
  ["x10", 10_000],
  ["x100", 100_000],
  ["10 MB", tenMegabyteLines],
].map(([name, lines]) => {
  const content = longDeliverable(lines);
  return { name, lines, content, reply: JSON.stringify({ content }), lastSection: Math.ceil(lines / LINES_PER_SECTION) - 1 };
});

// The peer: the reply shown as one plain text in a scrolling column, on a click.
const peerDir = join(benchDir, "peer");
mkdirSync(peerDir, { recursive: true });
writeFileSync(
  join(peerDir, "index.html"),
  `<!DOCTYPE html><html><head><meta charset="utf-8"><style>
body { margin: 0; font: 14px/1.6 sans-serif; }
#scroller { height: 100vh; overflow-y: auto; }
pre { margin: 0; padding: 16px; white-space: pre-wrap; overflow-wrap: anywhere; font: inherit; }
</style><script type="module" src="/peer.js"></script></head><body><div id="scroller" data-testid="artifact-panel">
<button type="button" id="open">launch-brief.md</button><div data-testid="markdown-view"></div></div></body></html>`,
);
writeFileSync(
  join(peerDir, "peer.js"),
  `window.__PEER_SHOW__ = (reply) => {
  const text = document.createElement("pre");
  text.textContent = reply.content;
  document.querySelector("[data-testid='markdown-view']").append(text);
};
document.getElementById("open").addEventListener("click", () =>
  setTimeout(() => {
    window.__BENCH__.deliver("window.__PEER_REPLY__ = " + window.__BENCH_REPLY__ + ";");
    window.__PEER_SHOW__(window.__PEER_REPLY__);
  }),
);
`,
);

/**
 * Runs in the page before its scripts: the long tasks and the frames, and, from the first click
 * after the bench arms it, when the panel, its first lines and its first frame with them came,
 * and when the text's height last changed. The deliverable's reply is answered as the native
 * side answers: later, from a script that carries it as a literal; the script's own run is kept.
 */
function benchProbe() {
  const probe = { armed: false, click: null, marks: {}, longTasks: [], frames: [], lastResize: 0, delivery: null };
  probe.deliver = (script) => {
    const started = performance.now();
    new Function(script)();
    probe.delivery = [started, performance.now()];
  };
  window.__BENCH__ = probe;
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) probe.longTasks.push([entry.startTime, entry.duration]);
  }).observe({ type: "longtask", buffered: true });
  const frame = (at) => {
    if (probe.armed || probe.click !== null) probe.frames.push(at);
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
  const mark = (name) => {
    if (!(name in probe.marks)) probe.marks[name] = performance.now();
  };
  let sized = null;
  const resized = new ResizeObserver(() => (probe.lastResize = performance.now()));
  const look = () => {
    if (probe.click === null) return;
    if (document.querySelector("[data-testid='artifact-panel']")) mark("panel");
    const view = document.querySelector("[data-testid='markdown-view']");
    if (view && view !== sized) {
      sized = view;
      resized.disconnect();
      resized.observe(view);
    }
    if (!("lines" in probe.marks) && view?.querySelector("h1, h2, h3, p, li, td, pre")) {
      mark("lines");
      requestAnimationFrame(() => setTimeout(() => mark("drawn")));
    }
  };
  new MutationObserver(look).observe(document, { childList: true, subtree: true });
  addEventListener(
    "click",
    (event) => {
      if (!probe.armed) return;
      probe.armed = false;
      probe.click = event.timeStamp;
      look();
    },
    { capture: true },
  );
  const mock = window.__ZELK_MOCK__;
  if (mock)
    mock.answer = (call) => {
      if (call.cmd !== "api_call" || call.args.route !== "artifacts/get") return undefined;
      setTimeout(() => probe.deliver(`window.__ZELK_INTERNALS__.runCallback(${call.callback}, ${window.__BENCH_REPLY__});`));
      return "never";
    };
}

const sample = JSON.parse(readFileSync(join(GUI_DIR, "e2e", "fixtures", "sample-team.json"), "utf8"));
const viewer = JSON.parse(readFileSync(join(GUI_DIR, "e2e", "fixtures", "viewer.json"), "utf8"));
const { "artifacts/get": _answeredByTheProbe, ...viewerRoutes } = viewer;
const ROUTES = { ...sample, ...viewerRoutes };

/** Arms the probe for the next click. */
const arm = (page) =>
  page.evaluate(() => {
    const probe = window.__BENCH__;
    Object.assign(probe, { armed: true, click: null, marks: {}, frames: [], lastResize: 0, delivery: null });
  });

/** Waits until opening is over: drawn, then no long task and no change of height for QUIET_MS. */
async function opened(page) {
  await page.waitForFunction(
    (quiet) => {
      const probe = window.__BENCH__;
      if (probe.marks.drawn === undefined) return false;
      const lastTask = probe.longTasks.reduce((end, [start, duration]) => Math.max(end, start + duration), 0);
      return performance.now() - Math.max(probe.marks.drawn, probe.lastResize, lastTask) > quiet;
    },
    QUIET_MS,
    { timeout: OPEN_LIMIT_MS, polling: 100 },
  );
  return page.evaluate(() => {
    const probe = window.__BENCH__;
    const since = (at) => (at === undefined ? null : at - probe.click);
    const tasks = probe.longTasks.filter(([start, duration]) => start + duration > probe.click);
    const lastTask = tasks.reduce((end, [start, duration]) => Math.max(end, start + duration), 0);
    const read = Math.max(probe.marks.drawn, probe.lastResize);
    let gap = 0;
    for (let i = 1; i < probe.frames.length; i++) gap = Math.max(gap, probe.frames[i] - probe.frames[i - 1]);
    return {
      panel: since(probe.marks.panel),
      drawn: since(probe.marks.drawn),
      read: since(read),
      free: since(Math.max(probe.marks.drawn, lastTask)),
      reply: probe.delivery ? probe.delivery[1] - probe.delivery[0] : null,
      task: tasks.reduce((longest, [, duration]) => Math.max(longest, duration), 0),
      gap,
    };
  });
}

/**
 * Drags the panel's scroller from the top to the end in jumps, then holds it at the end until
 * the last section's heading is drawn (the app; the peer's text is all there): the time taken,
 * the longest task and the longest gap between frames meanwhile.
 */
function scrollToEnd(page, { jumps, heading }) {
  return page.evaluate(
    async ({ jumps, heading }) => {
      const probe = window.__BENCH__;
      const scroller = document.querySelector("[data-testid='artifact-panel']");
      const frames = [];
      let running = true;
      const frame = (at) => {
        frames.push(at);
        if (running) requestAnimationFrame(frame);
      };
      requestAnimationFrame(frame);
      const twoFrames = () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
      const atEnd = () => {
        if (scroller.scrollTop + scroller.clientHeight < scroller.scrollHeight - 1) return false;
        return (
          heading === null || [...scroller.querySelectorAll("[data-testid='markdown-view'] h2")].some((h) => h.textContent === heading)
        );
      };
      await twoFrames();
      const start = performance.now();
      for (let i = 1; i <= jumps; i++) {
        scroller.scrollTop = (i / jumps) * (scroller.scrollHeight - scroller.clientHeight);
        await twoFrames();
      }
      for (let tries = 0; tries < 600 && !atEnd(); tries++) {
        scroller.scrollTop = scroller.scrollHeight;
        await twoFrames();
      }
      const end = performance.now();
      running = false;
      let gap = 0;
      for (let i = 1; i < frames.length; i++) gap = Math.max(gap, frames[i] - frames[i - 1]);
      const task = probe.longTasks
        .filter(([at, duration]) => at + duration > start && at < end)
        .reduce((longest, [, duration]) => Math.max(longest, duration), 0);
      return { reached: atEnd(), scroll: end - start, scrollTask: task, scrollGap: gap };
    },
    { jumps, heading },
  );
}

/** The functions a CPU profile spent its own time in, most first. */
function printProfile(taken) {
  const self = new Map();
  const byId = new Map(taken.nodes.map((node) => [node.id, node]));
  taken.samples.forEach((id, i) => {
    const frame = byId.get(id).callFrame;
    const key = `${frame.functionName || "(anonymous)"} ${frame.url.split("/").pop()}:${frame.lineNumber}`;
    self.set(key, (self.get(key) ?? 0) + (taken.timeDeltas[i + 1] ?? 0) / 1000);
  });
  for (const [key, ms] of [...self].sort((a, b) => b[1] - a[1]).slice(0, 30)) console.log(`${ms.toFixed(1).padStart(8)} ms  ${key}`);
}

/** One opening in a fresh page: the app's vault row, or the peer's button. */
async function measure(browser, origin, kind, testCase, { profile = false } = {}) {
  const context = await browser.newContext({ viewport: VIEWPORT });
  try {
    await keepOffline(context, origin);
    if (kind === "app") await context.addInitScript({ content: mockBridgeScript(ROUTES) });
    await context.addInitScript({ content: `(${benchProbe.toString()})();` });
    const page = await context.newPage();
    await page.goto(`${origin}/`);
    await page.evaluate((reply) => {
      window.__BENCH_REPLY__ = reply;
    }, testCase.reply);
    const row =
      kind === "app"
        ? page.getByTestId("vault-panel").getByRole("button", { name: /launch-brief\.md/ })
        : page.getByRole("button", { name: "launch-brief.md" });
    if (kind === "app") {
      await page.getByTestId("home-panel").waitFor();
      await page.getByRole("complementary", { name: "Sidebar" }).getByRole("button", { name: "Project Vault" }).click();
    }
    await row.waitFor();
    // The page has settled (its first load and the views it fetches after its first frame).
    await page.evaluate(() => new Promise((done) => requestIdleCallback(done, { timeout: 5_000 })));
    await arm(page);
    const cdp = profile ? await context.newCDPSession(page) : null;
    if (cdp) {
      await cdp.send("Profiler.enable");
      await cdp.send("Profiler.setSamplingInterval", { interval: 200 });
      await cdp.send("Profiler.start");
      await cdp.send("Performance.enable");
    }
    const metrics = async () => Object.fromEntries((await cdp.send("Performance.getMetrics")).metrics.map((m) => [m.name, m.value * 1000]));
    const before = cdp ? await metrics() : null;
    await row.click();
    const open = await opened(page);
    if (cdp) {
      const after = await metrics();
      const { profile: taken } = await cdp.send("Profiler.stop");
      const spent = (name) => `${name} ${(after[name] - before[name]).toFixed(0)} ms`;
      console.log(["TaskDuration", "ScriptDuration", "LayoutDuration", "RecalcStyleDuration"].map(spent).join(", "));
      const tasks = await page.evaluate(() =>
        window.__BENCH__.longTasks.filter(([at]) => at > window.__BENCH__.click).map(([at, d]) => [at - window.__BENCH__.click, d]),
      );
      console.log(JSON.stringify(open));
      console.log(`long tasks after the click (start, duration ms): ${JSON.stringify(tasks.map((t) => t.map(Math.round)))}`);
      printProfile(taken);
      return open;
    }
    const scroll = await scrollToEnd(page, {
      jumps: SCROLL_JUMPS,
      heading: kind === "app" ? `Section ${testCase.lastSection}` : null,
    });
    if (!scroll.reached) throw new Error(`${kind} ${testCase.name}: the end was not reached`);
    let again = null;
    if (kind === "app") {
      await page.getByTestId("artifact-panel").getByRole("button", { name: "← Back to Vault" }).click();
      await row.waitFor();
      await arm(page);
      await row.click();
      again = (await opened(page)).drawn;
    }
    return { ...open, ...scroll, again };
  } finally {
    await context.close();
  }
}

if (profiled) {
  const testCase = CASES.find((c) => c.name === profiled);
  if (!testCase) throw new Error(`no case named ${profiled}`);
  const server = await startStaticServer(pageDir);
  const browser = await launchBrowser();
  try {
    await measure(browser, server.url, "app", testCase, { profile: true });
  } finally {
    await browser.close();
    await server.close();
  }
  process.exit(0);
}

/** One opening, or what went wrong with it: a crashed page is a result, not the end of the run. */
async function attempt(browser, origin, kind, testCase) {
  try {
    return await measure(browser, origin, kind, testCase);
  } catch (error) {
    return { failed: String(error?.message ?? error).split("\n")[0] };
  }
}

const loadAtStart = loadAverage();
const server = await startStaticServer(pageDir);
const peerServer = await startStaticServer(peerDir);
const browser = await launchBrowser();
const PEERS = [
  { name: "app", origin: server.url },
  { name: "peer", origin: peerServer.url },
];
const results = new Map();
try {
  // Every case in turn, the app and the peer in turn within it, round after round.
  const runs = await interleaved(
    CASES.flatMap((testCase) => PEERS.map((peer) => ({ ...peer, testCase, name: `${testCase.name} ${peer.name}` }))),
    (peer) => attempt(browser, peer.origin, peer.name.endsWith("peer") ? "peer" : "app", peer.testCase),
  );
  for (const testCase of CASES)
    results.set(testCase.name, { app: runs.get(`${testCase.name} app`), peer: runs.get(`${testCase.name} peer`) });
} finally {
  await browser.close();
  await server.close();
  await peerServer.close();
}

const ms = (v) => figure(v, 0).replace("not measured", "-").padStart(7);
const COLUMNS = [
  ["reply", "reply"],
  ["panel", "panel"],
  ["drawn", "drawn"],
  ["read", "read"],
  ["free", "free"],
  ["task", "task"],
  ["gap", "gap"],
  ["scroll", "scroll"],
  ["scrollTask", "s.task"],
  ["scrollGap", "s.gap"],
  ["again", "again"],
];
const failures = (runs) => runs.filter((r) => r.failed).map((r) => r.failed);
console.log(
  `load average ${loadAtStart} at the start, ${loadAverage()} at the end; ${ROUNDS} rounds, the app and its peer in turn, medians in ms`,
);
console.log("reply: the run of the native side's script that hands the page the reply (its task is counted in task)");
console.log("panel/drawn/read/free: from the click to the panel, its first lines drawn, the whole text read, the page free of long tasks;");
console.log(
  "task/gap: longest task and frame gap while opening; scroll: dragged to the end; s.task/s.gap meanwhile; again: drawn when reopened",
);
console.log(`${"deliverable".padEnd(26)}${COLUMNS.map(([, title]) => title.padStart(7)).join("")}`);
for (const testCase of CASES) {
  const { app, peer } = results.get(testCase.name);
  const label = `${testCase.name} ${testCase.lines} lines ${(testCase.content.length / 1e6).toFixed(2)} MB`;
  for (const [title, runs] of [
    [label, app],
    ["  peer: one plain text", peer],
  ]) {
    console.log(`${title.padEnd(26)}${COLUMNS.map(([key]) => ms(medianOf(runs, key))).join("")}`);
    for (const failed of failures(runs)) console.log(`${"".padEnd(26)}a round failed: ${failed}`);
  }
}
const floor = medianOf(results.get("floor").app, "drawn");
const times = (value, of) => {
  const r = ratio(value, of);
  return r === null ? "not measured" : `${r.toFixed(2)}x`;
};
for (const testCase of CASES.slice(1)) {
  const { app, peer } = results.get(testCase.name);
  const [drawn, peerDrawn] = [medianOf(app, "drawn"), medianOf(peer, "drawn")];
  console.log(
    `${testCase.name.padEnd(6)} drawn ${figure(drawn, 0)} ms: ${times(drawn, floor)} the one-line floor (${figure(floor, 0)} ms), ` +
      `${times(drawn, peerDrawn)} the peer (${figure(peerDrawn, 0)} ms); ` +
      `longest task opening ${figure(medianOf(app, "task"), 0)} ms (peer ${figure(medianOf(peer, "task"), 0)} ms; the reply's script ${figure(medianOf(app, "reply"), 0)} ms), ` +
      `scrolling ${figure(medianOf(app, "scrollTask"), 0)} ms (peer ${figure(medianOf(peer, "scrollTask"), 0)} ms)`,
  );
}
const tenMb = results.get("10 MB").app;
const longest = Math.max(medianOf(tenMb, "task") ?? Infinity, medianOf(tenMb, "scrollTask") ?? Infinity);
const tenThousand = medianOf(results.get("x10").app, "drawn");
const met = (ok) => (ok ? "met" : "NOT met");
console.log(
  `goals: 10,000 lines drawn under ${GOALS.tenThousandDrawnMs} ms from the click (${met(tenThousand !== null && tenThousand < GOALS.tenThousandDrawnMs)}); ` +
    `no task over ${GOALS.longestTaskMs} ms opening or scrolling the 10 MB one (${met(longest <= GOALS.longestTaskMs)})`,
);
