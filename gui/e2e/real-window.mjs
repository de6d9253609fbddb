// The real application window, driven by WebKitGTK's WebDriver under Xvfb: the built `zelk`
// with the stand-in daemon beside it and HOME in a scratch folder. The application allows
// automation only because the driver's environment carries ZELK_WEBDRIVER_TESTS=1.
//
//   const w = await openRealWindow({ project: "harbor" });
//   await w.openByNavigation("Settings");
//   await w.waitForText("Settings");
//   await w.screenshot("settings");          // -> <build>/page-settings.png
//   await w.close();

import { spawn } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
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

  /** Keeps a screenshot of the window as <build>/page-<name>.png and returns its path. */
  async screenshot(name) {
    const path = join(this.shots, `page-${name}.png`);
    await this.session.screenshot(path);
    return path;
  }

  /** The daemon requests the stand-in has answered so far, as {method, params} objects. */
  daemonRequests() {
    if (!existsSync(this.requestsLog)) return [];
    return readFileSync(this.requestsLog, "utf8")
      .split("\n")
      .filter(Boolean)
      .map((line) => JSON.parse(line));
  }

  async close() {
    await this.session?.close();
    this.driver.stop();
    rmSync(this.work, { recursive: true, force: true });
  }
}

/** Starts Xvfb and WebKitWebDriver (one process group, stopped by `stop`). */
async function startDriver(env) {
  const port = await freePort();
  const child = spawn(
    "xvfb-run",
    ["-a", "-s", `-screen 0 ${SCREEN.width}x${SCREEN.height}x24`, "WebKitWebDriver", `--port=${port}`],
    { env, stdio: ["ignore", "pipe", "pipe"], detached: true },
  );
  let output = "";
  child.stdout.on("data", (d) => (output += d));
  child.stderr.on("data", (d) => (output += d));
  const exited = new Promise((resolveExit) => child.on("exit", resolveExit));
  const stop = () => {
    if (child.exitCode !== null || child.signalCode !== null) return;
    try {
      process.kill(-child.pid, "SIGTERM");
    } catch {
      // already gone
    }
  };
  const base = `http://127.0.0.1:${port}`;
  try {
    await Promise.race([waitForDriver(base), exited.then(() => Promise.reject(new Error(`WebKitWebDriver exited: ${output}`)))]);
  } catch (error) {
    stop();
    throw error;
  }
  return { base, stop, output: () => output };
}

/**
 * Opens the application's window under WebDriver. `project` gives the scratch HOME one project
 * (the Control Room boots on it); without it the owner is new and the wizard opens.
 */
export async function openRealWindow({ project, build = buildDir() } = {}) {
  const binary = join(build, "zelk");
  if (!existsSync(binary)) throw new Error(`no application at ${binary}: build it first`);
  const shots = build;
  const { work, home } = scratchHome(project);
  const env = {
    ...process.env,
    HOME: home,
    ZELK_WEBDRIVER_TESTS: "1",
    ZELK_STANDIN_LOG: join(work, "requests.jsonl"),
    NO_AT_BRIDGE: "1",
  };
  const driver = await startDriver(env);
  let session;
  try {
    session = await Session.create(driver.base, {
      "webkitgtk:browserOptions": { binary, args: [] },
    });
    // The window loads its own start page; wait for that load before anything else.
    await session.navigate(`${APP_ORIGIN}/`);
    await session.execute(installErrorTrap);
  } catch (error) {
    driver.stop();
    rmSync(work, { recursive: true, force: true });
    throw new Error(`${error.message}\n--- driver output\n${driver.output()}`);
  }
  return new RealWindow({ session, driver, work, home, shots });
}
