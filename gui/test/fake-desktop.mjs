// The one fake of the desktop window for page tests, in jsdom and in the browser harness alike:
// the native side of the bridge (the `zelk` script-message handler the window provides), which
// answers the page's calls from a route table, under the start-up script the window injects,
// taken from the native source byte for byte. Plain JavaScript, so the harness and the page
// benchmark run it with node alone.
//
// Route table: `api_call` answers from its route; the keys "status" and "onboard" answer the
// commands `check_status` and `onboard` (the latter with args.config as body). A value is the
// answer; a function of the body gives it (or a promise of it); `{ reject: text }` rejects with
// the text. A route missing from the table rejects with "Unknown route: <route>", as the native
// route table does; a missing "status" or "onboard", or any other command, with
// "Unknown command: <name>". The built-in `plugin:event|listen` and `plugin:event|unlisten` keep
// the listeners that `emit` delivers to, as the native side does.

import { readFileSync } from "node:fs";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";

export const TEST_TOKEN = "00112233445566778899aabbccddeeff";

const BRIDGE_SOURCE = resolve(dirname(fileURLToPath(import.meta.url)), "../../src/shell/logic/bridge_protocol.cpp");

/**
 * The start-up script of the window, with this run's token. `restorable` defines the bridge
 * object as configurable, so a jsdom test file can take it away again (the window never does).
 */
export function injectedScript({ restorable = false } = {}) {
  const source = readFileSync(BRIDGE_SOURCE, "utf8");
  const start = source.indexOf('R"js(') + 'R"js('.length;
  const script = source.slice(start, source.indexOf(')js"')).replace("@TOKEN@", TEST_TOKEN);
  if (!restorable) return script;
  const fixed = "enumerable: false, configurable: false, writable: false";
  if (!script.includes(fixed)) throw new Error("the injected script no longer defines its bridge object as expected");
  return script.replace(fixed, "enumerable: false, configurable: true, writable: false");
}

/**
 * Runs in the page before its scripts (the harness hands it over as text: it uses nothing from
 * outside its own body). Installs the native side and `window.__ZELK_MOCK__`:
 *   calls            the page commands in call order, as {cmd, args} (built-in calls left out)
 *   posted           every call as the page posted it (token, callback ids, options)
 *   answer           a test's own answers, asked before the table: (call) => {ok} | {error} |
 *                    "never" | undefined (undefined: the table answers)
 *   setRoute(route, answer), emit(event, payload), emitText(event, payload's JSON text),
 *   listenerCount(event), runCallback(id, data)
 *   close()          drops every answer still to come (the page it was for is gone)
 */
export function installNativeSide(routes, { answerInTask = false } = {}) {
  const table = new Map(Object.entries(routes));
  // The window's native side answers from its main loop: each answer is a task of the page's
  // own, between which the page draws and takes input. In jsdom an answer runs in the
  // promise's own turn, which the tests' settling waits for.
  const ports = answerInTask ? new MessageChannel() : null;
  const queued = [];
  if (ports) ports.port1.onmessage = () => queued.shift()();
  const later = (deliver) => {
    if (!ports) return deliver();
    queued.push(deliver);
    ports.port2.postMessage(null);
  };
  const listeners = new Map();
  let nextEventId = 1;
  let closed = false;
  const mock = {
    calls: [],
    posted: [],
    answer: undefined,
    setRoute: (route, answer) => table.set(route, answer),
    runCallback: (id, data) => {
      if (!closed) window.__ZELK_INTERNALS__.runCallback(id, data);
    },
    close: () => {
      closed = true;
    },
    emit(event, payload) {
      for (const [eventId, handler] of [...(listeners.get(event) ?? [])]) {
        if (!closed) window.__ZELK_INTERNALS__.runEvent({ event, handler, id: eventId, payload });
      }
    },
    // An event whose payload is JSON text, delivered as the native side delivers it: a script
    // that hands the listener and the event object's members over as one JSON argument.
    emitText(event, payloadText) {
      for (const [eventId, handler] of [...(listeners.get(event) ?? [])]) {
        if (closed) return;
        const script = `window.__ZELK_INTERNALS__.runEvent({"event":${JSON.stringify(event)},"handler":${handler},"id":${eventId},"payload":${payloadText}});`;
        new Function(script)();
      }
    },
    listenerCount: (event) => listeners.get(event)?.size ?? 0,
  };
  const isRejection = (value) =>
    typeof value === "object" && value !== null && Object.keys(value).length === 1 && typeof value.reject === "string";
  const fromTable = async (key, body, missing) => {
    await Promise.resolve();
    if (!table.has(key)) throw missing;
    let value = table.get(key);
    if (typeof value === "function") value = value(body);
    value = await value;
    if (isRejection(value)) throw value.reject;
    return structuredClone(value);
  };
  const fromNativeSide = async ({ cmd, args }) => {
    if (cmd === "plugin:event|listen") {
      const eventId = nextEventId++;
      if (!listeners.has(args.event)) listeners.set(args.event, new Map());
      listeners.get(args.event).set(eventId, args.handler);
      return eventId;
    }
    if (cmd === "plugin:event|unlisten") {
      listeners.get(args.event)?.delete(args.eventId);
      return null;
    }
    if (cmd === "check_status") return fromTable("status", undefined, "Unknown command: check_status");
    if (cmd === "onboard") return fromTable("onboard", args.config, "Unknown command: onboard");
    if (cmd === "api_call") return fromTable(String(args.route), args.body, `Unknown route: ${args.route}`);
    throw `Unknown command: ${cmd}`;
  };
  window.webkit = {
    messageHandlers: {
      zelk: {
        postMessage(text) {
          const call = JSON.parse(text);
          mock.posted.push(call);
          if (!call.cmd.startsWith("plugin:")) mock.calls.push({ cmd: call.cmd, args: call.args });
          const own = mock.answer?.(call);
          if (own === "never") return;
          let answered;
          if (own === undefined) answered = fromNativeSide(call);
          else answered = "error" in own ? Promise.reject(own.error) : Promise.resolve(own.ok);
          // The native side answers later, from its main loop.
          answered.then(
            (value) => later(() => mock.runCallback(call.callback, value)),
            (error) => later(() => mock.runCallback(call.error, error)),
          );
        },
      },
    },
  };
  window.__ZELK_MOCK__ = mock;
}

/** For the browser harness: the native side over `routes` (each answer a task of its own, as
 *  in the window), then the window's start-up script. */
export function desktopScript(routes) {
  return `(${installNativeSide.toString()})(${JSON.stringify(routes)}, { answerInTask: true });\n${injectedScript()}`;
}

/** A route answer that rejects with `text`. */
export function rejection(text) {
  return { reject: text };
}

/**
 * jsdom: the native side over a fake route table and the window's bridge object, until
 * `restore()` takes both away again (a later test may install them afresh).
 */
export function installMockBridge(routes = {}) {
  installNativeSide(routes);
  new Function(injectedScript({ restorable: true }))();
  const mock = window.__ZELK_MOCK__;
  return {
    calls: mock.calls,
    routeCalls: () => mock.calls.filter((c) => c.cmd === "api_call").map((c) => ({ route: String(c.args.route), body: c.args.body })),
    setRoute: mock.setRoute,
    emit: mock.emit,
    listenerCount: mock.listenerCount,
    restore: () => {
      mock.close();
      delete window.__ZELK_INTERNALS__;
      delete window.webkit;
      delete window.__ZELK_MOCK__;
    },
  };
}

/**
 * jsdom: the window exactly as it starts (its bridge object cannot be replaced: once per test
 * file), for the bridge modules' own tests. Answers `{ ok: null }` until the test sets `answer`.
 */
export function installFakeDesktop() {
  installNativeSide({});
  const mock = window.__ZELK_MOCK__;
  mock.answer = () => ({ ok: null });
  new Function(injectedScript())();
  return mock;
}
