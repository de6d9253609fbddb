#!/usr/bin/env node
"use strict";
// Stand-in for the agents' daemon, for tests and development: `node stand-in-daemon.cjs <session dir>`.
// It listens on <session dir>/.zelk/zelk.sock and answers every daemon method with sample or
// onboarded data. Test controls come from ZELK_STANDIN_* environment variables (README.md).

const path = require("node:path");
const { readControls } = require("./controls.cjs");
const { DaemonError, listen } = require("./server.cjs");
const { METHODS } = require("./methods/index.cjs");
const { World } = require("./world.cjs");

function makeDispatcher(world, context) {
  return (method, params) => {
    const handler = Object.prototype.hasOwnProperty.call(METHODS, method) ? METHODS[method] : null;
    if (!handler) throw new DaemonError("METHOD_NOT_FOUND", `Unknown method: ${method}`);
    world.refresh();
    return handler(world, params, context);
  };
}

// Starts the stand-in for a session folder. Resolves with {world, close()} once listening
// (or at once when the socket is switched off).
async function start(sessionDir, env = process.env) {
  const controls = readControls(env);
  const world = new World(path.resolve(sessionDir));
  const dispatch = makeDispatcher(world, { controls });
  let server = null;
  let socketPath = null;
  let closed = false;
  let timer = null;

  const open = async () => {
    const opened = await listen(world.sessionDir, dispatch, controls);
    server = opened.server;
    socketPath = opened.socketPath;
  };

  const handle = {
    world,
    get socketPath() {
      return socketPath;
    },
    ready: null,
    close() {
      closed = true;
      if (timer) clearTimeout(timer);
      if (server) {
        server.close();
        server = null;
      }
    },
  };

  if (controls.noSocket) {
    handle.ready = Promise.resolve();
  } else if (controls.socketDelayMs > 0) {
    handle.ready = new Promise((resolve, reject) => {
      timer = setTimeout(() => {
        if (closed) return resolve();
        open().then(resolve, reject);
      }, controls.socketDelayMs);
    });
  } else {
    handle.ready = open();
  }
  return handle;
}

function main(argv = process.argv.slice(2), env = process.env) {
  const sessionDir = argv[0];
  if (!sessionDir) {
    process.stderr.write("usage: stand-in-daemon.cjs <session directory>\n");
    process.exit(2);
  }
  start(sessionDir, env).then(
    (handle) => {
      // Keeps the process alive even when no socket is opened.
      const keepAlive = setInterval(() => {}, 1 << 30);
      const stop = () => {
        clearInterval(keepAlive);
        handle.close();
        process.exit(0);
      };
      process.on("SIGTERM", stop);
      process.on("SIGINT", stop);
      handle.ready.then(
        () => {
          if (handle.socketPath) process.stderr.write(`stand-in daemon listening on ${handle.socketPath} (${handle.world.source} team)\n`);
        },
        (err) => {
          process.stderr.write(`stand-in daemon: cannot listen: ${err.message}\n`);
          process.exit(1);
        },
      );
    },
    (err) => {
      process.stderr.write(`stand-in daemon: ${err.message}\n`);
      process.exit(1);
    },
  );
}

module.exports = { start, main, makeDispatcher };

if (require.main === module) main();
