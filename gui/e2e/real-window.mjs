// The real application window, driven by WebKitGTK's WebDriver under Xvfb: the built `zelk`
// with the stand-in daemon beside it and HOME in a scratch folder. The application allows
// automation only because the driver's environment carries ZELK_WEBDRIVER_TESTS=1.
//
//   const w = await openRealWindow({ project: "harbor" });
//   await w.openByNavigation("Settings");
//   await w.waitForText("Settings");
//   await w.screenshot("settings");          // -> <build>/page-settings.png
//   await w.close();

import { execFile, spawn } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, readlinkSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { buildDir } from "./harness.mjs";
import { checkLayout, forSession } from "./layout-check.mjs";
import { Session, waitForDriver } from "./webdriver.mjs";

export const APP_ORIGIN = "zelk://localhost";
export const SCREEN = { width: 1600, height: 1000 };

function freePort() {
  return new Promise((resolvePort, reject) => {
    const server = createServer();
    server.unref();
    server.on("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolvePort(port));
    });
  });
}

/** A scratch HOME; with `project`, one onboarded-looking project the daemon starts on. */
export function scratchHome(project) {
  const work = mkdtempSync(join(tmpdir(), "zelk-window-"));
  const home = join(work, "home");
  mkdirSync(join(home, ".zelk"), { recursive: true });
  if (project) {
    const dir = join(home, "projects", project);
    mkdirSync(dir, { recursive: true });
    writeFileSync(join(dir, "zelk.yaml"), `project_name: "${project}"\n`);
    writeFileSync(join(home, ".zelk", "sessions.json"), JSON.stringify([{ path: dir, created: "2026-01-31T09:05:00Z" }]));
  }
  return { work, home };
}

/** Collects the page's uncaught errors and console errors from the moment it is called. */
function installErrorTrap() {
  if (window.__ZELK_ERRORS__) return true;
  const errors = [];
  window.__ZELK_ERRORS__ = errors;
  window.addEventListener("error", (e) => errors.push(`error: ${e.message}`));
  window.addEventListener("unhandledrejection", (e) => errors.push(`unhandled rejection: ${String(e.reason)}`));
  const original = console.error.bind(console);
  console.error = (...args) => {
    errors.push(`console.error: ${args.map(String).join(" ")}`);
    original(...args);
  };
  return true;
}

/** Finds a visible element under `scope` whose accessible name or text starts with `label`. */
function findByLabel(scope, selector, label, exact) {
  const root = scope ? document.querySelector(scope) : document;
  if (!root) return null;
  const norm = (s) => (s ?? "").replace(/\s+/g, " ").trim();
  const matches = (name) => (exact ? name === label : name.startsWith(label));
  for (const el of root.querySelectorAll(selector)) {
    const rect = el.getBoundingClientRect();
    if (rect.width === 0 || rect.height === 0) continue;
    const names = [el.getAttribute("aria-label"), el.getAttribute("title"), el.textContent].map(norm);
    if (names.some((n) => n && matches(n))) return el;
  }
  return null;
}

export class RealWindow {
  constructor({ session, driver, work, home, shots }) {
    this.session = session;
    this.driver = driver;
    this.work = work;
    this.home = home;
    this.shots = shots;
    this.requestsLog = join(work, "requests.jsonl");
  }

  /** Loads a path of the page (a shell route) in the window and waits for the load. */
  async openRoute(path) {
    await this.session.navigate(`${APP_ORIGIN}${path}`);
    await this.session.execute(installErrorTrap);
  }

  /** Clicks the first visible element under `scope` matching `selector` whose name starts with `label`. */
  async click(label, { scope, selector = "button, a, [role='tab'], [role='radio']", exact = false } = {}) {
    const element = await this.session.waitUntil(findByLabel, [scope ?? null, selector, label, exact], {
      what: `"${label}" in ${scope ?? "the page"}`,
    });
    // As the owner would: scrolled to the middle of its list, clear of sticky headers.
    await this.session.execute((el) => el.scrollIntoView({ block: "center" }), element);
    await element.click();
  }

  /** Opens a view the way the owner does: its item in the sidebar's navigation. */
  openByNavigation(label) {
    return this.click(label, { scope: "nav[aria-label='Control Room']", selector: "button" });
  }

  /** Types into the field found by CSS selector, replacing what it held. */
  async type(css, text) {
    const field = await this.session.waitUntil((sel) => document.querySelector(sel), [css], { what: css });
    await field.clear();
    await field.sendKeys(text);
  }

  /** Waits until the page shows `text` in a visible element (under `scope`). */
  waitForText(text, { scope = "body", timeoutMs = 20_000 } = {}) {
    return this.session.waitUntil(
      (sel, wanted) => {
        const root = document.querySelector(sel);
        return !!root && root.innerText.replace(/\s+/g, " ").includes(wanted);
      },
      [scope, text],
      { timeoutMs, what: `text "${text}"` },
    );
  }

  waitFor(css, { timeoutMs = 20_000 } = {}) {
    return this.session.waitUntil((sel) => !!document.querySelector(sel), [css], { timeoutMs, what: css });
  }

  /** The page's errors since the last load (uncaught errors, rejections, console.error). */
  async errors() {
    return (await this.session.execute(() => window.__ZELK_ERRORS__ ?? [])) ?? [];
  }

  /** The layout faults of what the window shows now (see layout-check.mjs). */
  checkLayout(options = {}) {
    return checkLayout(forSession(this.session), options);
  }

  /**
   * Gives the window this outer size, as the owner would by dragging its edges, and waits
   * until the page has been laid out at its new size: two frames drawn at one inner size.
   */
  async resize({ width, height }) {
    await this.session.setWindowRect({ width, height });
    await this.session.waitUntil(
      () =>
        new Promise((done) => {
          const before = `${innerWidth}x${innerHeight}`;
          requestAnimationFrame(() => requestAnimationFrame(() => done(before === `${innerWidth}x${innerHeight}` ? before : null)));
        }),
      [],
      { what: `the page laid out at ${width}x${height}` },
    );
  }

  /** Keeps a screenshot of the window as <build>/page-<name>.png and returns its path. */
  async screenshot(name) {
    const path = join(this.shots, `page-${name}.png`);
    await this.session.screenshot(path);
    return path;
  }

  /**
   * Keeps what the X server shows, the window's own frame and buttons included (a WebDriver
   * screenshot holds the page only), as <build>/page-<name>.png.
   */
  async windowScreenshot(name) {
    const path = join(this.shots, `page-${name}.png`);
    await this.session.settle();
    const { display, auth } = this.driver.display();
    await new Promise((done, fail) =>
      execFile("import", ["-window", "root", path], { env: { ...process.env, DISPLAY: display, XAUTHORITY: auth } }, (error) =>
        error ? fail(error) : done(),
      ),
    );
    return path;
  }

  /** Keeps the part `region` ({x, y, width, height}) of what the X server shows at `path`. */
  async screenRegion(path, { x, y, width, height }) {
    await this.session.settle();
    const { display, auth } = this.driver.display();
    await new Promise((done, fail) =>
      execFile(
        "import",
        ["-window", "root", "-crop", `${width}x${height}+${x}+${y}`, "+repage", path],
        { env: { ...process.env, DISPLAY: display, XAUTHORITY: auth } },
        (error) => (error ? fail(error) : done()),
      ),
    );
    return path;
  }

  /** The daemon requests the stand-in has answered so far, as {method, params} objects. A line
   *  the stand-in is still writing (no line feed yet) is left for the next read. */
  daemonRequests() {
    if (!existsSync(this.requestsLog)) return [];
    const lines = readFileSync(this.requestsLog, "utf8").split("\n");
    lines.pop();
    return lines.filter(Boolean).map((line) => JSON.parse(line));
  }

  async close() {
    await this.session?.close();
    await this.driver.stop();
  }
}

/** Every driver this test process started and has not stopped yet. */
const running = new Set();

// A test that times out, fails or is killed must not leave Xvfb, the driver, the window, its
// daemon or its scratch folder behind. The driver runs under a small shell that leads its own
// process group: the group is ended by `stop`, by this process's exit, and, when this process
// is killed outright, by the shell's watcher once its standard input (a pipe from here) ends.
const GROUP_LEADER = `work=$1; shift; exec 3<&0
"$@" </dev/null & run=$!
(cat <&3 >/dev/null; trap "" TERM; kill -TERM 0; sleep 2; rm -rf "$work"; kill -KILL 0) &
wait "$run"`;

process.on("exit", () => {
  for (const driver of running) {
    driver.kill("SIGKILL");
    rmSync(driver.work, { recursive: true, force: true });
  }
});

/** The processes below `root` (children, grandchildren...), read from /proc. */
function descendants(root) {
  const parents = new Map();
  for (const pid of readdirSync("/proc").filter((p) => /^\d+$/.test(p))) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
      parents.set(Number(pid), Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]));
    } catch {
      // a process that ended meanwhile
    }
  }
  const found = [];
  const queue = [root];
  while (queue.length) {
    const parent = queue.shift();
    for (const [pid, ppid] of parents) {
      if (ppid === parent) {
        found.push(pid);
        queue.push(pid);
      }
    }
  }
  return found;
}

/** Sends `signal` to each pid (a negative one is a process group) still there. */
function signalEach(pids, signal) {
  for (const pid of pids) {
    try {
      process.kill(pid, signal);
    } catch {
      // already gone
    }
  }
}

/** Whether the process runs (a zombie waiting for its parent to reap it counts as gone). */
function alive(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
    return stat.slice(stat.lastIndexOf(")") + 2, stat.lastIndexOf(")") + 3) !== "Z";
  } catch {
    return false;
  }
}

/** Whether one of `pids` holds the socket listening on `port` of the loopback (read from /proc). */
export function listensOn(pids, port) {
  const sockets = new Set();
  for (const pid of pids) {
    try {
      for (const fd of readdirSync(`/proc/${pid}/fd`)) {
        const inode = /^socket:\[(\d+)\]$/.exec(readlinkSync(`/proc/${pid}/fd/${fd}`))?.[1];
        if (inode) sockets.add(inode);
      }
    } catch {
      // a process that ended meanwhile, or a descriptor closed meanwhile
    }
  }
  const wanted = port.toString(16).toUpperCase().padStart(4, "0");
  for (const table of ["/proc/net/tcp", "/proc/net/tcp6"]) {
    let lines = [];
    try {
      lines = readFileSync(table, "utf8").split("\n").slice(1);
    } catch {
      continue; // no IPv6
    }
    for (const line of lines) {
      const [, local, , state, , , , , , inode] = line.trim().split(/\s+/);
      // State 0A: listening.
      if (local?.endsWith(`:${wanted}`) && state === "0A" && sockets.has(inode)) return true;
    }
  }
  return false;
}

/** The driver started by another test took the port this one was given (free a moment before). */
class PortTaken extends Error {}

/**
 * Starts Xvfb and WebKitWebDriver (one process group, ended by `stop`) for the scratch folder
 * `work`. The driver's port is free when chosen but may be taken by another test's driver
 * before this one listens on it: the driver that answers must be this one's.
 */
async function startDriver(env, work) {
  const port = await freePort();
  // Displays from 200 up: apart from the shell tests' own (tools/xvfb-preamble.sh), so that tests
  // running side by side never take the same free display number at the same moment.
  const command = [
    "xvfb-run",
    "-a",
    "-n",
    "200",
    "-s",
    `-screen 0 ${SCREEN.width}x${SCREEN.height}x24`,
    "WebKitWebDriver",
    `--port=${port}`,
  ];
  const child = spawn("sh", ["-c", GROUP_LEADER, "zelk-window", work, ...command], {
    env,
    stdio: ["pipe", "pipe", "pipe"],
    detached: true,
  });
  let output = "";
  child.stdout.on("data", (d) => (output += d));
  child.stderr.on("data", (d) => (output += d));
  const exited = new Promise((resolveExit) => child.on("exit", resolveExit));
  // The group and whatever left it (a process that made its own group or session).
  const members = () => [-child.pid, ...descendants(child.pid)];
  const kill = (signal) => signalEach(members(), signal);
  /** Ends every process of the run (politely, and for good after five seconds) and removes `work`. */
  const stop = async () => {
    running.delete(driver);
    const pids = members();
    signalEach(pids, "SIGTERM");
    const deadline = Date.now() + 5_000;
    while (pids.some((pid) => pid > 0 && alive(pid)) && Date.now() < deadline) await new Promise((r) => setTimeout(r, 100));
    signalEach(pids, "SIGKILL");
    child.stdin.destroy();
    if (child.exitCode === null && child.signalCode === null) await exited;
    rmSync(work, { recursive: true, force: true });
  };
  const base = `http://127.0.0.1:${port}`;
  // The X server xvfb-run started for the driver: its display and its authority file.
  const display = () => {
    for (const pid of descendants(child.pid)) {
      try {
        if (!readFileSync(`/proc/${pid}/stat`, "utf8").includes("(Xvfb)")) continue;
        const args = readFileSync(`/proc/${pid}/cmdline`, "utf8").split("\0");
        return { display: args.find((a) => /^:\d+$/.test(a)), auth: args[args.indexOf("-auth") + 1] };
      } catch {
        // a process that ended meanwhile
      }
    }
    throw new Error("no X server found for the driver");
  };
  /** The run's processes now, with their names (Xvfb, WebKitWebDriver, zelk, the daemon...). */
  const processes = () =>
    descendants(child.pid).flatMap((pid) => {
      try {
        return [{ pid, name: readFileSync(`/proc/${pid}/comm`, "utf8").trim() }];
      } catch {
        return [];
      }
    });
  const driver = { base, work, stop, kill, display, processes, output: () => output };
  running.add(driver);
  try {
    await Promise.race([waitForDriver(base), exited.then(() => Promise.reject(new PortTaken(`WebKitWebDriver exited: ${output}`)))]);
    if (!listensOn(descendants(child.pid), port)) throw new PortTaken(`another process answers on port ${port}`);
  } catch (error) {
    await stop();
    throw error;
  }
  return driver;
}

/** Tries to start a driver for a scratch HOME made by `prepare` (again with a new one when the port was taken). */
async function startDriverFor(prepare, tries = 3) {
  for (let attempt = 1; ; attempt++) {
    const scratch = prepare();
    try {
      return { ...scratch, driver: await startDriver(scratch.env, scratch.work) };
    } catch (error) {
      if (!(error instanceof PortTaken) || attempt >= tries) throw error;
    }
  }
}

/**
 * Ends every window (and its driver, X server and daemon) this process opened and has not
 * closed, those still opening included: for a test's clean-up after a timeout or a failure.
 */
export async function stopEveryWindow() {
  await Promise.all([...running].map((driver) => driver.stop()));
}

/** The processes of every window this process has opened and not closed, with their names. */
export function windowProcesses() {
  return [...running].flatMap((driver) => driver.processes());
}

/** Whether any of `pids` still runs. */
export function anyAlive(pids) {
  return pids.some(alive);
}

/**
 * Opens the application's window under WebDriver. `project` gives the scratch HOME one project
 * (the Control Room boots on it); without it the owner is new and the wizard opens. `env` adds
 * to the environment of the window and its daemon (the stand-in's ZELK_STANDIN_* controls).
 */
export async function openRealWindow({ project, build = buildDir(), env: extraEnv = {} } = {}) {
  const binary = join(build, "zelk");
  if (!existsSync(binary)) throw new Error(`no application at ${binary}: build it first`);
  const shots = build;
  const { work, home, driver } = await startDriverFor(() => {
    const { work, home } = scratchHome(project);
    const env = {
      ...process.env,
      HOME: home,
      ZELK_WEBDRIVER_TESTS: "1",
      ZELK_STANDIN_LOG: join(work, "requests.jsonl"),
      NO_AT_BRIDGE: "1",
      ...extraEnv,
    };
    return { work, home, env };
  });
  let session;
  try {
    session = await Session.create(driver.base, {
      "webkitgtk:browserOptions": { binary, args: [] },
    });
    // The window loads its own start page; wait for that load before anything else.
    await session.navigate(`${APP_ORIGIN}/`);
    await session.execute(installErrorTrap);
  } catch (error) {
    await driver.stop();
    throw new Error(`${error.message}\n--- driver output\n${driver.output()}`);
  }
  return new RealWindow({ session, driver, work, home, shots });
}
