// The page's cost of a pushed update in the built page in headless Chromium (layout and paint
// included), at the application window's size. Each update is handed to the page as the native
// side hands it: a script that carries the payload as a literal and calls the page's listener.
// Per size of team, in one fresh page per round:
//   first     the first update of that team (the page booted with the sample team): from the
//             push to the frame after it, the page's busy time until it is quiet again, and the
//             longest task meanwhile;
//   same      an update with the same content as the one before;
//   changed   one with 1 % of the agents and tasks changed (every hundredth);
// each beside its floor, pushed in turn with it in the same page: the same payload handed by the
// same kind of script to a listener that only keeps it (the engine's cost of taking that much
// text in, and of a frame). Per push: the time from the push to the frame after it (merge and
// redraw), the main thread's busy time over the same span (the script's own reading included)
// and the longest task until the page is quiet.
// Usage: node e2e/update-bench.mjs <build dir> <size>...   (sizes: sample, x1, x10, x100)
// UPDATE_BENCH_PROFILE=first|changed|same adds the functions those pushes spend their time in (in a
// page built unminified). Beside each kind of push it prints what the engine did for it up to the
// frame: style recalculations and layouts (count and ms) and DOM mutations (records); with
// UPDATE_BENCH_MUTATIONS=1, the elements the steady pushes changed most, by kind of change, and the
// components they drew again (in a page built unminified, for the components' names).
// UPDATE_BENCH_TRACE=first|changed|same prints, from the engine's own trace of those pushes, its
// main thread's time per kind of work (script, style, layout, paint, ...), each without the work
// nested in it.

import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { pathToFileURL } from "node:url";
import { figure, interleaved, loadAverage, measured, median, medianOf, ratio, ROUNDS } from "./bench-rounds.mjs";
import { buildPage, GUI_DIR, keepOffline, launchBrowser, mockBridgeScript, startStaticServer } from "./harness.mjs";
import { standInUpdates } from "./stand-in-updates.mjs";

/** The application window's size (bench/bare_window --window-size). */
const VIEWPORT = { width: 1280, height: 800 };
/** Pushes of each kind per round, each followed by its floor. */
const PUSHES = 4;
/** The page is quiet once no long task has run for this long. */
const QUIET_MS = 500;
const QUIET_LIMIT_MS = 600_000;
const LONG_TASK_GOAL_MS = 200;

const SIZES = {
  sample: { label: "the stand-in's sample team" },
  x1: { label: "x1", team: { personas: 50, tasks: 200, liveMessages: 500, channelMessages: 200, events: 120 }, goal: 16 },
  x10: { label: "x10", team: { personas: 500, tasks: 2000, liveMessages: 5000, channelMessages: 200, events: 120 }, goal: 100 },
  // The stress run must finish; it has no time goal, so one round of two pushes of each kind.
  x100: {
    label: "x100 (stress run: one round, finishes, no time goal)",
    team: { personas: 5000, tasks: 20000, liveMessages: 50000, channelMessages: 200, events: 120 },
    rounds: 1,
    pushes: 2,
  },
};

const build = resolve(process.argv[2] ?? join(GUI_DIR, "..", "build"));
const wanted = process.argv.slice(3).length ? process.argv.slice(3) : ["sample"];
for (const name of wanted) if (!SIZES[name]) throw new Error(`no size named ${name}`);
const benchDir = join(build, "update-bench");
const profiled = process.env.UPDATE_BENCH_PROFILE;
const listMutations = process.env.UPDATE_BENCH_MUTATIONS === "1";
const traced = process.env.UPDATE_BENCH_TRACE;
const out = join(benchDir, profiled || listMutations ? "client-unminified" : "client");
await buildPage(out, { minify: !(profiled || listMutations) });

/** The large synthetic team's update (gui/test/large-team.ts), built for Node. */
async function largeTeam() {
  const bundle = join(benchDir, "large-team.mjs");
  execFileSync(
    join(GUI_DIR, "node_modules", ".bin", "esbuild"),
    [join(GUI_DIR, "test", "large-team.ts"), "--bundle", "--platform=node", "--format=esm", "--log-level=error", `--outfile=${bundle}`],
    { cwd: GUI_DIR },
  );
  return import(pathToFileURL(bundle).href);
}

/** The payload texts for a size: `same` (the first), and two that differ from it and from each other. */
async function payloads(name) {
  if (name === "sample") {
    const start = Date.now();
    const [same, later] = standInUpdates([start, start + 2000]);
    return { same, changed: [later, same] };
  }
  const { largeUpdate } = await largeTeam();
  const same = largeUpdate(SIZES[name].team);
  const turned = (turn) => {
    const payload = structuredClone(same);
    const { agents, tasks } = payload.acpStatus.quorvant;
    for (let i = turn; i < agents.length; i += 100) agents[i].operating_state = turn ? "blocked" : "working";
    for (let i = turn; i < tasks.length; i += 100) tasks[i].state = turn ? "done" : "queued";
    return JSON.stringify(payload);
  };
  return { same: JSON.stringify(same), changed: [turned(1), turned(0)] };
}

/** Runs in the page before its scripts: the long tasks, and the floor's listener. */
function benchProbe(tallyRenders) {
  const probe = { longTasks: [], mutations: 0, changed: null, rendered: null };
  window.__BENCH__ = probe;
  // Every DOM mutation counted; while `changed` is a map, each tallied by its element and kind.
  const describe = (node) => {
    const element = node instanceof Element ? node : node.parentElement;
    if (!element) return "(detached)";
    const id = element.closest("[data-testid]")?.getAttribute("data-testid") ?? "";
    return `${element.tagName.toLowerCase()}.${String(element.className).split(" ").slice(0, 3).join(".")} in ${id}`;
  };
  new MutationObserver((records) => {
    probe.mutations += records.length;
    if (probe.changed)
      for (const record of records) {
        const key = `${record.type}${record.attributeName ? ` ${record.attributeName}` : ""}: ${describe(record.target)}`;
        probe.changed.set(key, (probe.changed.get(key) ?? 0) + 1);
      }
  }).observe(document, { subtree: true, childList: true, attributes: true, characterData: true });
  // With `tallyRenders`, while `rendered` is a map, each component React drew in a commit is
  // tallied by its name: a fiber of the committed tree that was not in the tree before (React
  // keeps an untouched subtree's fibers) and that did its work (React's PerformedWork flag).
  // Every commit is walked, so that the tree before is always known.
  let lastTree = new WeakSet();
  if (tallyRenders)
    window.__REACT_DEVTOOLS_GLOBAL_HOOK__ = {
      supportsFiber: true,
      renderers: new Map(),
      inject: () => 1,
      checkDCE() {},
      onCommitFiberUnmount() {},
      onPostCommitFiberRoot() {},
      onCommitFiberRoot(_id, root) {
        const tree = new WeakSet();
        const stack = [root.current];
        while (stack.length) {
          const fiber = stack.pop();
          tree.add(fiber);
          const name =
            typeof fiber.type === "function"
              ? fiber.type.displayName || fiber.type.name
              : fiber.type?.render?.name || fiber.type?.type?.name;
          if (probe.rendered && name && !lastTree.has(fiber) && fiber.flags & 1)
            probe.rendered.set(name, (probe.rendered.get(name) ?? 0) + 1);
          for (let child = fiber.child; child; child = child.sibling) stack.push(child);
        }
        lastTree = tree;
      },
    };
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) probe.longTasks.push([entry.startTime, entry.duration]);
  }).observe({ type: "longtask", buffered: true });
  // Pushes `text` as the native side does, to the page's listener or (floor) to one that keeps it;
  // resolves with the time from the push to the frame after it.
  probe.push = (text, floor) => {
    const start = performance.now();
    probe.pushedAt = start;
    if (floor) new Function(`window.__BENCH__.kept = ${text};`)();
    else window.__ZELK_MOCK__.emitText("zelk-update", text);
    return new Promise((done) => requestAnimationFrame(() => setTimeout(() => done(performance.now() - start))));
  };
  // Resolves once no long task has run for `quiet` ms: the longest task since the last push.
  probe.quiet = (quiet) =>
    new Promise((done) => {
      const look = () => {
        const since = probe.longTasks.filter(([at, duration]) => at + duration > probe.pushedAt);
        const end = since.reduce((last, [at, duration]) => Math.max(last, at + duration), probe.pushedAt);
        if (performance.now() - end > quiet) done(since.reduce((longest, [, duration]) => Math.max(longest, duration), 0));
        else setTimeout(look, 50);
      };
      look();
    });
}

const sample = JSON.parse(readFileSync(join(GUI_DIR, "e2e", "fixtures", "sample-team.json"), "utf8"));

/** The engine's counters: busy ms (all tasks of the main thread), style recalculations and
 *  layouts (count, ms) so far, and the DOM mutations the page's observer has seen. */
async function counters(page, cdp) {
  const { metrics } = await cdp.send("Performance.getMetrics");
  const value = (name) => metrics.find((m) => m.name === name)?.value ?? Number.NaN;
  return {
    busy: value("TaskDuration") * 1000,
    styles: value("RecalcStyleCount"),
    styleMs: value("RecalcStyleDuration") * 1000,
    layouts: value("LayoutCount"),
    layoutMs: value("LayoutDuration") * 1000,
    mutations: await page.evaluate(() => window.__BENCH__.mutations),
  };
}

/** One push: to the frame after it, the busy time and the engine's work over that span, the
 *  longest task until quiet. */
async function push(page, cdp, key, floor) {
  const before = await counters(page, cdp);
  const frame = await page.evaluate(([key, floor]) => window.__BENCH__.push(window.__BENCH_TEXTS__[key], floor), [key, floor]);
  const after = await counters(page, cdp);
  const work = Object.fromEntries(Object.keys(before).map((name) => [name, after[name] - before[name]]));
  const task = await page.evaluate((quiet) => window.__BENCH__.quiet(quiet), QUIET_MS);
  const untilQuiet = (await counters(page, cdp)).busy - before.busy;
  return { ...work, frame, task, untilQuiet };
}

/** One round in a fresh page: the first update and its floor, then the steady pushes in turn with theirs. */
async function round(browser, origin, texts, pushes = PUSHES) {
  const context = await browser.newContext({ viewport: VIEWPORT });
  try {
    await keepOffline(context, origin);
    await context.addInitScript({ content: mockBridgeScript(sample) });
    await context.addInitScript({ content: `(${benchProbe.toString()})(${listMutations});` });
    const page = await context.newPage();
    page.setDefaultTimeout(QUIET_LIMIT_MS);
    await page.goto(`${origin}/`);
    await page.waitForSelector("[data-testid='control-room-dashboard']", { timeout: 60_000 });
    await page.waitForFunction(() => window.__ZELK_MOCK__.listenerCount("zelk-update") > 0);
    await page.evaluate((texts) => (window.__BENCH_TEXTS__ = texts), {
      same: texts.same,
      changed0: texts.changed[0],
      changed1: texts.changed[1],
    });
    await page.evaluate(() => new Promise((done) => requestIdleCallback(done, { timeout: 5_000 })));
    const cdp = await context.newCDPSession(page);
    await cdp.send("Performance.enable");
    const figures = { firstFloor: await push(page, cdp, "same", true) };
    // A profiled or traced first update is not measured as well.
    let firstChanged = null;
    const first = async () => (figures.first = await push(page, cdp, "same", false));
    if (profiled === "first") await profileOf(page, cdp, ["same"]);
    else if (traced === "first") await traceOf(browser, page, ["same"]);
    else if (listMutations) firstChanged = await changedBy(page, cdp, first);
    else await first();
    figures.first ??= {};
    for (const kind of ["same", "sameFloor", "changed", "changedFloor"]) figures[kind] = [];
    for (let i = 0; i < pushes; i++) {
      // After a changed push, "same" first goes back (a change, not measured): the measured push
      // then brings the content of the one before it.
      if (i > 0) await push(page, cdp, "same", false);
      figures.same.push(await push(page, cdp, "same", false));
      figures.sameFloor.push(await push(page, cdp, "same", true));
      const changed = `changed${i % 2}`;
      figures.changed.push(await push(page, cdp, changed, false));
      figures.changedFloor.push(await push(page, cdp, changed, true));
    }
    // The loop ended on a changed push: the steady "same" pushes below start from the same content.
    await push(page, cdp, "same", false);
    if (profiled === "same" || profiled === "changed") await profileOf(page, cdp, steadyKeys(profiled));
    if (traced === "same" || traced === "changed") await traceOf(browser, page, steadyKeys(traced));
    if (listMutations) {
      const pushes = (keys) => async () => {
        for (const key of keys) await push(page, cdp, key, false);
      };
      figures.changedBy = {
        ...(firstChanged && { "the first update": firstChanged }),
        "two pushes of the same content": await changedBy(page, cdp, pushes(["same", "same"])),
        "two pushes with 1 % changed": await changedBy(page, cdp, pushes(["changed0", "changed1"])),
      };
    }
    return figures;
  } finally {
    await context.close();
  }
}

/** Profiles each of `keys`' pushes from the push to the frame after it (the page's CPU samples)
 *  and prints the functions they spent their own time in, most first. */
async function profileOf(page, cdp, keys) {
  await cdp.send("Profiler.enable");
  await cdp.send("Profiler.setSamplingInterval", { interval: 100 });
  const self = new Map();
  for (const key of keys) {
    await cdp.send("Profiler.start");
    await page.evaluate((key) => window.__BENCH__.push(window.__BENCH_TEXTS__[key], false), key);
    const { profile: taken } = await cdp.send("Profiler.stop");
    await page.evaluate((quiet) => window.__BENCH__.quiet(quiet), QUIET_MS);
    const byId = new Map(taken.nodes.map((node) => [node.id, node]));
    taken.samples.forEach((id, i) => {
      const frame = byId.get(id).callFrame;
      const name = `${frame.functionName || "(anonymous)"} ${frame.url.split("/").pop()}:${frame.lineNumber}:${frame.columnNumber}`;
      self.set(name, (self.get(name) ?? 0) + (taken.timeDeltas[i + 1] ?? 0) / 1000);
    });
  }
  console.log(`the page's functions per push (${keys.length} pushes profiled, to the frame after each), by their own time:`);
  for (const [name, ms] of [...self].sort((a, b) => b[1] - a[1]).slice(0, 30))
    console.log(`${(ms / keys.length).toFixed(2).padStart(7)} ms/update  ${name}`);
}

/** The steady pushes of kind `kind` (same or changed), ten of them, for a profile or a trace. */
const steadyKeys = (kind) => Array.from({ length: 10 }, (_, i) => (kind === "same" ? "same" : `changed${i % 2}`));

/** Traces each of `keys`' pushes from the push to the frame after it (the engine's timeline) and
 *  prints its main thread's time per kind of work, each event's time less that of the events
 *  nested in it, most first. */
async function traceOf(browser, page, keys) {
  const self = new Map();
  for (const key of keys) {
    await browser.startTracing(page, { categories: ["devtools.timeline", "disabled-by-default-devtools.timeline", "v8"] });
    await page.evaluate((key) => window.__BENCH__.push(window.__BENCH_TEXTS__[key], false), key);
    const { traceEvents } = JSON.parse((await browser.stopTracing()).toString("utf8"));
    await page.evaluate((quiet) => window.__BENCH__.quiet(quiet), QUIET_MS);
    const main = traceEvents.find((e) => e.name === "thread_name" && e.args?.name === "CrRendererMain");
    const spans = traceEvents
      .filter((e) => main && e.pid === main.pid && e.tid === main.tid && e.ph === "X" && e.dur > 0)
      .sort((a, b) => a.ts - b.ts || b.dur - a.dur);
    const open = [];
    for (const span of spans) {
      while (open.length && open.at(-1).ts + open.at(-1).dur <= span.ts) open.pop();
      const parent = open.at(-1);
      if (parent) self.set(parent.name, (self.get(parent.name) ?? 0) - span.dur / 1000);
      self.set(span.name, (self.get(span.name) ?? 0) + span.dur / 1000);
      open.push(span);
    }
  }
  console.log(`the engine's main thread per push (${keys.length} pushes traced), by kind of work:`);
  for (const [name, ms] of [...self].sort((a, b) => b[1] - a[1]).slice(0, 20))
    console.log(`${(ms / keys.length).toFixed(2).padStart(7)} ms/update  ${name}`);
}

/** With UPDATE_BENCH_MUTATIONS=1: what two pushes of each steady kind changed in the DOM, most first. */
async function changedBy(page, cdp, run) {
  await page.evaluate(() => {
    window.__BENCH__.changed = new Map();
    window.__BENCH__.rendered = new Map();
  });
  await run();
  return page.evaluate(() => {
    const most = (map) => [...map].sort((a, b) => b[1] - a[1]).slice(0, 25);
    const found = { mutations: most(window.__BENCH__.changed), renders: most(window.__BENCH__.rendered) };
    window.__BENCH__.changed = window.__BENCH__.rendered = null;
    return found;
  });
}

const cell = (value, digits = 1) => figure(value, digits).padStart(12);
const row = (label, runs, floorRuns) => {
  const [frame, busyMs, task] = ["frame", "busy", "task"].map((key) => medianOf(runs, key));
  const floorBusy = medianOf(floorRuns, "busy");
  const times = ratio(busyMs, floorBusy);
  console.log(
    `  ${label.padEnd(30)}${cell(frame)}${cell(busyMs)}${cell(task)}${cell(medianOf(floorRuns, "frame"))}${cell(floorBusy)}  ${times === null ? "not measured" : `${times.toFixed(2)}x`}`,
  );
};
/** One size's figures. */
function print({ name, texts, runs }) {
  const { label, goal } = SIZES[name];
  console.log(`${label}: update ${(texts.same.length / 1e6).toFixed(2)} MB`);
  console.log(
    `  ${"".padEnd(30)}${"frame".padStart(12)}${"busy".padStart(12)}${"task".padStart(12)}${"floor frame".padStart(12)}${"floor busy".padStart(12)}  busy/floor`,
  );
  const first = runs.map((r) => r.first);
  row(
    "first update",
    first,
    runs.map((r) => r.firstFloor),
  );
  row(
    "update with the same content",
    runs.flatMap((r) => r.same),
    runs.flatMap((r) => r.sameFloor),
  );
  row(
    "update with 1 % changed",
    runs.flatMap((r) => r.changed),
    runs.flatMap((r) => r.changedFloor),
  );
  const engine = (label, runs) => {
    const of = (key, digits = 0) => figure(medianOf(runs, key), digits);
    console.log(
      `  ${label.padEnd(30)}styles ${of("styles")} (${of("styleMs", 1)} ms), layouts ${of("layouts")} (${of("layoutMs", 1)} ms), DOM mutations ${of("mutations")}`,
    );
  };
  console.log("  up to the frame, medians:");
  engine("first update", first);
  engine(
    "update with the same content",
    runs.flatMap((r) => r.same),
  );
  engine(
    "update with 1 % changed",
    runs.flatMap((r) => r.changed),
  );
  for (const [kind, found] of Object.entries(runs[0].changedBy ?? {})) {
    console.log(`  DOM mutations of ${kind}, most first:`);
    for (const [key, count] of found.mutations) console.log(`    ${String(count).padStart(6)}  ${key}`);
    console.log(`  components drawn by ${kind}, most first:`);
    for (const [key, count] of found.renders) console.log(`    ${String(count).padStart(6)}  ${key}`);
  }
  const longest = Math.max(...runs.flatMap((r) => [r.first, ...r.same, ...r.changed].map((p) => p.task).filter(measured)));
  console.log(
    `  first update: busy ${figure(median(first.map((p) => p.untilQuiet)), 0)} ms until quiet; the longest task of any push ${figure(longest, 0)} ms`,
  );
  if (goal !== undefined) {
    const changed = medianOf(
      runs.flatMap((r) => r.changed),
      "busy",
    );
    // Each changed push less the floor pushed right after it in the same page: the page's own
    // merge and redraw, without the engine's reading of the pushed script.
    const own = median(runs.flatMap((r) => r.changed.map((p, i) => p.busy - r.changedFloor[i].busy)));
    const met = (ok) => (ok ? "met" : "NOT met");
    const under = (ms) => `${figure(ms)} ms: ${met(ms !== null && ms < goal)}`;
    console.log(
      `  goals: 1 % changed merged and drawn under ${goal} ms (busy ${under(changed)}; busy less its floor ${under(own)}); no task over ${LONG_TASK_GOAL_MS} ms (${met(longest <= LONG_TASK_GOAL_MS)})`,
    );
  }
}

const loadAtStart = loadAverage();
console.log(
  `pushed updates in Chromium at ${VIEWPORT.width}x${VIEWPORT.height}; ${ROUNDS} rounds (a fresh page each), the app and its floor pushed in turn, medians in ms; load average ${loadAtStart} at the start`,
);
console.log(
  "frame: from the push to the frame after it; busy: the main thread's task time over that span; task: the longest task until quiet",
);
console.log("floor: the same payload handed by the same kind of script to a listener that only keeps it");
const server = await startStaticServer(out);
const browser = await launchBrowser();
try {
  for (const name of wanted) {
    const texts = await payloads(name);
    const { rounds = ROUNDS, pushes = PUSHES } = SIZES[name];
    const runs = (await interleaved([{ name }], () => round(browser, server.url, texts, pushes), rounds)).get(name);
    print({ name, texts, runs });
  }
} finally {
  await browser.close();
  await server.close();
}
console.log(`load average ${loadAverage()} at the end`);
