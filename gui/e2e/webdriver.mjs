// A small W3C WebDriver client over plain HTTP, for WebKitGTK's WebKitWebDriver driving the
// real application window. Only what the real-window journeys use: sessions, navigation,
// elements found by CSS or by script, clicks, keys, script execution and screenshots.

import { writeFile } from "node:fs/promises";

const ELEMENT_KEY = "element-6066-11e4-a52e-4f735466cecf";

export class WebDriverError extends Error {
  constructor(method, path, status, value) {
    super(`${method} ${path} -> ${status} ${value?.error ?? ""}: ${value?.message ?? JSON.stringify(value)}`);
    this.status = status;
    this.error = value?.error;
  }
}

/** One HTTP exchange with the driver; the answer's `value`, or a WebDriverError. */
export async function request(base, method, path, body, timeoutMs = 60_000) {
  const response = await fetch(`${base}${path}`, {
    method,
    headers: body === undefined ? undefined : { "Content-Type": "application/json; charset=utf-8" },
    body: body === undefined ? undefined : JSON.stringify(body),
    // A driver whose application never allows automation answers a new session never.
    signal: AbortSignal.timeout(timeoutMs),
  });
  const text = await response.text();
  let value;
  try {
    value = text ? JSON.parse(text).value : null;
  } catch {
    value = { error: "bad answer", message: text.slice(0, 200) };
  }
  if (!response.ok) throw new WebDriverError(method, path, response.status, value);
  return value;
}

/** Polls the driver's status until it is ready. */
export async function waitForDriver(base, timeoutMs = 20_000) {
  const deadline = Date.now() + timeoutMs;
  let last;
  while (Date.now() < deadline) {
    try {
      const status = await request(base, "GET", "/status", undefined, 2_000);
      if (status?.ready !== false) return status;
    } catch (error) {
      last = error;
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`WebDriver at ${base} did not answer: ${last?.message ?? "not ready"}`);
}

export class Element {
  constructor(session, id) {
    this.session = session;
    this.id = id;
  }
  toJSON() {
    return { [ELEMENT_KEY]: this.id };
  }
  #call(method, what, body) {
    return this.session.call(method, `/element/${this.id}${what}`, body);
  }
  click() {
    return this.#call("POST", "/click", {});
  }
  clear() {
    return this.#call("POST", "/clear", {});
  }
  sendKeys(text) {
    return this.#call("POST", "/value", { text });
  }
  text() {
    return this.#call("GET", "/text");
  }
  property(name) {
    return this.#call("GET", `/property/${encodeURIComponent(name)}`);
  }
  attribute(name) {
    return this.#call("GET", `/attribute/${encodeURIComponent(name)}`);
  }
  rect() {
    return this.#call("GET", "/rect");
  }
}

/** Once two frames have been drawn (what was just done is on screen), starts the ticks below. */
async function startDrawingTicks() {
  await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
  if (window.__ZELK_DRAWING_TICKS__) return true;
  const mark = document.createElement("div");
  mark.setAttribute("aria-hidden", "true");
  mark.style.cssText = "position:fixed;left:0;top:0;width:1px;height:1px;pointer-events:none;z-index:2147483647";
  document.documentElement.appendChild(mark);
  let odd = false;
  const timer = setInterval(() => {
    odd = !odd;
    mark.style.backgroundColor = odd ? "rgba(0,0,0,0.004)" : "rgba(255,255,255,0.004)";
  }, 50);
  window.__ZELK_DRAWING_TICKS__ = { mark, timer };
  return true;
}

function stopDrawingTicks() {
  const ticks = window.__ZELK_DRAWING_TICKS__;
  if (!ticks) return true;
  clearInterval(ticks.timer);
  ticks.mark.remove();
  delete window.__ZELK_DRAWING_TICKS__;
  return true;
}

/** The WebDriver code points of the named keys the tests press. */
const WEBDRIVER_KEYS = {
  Tab: "\uE004",
  Enter: "\uE007",
  Escape: "\uE00C",
  End: "\uE010",
  Home: "\uE011",
  ArrowLeft: "\uE012",
  ArrowUp: "\uE013",
  ArrowRight: "\uE014",
  ArrowDown: "\uE015",
};

export class Session {
  constructor(base, id, capabilities) {
    this.base = base;
    this.id = id;
    this.capabilities = capabilities;
  }

  /** Opens a session; `capabilities` go under alwaysMatch. */
  static async create(base, capabilities, timeoutMs = 60_000) {
    const value = await request(base, "POST", "/session", { capabilities: { alwaysMatch: capabilities } }, timeoutMs);
    return new Session(base, value.sessionId, value.capabilities);
  }

  call(method, path, body) {
    return request(this.base, method, `/session/${this.id}${path}`, body);
  }

  #wrap(value) {
    if (value && typeof value === "object" && ELEMENT_KEY in value) return new Element(this, value[ELEMENT_KEY]);
    if (Array.isArray(value)) return value.map((v) => this.#wrap(v));
    return value;
  }

  navigate(url) {
    return this.call("POST", "/url", { url });
  }
  url() {
    return this.call("GET", "/url");
  }
  back() {
    return this.call("POST", "/back", {});
  }
  title() {
    return this.call("GET", "/title");
  }
  setTimeouts(timeouts) {
    return this.call("POST", "/timeouts", timeouts);
  }
  windowRect() {
    return this.call("GET", "/window/rect");
  }
  /** Resizes the window (its outer size); the answer is the rect it got. */
  setWindowRect(rect) {
    return this.call("POST", "/window/rect", rect);
  }

  async find(css) {
    return this.#wrap(await this.call("POST", "/element", { using: "css selector", value: css }));
  }
  async findAll(css) {
    return this.#wrap(await this.call("POST", "/elements", { using: "css selector", value: css }));
  }

  /** Moves the mouse pointer over the middle of `element`. */
  async hover(element) {
    const move = { type: "pointerMove", duration: 0, origin: element.toJSON(), x: 0, y: 0 };
    await this.call("POST", "/actions", {
      actions: [{ type: "pointer", id: "mouse", parameters: { pointerType: "mouse" }, actions: [move] }],
    });
    await this.call("DELETE", "/actions");
  }

  /** Presses and releases one key where the focus is: "Tab", "Escape", "Enter", an arrow, "Home", "End" or a character. */
  async pressKey(key) {
    const value = WEBDRIVER_KEYS[key] ?? key;
    const actions = [
      { type: "keyDown", value },
      { type: "keyUp", value },
    ];
    await this.call("POST", "/actions", { actions: [{ type: "key", id: "keyboard", actions }] });
    await this.call("DELETE", "/actions");
  }

  /**
   * Runs `script` (a function, or the body of one) in the page with `args`; elements in
   * the arguments and the answer travel as element references.
   */
  async execute(script, ...args) {
    const body = typeof script === "function" ? `return (${script.toString()}).apply(null, arguments);` : script;
    return this.#wrap(await this.call("POST", "/execute/sync", { script: body, args }));
  }

  /** Like execute, for a function that returns a promise. */
  async executeAsync(script, ...args) {
    const body = `const done = arguments[arguments.length - 1];
      Promise.resolve((${script.toString()}).apply(null, Array.prototype.slice.call(arguments, 0, -1)))
        .then((v) => done({ ok: v }), (e) => done({ error: String(e && e.stack || e) }));`;
    const answer = await this.call("POST", "/execute/async", { script: body, args });
    if (answer && "error" in answer) throw new Error(`in the page: ${answer.error}`);
    return this.#wrap(answer?.ok);
  }

  /** Waits for two animation frames so that the screenshot shows what was just done. */
  settle() {
    return this.executeAsync(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => r(true)))));
  }

  /**
   * WebKitGTK takes the screenshot after the page's next drawing, and a page where nothing
   * changes (no animation, no update) may not draw again for as long as it stays still: the
   * request then never answers. While it waits, a one-pixel mark in the corner, invisible at
   * its alpha, changes colour every 50 ms so that a drawing comes. The ticks start once the
   * page has settled (two frames), in the same round trip.
   */
  async screenshot(path) {
    await this.executeAsync(startDrawingTicks);
    let base64;
    try {
      base64 = await this.call("GET", "/screenshot");
    } finally {
      await this.execute(stopDrawingTicks).catch(() => {});
    }
    const png = Buffer.from(base64, "base64");
    if (path) await writeFile(path, png);
    return png;
  }

  /** Repeats `probe` (run in the page) until it answers something truthy. */
  async waitUntil(probe, args = [], { timeoutMs = 20_000, what = "condition" } = {}) {
    const deadline = Date.now() + timeoutMs;
    let last;
    while (Date.now() < deadline) {
      try {
        last = await this.execute(probe, ...args);
        if (last) return last;
      } catch (error) {
        // A page that is loading answers scripts with an error; try again.
        last = error.message;
      }
      await new Promise((r) => setTimeout(r, 150));
    }
    throw new Error(`timed out waiting for ${what} (last answer: ${JSON.stringify(last)})`);
  }

  async close() {
    try {
      await request(this.base, "DELETE", `/session/${this.id}`, undefined, 15_000);
    } catch {
      // The application may already have gone.
    }
  }
}
