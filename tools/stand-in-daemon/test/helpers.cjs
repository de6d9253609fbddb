"use strict";
// Test helpers: start the stand-in as the application does (a child process on a session
// folder), talk to it over its socket, stop it.

const { spawn } = require("node:child_process");
const fs = require("node:fs");
const net = require("node:net");
const os = require("node:os");
const path = require("node:path");

const SCRIPT = path.join(__dirname, "..", "stand-in-daemon.cjs");

// Temp folders made by a test file are removed when its process ends.
const made = [];
process.on("exit", () => {
  for (const dir of made) fs.rmSync(dir, { recursive: true, force: true });
});

function tempSession(prefix = "zelk-standin-") {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), prefix));
  made.push(dir);
  return dir;
}

function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// Generous by default: it returns as soon as `test` holds, and a busy machine can take
// seconds to start a node process.
async function waitFor(test, timeoutMs = 30_000, stepMs = 20) {
  const deadline = Date.now() + timeoutMs;
  while (Date.now() < deadline) {
    if (test()) return true;
    await sleep(stepMs);
  }
  return false;
}

// Starts the stand-in on `dir` (a new temp folder by default) with extra environment.
// Resolves once the socket exists, unless waitForSocket is false.
async function startStandIn({ dir = tempSession(), env = {}, waitForSocket = true } = {}) {
  const socketPath = path.join(dir, ".zelk", "zelk.sock");
  const cleanEnv = Object.fromEntries(Object.entries(process.env).filter(([k]) => !k.startsWith("ZELK_STANDIN_")));
  const child = spawn(process.execPath, [SCRIPT, dir], { env: { ...cleanEnv, ...env }, stdio: ["ignore", "ignore", "pipe"] });
  let stderr = "";
  child.stderr.on("data", (d) => (stderr += d));
  const exited = new Promise((resolve) => child.on("exit", (code, signal) => resolve({ code, signal })));
  const daemon = {
    dir,
    socketPath,
    child,
    exited,
    get stderr() {
      return stderr;
    },
    ask: (method, params) => ask(socketPath, method, params),
    async stop() {
      if (child.exitCode === null && child.signalCode === null) child.kill("SIGKILL");
      await exited;
    },
  };
  if (waitForSocket) {
    // Generous: a machine busy with other builds can take seconds to start a Node process.
    const ok = await waitFor(() => fs.existsSync(socketPath) || child.exitCode !== null, 20_000);
    if (!ok || child.exitCode !== null) {
      await daemon.stop();
      throw new Error(`stand-in did not start: ${stderr}`);
    }
  }
  return daemon;
}

// Sends raw bytes on one connection; resolves with everything the stand-in wrote before it
// ended the connection, or with null when nothing came within timeoutMs. The default is for an
// answer that must come: long enough for sixty connections at once at the head of a full run on
// a busy machine (five seconds was not); a test of silence gives its own short limit.
function exchange(socketPath, bytes, { timeoutMs = 60_000, halfClose = false } = {}) {
  return new Promise((resolve, reject) => {
    const socket = net.connect(socketPath);
    let data = "";
    const timer = setTimeout(() => {
      socket.destroy();
      resolve(null);
    }, timeoutMs);
    socket.setEncoding("utf8");
    socket.on("data", (chunk) => (data += chunk));
    socket.on("end", () => {
      clearTimeout(timer);
      resolve(data);
    });
    socket.on("error", (err) => {
      clearTimeout(timer);
      reject(err);
    });
    socket.on("connect", () => {
      socket.write(bytes);
      if (halfClose) socket.end();
    });
  });
}

let counter = 0;

// One request as the application sends it; resolves with the parsed answer object.
async function ask(socketPath, method, params, options) {
  const id = `req_${counter++}_${Date.now()}`;
  const request = params === undefined ? { id, method } : { id, method, params };
  const line = await exchange(socketPath, JSON.stringify(request) + "\n", options);
  if (line === null) return null;
  if (!line.endsWith("\n") || line.indexOf("\n") !== line.length - 1) {
    throw new Error(`not one answer line: ${JSON.stringify(line)}`);
  }
  const answer = JSON.parse(line);
  if (answer.id !== id) throw new Error(`answer id ${answer.id} for request ${id}`);
  return answer;
}

// The result of a request, failing the test when the stand-in answered with an error.
async function result(daemon, method, params) {
  const answer = await daemon.ask(method, params);
  if (!answer || answer.error) throw new Error(`${method}: ${JSON.stringify(answer && answer.error)}`);
  return answer.result;
}

module.exports = { SCRIPT, tempSession, sleep, waitFor, startStandIn, exchange, ask, result };
