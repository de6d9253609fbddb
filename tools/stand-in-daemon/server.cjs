"use strict";
// The socket side of the stand-in: one request line in, one answer line out, then the
// connection ends. Each connection is served on its own; a bad line never stops the server.

const fs = require("node:fs");
const net = require("node:net");
const path = require("node:path");

class DaemonError extends Error {
  constructor(code, message) {
    super(message);
    this.code = code;
  }
}

// Decodes one request line. Returns {id, method, params} or {error, id}.
function decodeRequest(line) {
  let request;
  try {
    request = JSON.parse(line);
  } catch (err) {
    return { id: "", error: { code: "PARSE_ERROR", message: `Malformed request: ${err.message}` } };
  }
  if (request === null || typeof request !== "object" || Array.isArray(request)) {
    return { id: "", error: { code: "INVALID_REQUEST", message: "Malformed request: not an object" } };
  }
  const id = typeof request.id === "string" ? request.id : "";
  if (typeof request.id !== "string") {
    return { id, error: { code: "INVALID_REQUEST", message: "Malformed request: id must be text" } };
  }
  if (typeof request.method !== "string" || request.method.length === 0) {
    return { id, error: { code: "INVALID_REQUEST", message: "Malformed request: method must be text" } };
  }
  return { id, method: request.method, params: request.params === undefined ? null : request.params };
}

function encodeAnswer(id, outcome) {
  if (outcome.error) return JSON.stringify({ id, error: outcome.error }) + "\n";
  return JSON.stringify({ id, result: outcome.result === undefined ? null : outcome.result }) + "\n";
}

// Runs one decoded request against the dispatcher and the test controls.
// Resolves to {result} or {error}, or to null when the request must stay unanswered.
async function answer(request, dispatch, controls) {
  if (request.error) return { error: request.error };
  const { method, params } = request;
  if (controls.silent.has(method)) return null;
  if (controls.fail.has(method)) {
    return { error: { code: "STANDIN_FAIL", message: `Stand-in failure: ${method}` } };
  }
  try {
    return { result: scripted(controls.scriptFile, method, await dispatch(method, params)) };
  } catch (err) {
    if (err instanceof DaemonError) return { error: { code: err.code, message: err.message } };
    return { error: { code: "INTERNAL", message: `Internal error in ${method}: ${err && err.message}` } };
  }
}

// The scripted answer for a method, read from the script file at every request (a test may
// write it while the stand-in runs): {"<method>": {"result": <answer>}} answers with that
// value, {"<method>": {"nullFirst": true}} with the usual list and a null before its first
// item. Without the file, or without the method in it, the usual answer stands.
function scripted(scriptFile, method, usual) {
  if (!scriptFile) return usual;
  let script;
  try {
    script = JSON.parse(fs.readFileSync(scriptFile, "utf8"));
  } catch {
    return usual;
  }
  const entry = script && typeof script === "object" && Object.hasOwn(script, method) ? script[method] : undefined;
  if (!entry || typeof entry !== "object") return usual;
  if (Object.hasOwn(entry, "result")) return entry.result;
  if (entry.nullFirst === true && Array.isArray(usual)) return [null, ...usual];
  return usual;
}

function appendLog(logFile, line) {
  if (!logFile) return;
  try {
    fs.appendFileSync(logFile, line + "\n");
  } catch {
    // The log is a test aid; a failure to write it must not affect the answer.
  }
}

// A request line longer than this is refused rather than buffered without end.
const MAX_LINE_BYTES = 16 * 1024 * 1024;

function serveConnection(socket, dispatch, controls) {
  let buffered = "";
  let taken = false;
  socket.setEncoding("utf8");
  socket.on("error", () => socket.destroy());

  const take = (line) => {
    if (taken) return;
    taken = true;
    appendLog(controls.logFile, line);
    const request = decodeRequest(line);
    answer(request, dispatch, controls).then((outcome) => {
      if (outcome === null) return; // silent: leave the connection open until the client goes
      if (socket.destroyed) return;
      socket.end(encodeAnswer(request.id, outcome));
    });
  };

  socket.on("data", (chunk) => {
    if (taken) return;
    buffered += chunk;
    const newline = buffered.indexOf("\n");
    if (newline >= 0) take(buffered.slice(0, newline));
    else if (buffered.length > MAX_LINE_BYTES) {
      taken = true;
      socket.end(encodeAnswer("", { error: { code: "INVALID_REQUEST", message: "Malformed request: line too long" } }));
    }
  });
  socket.on("end", () => {
    if (!taken && buffered.trim().length > 0) take(buffered);
    else if (!taken) socket.end();
  });
}

// Removes a socket left behind by an earlier run. Anything else at the path is kept.
function removeStaleSocket(socketPath) {
  let info;
  try {
    info = fs.lstatSync(socketPath);
  } catch {
    return;
  }
  if (!info.isSocket()) {
    throw new Error(`${socketPath} exists and is not a socket`);
  }
  fs.unlinkSync(socketPath);
}

// Room for a Unix socket path, its terminating NUL included.
const MAX_SOCKET_PATH_BYTES = 108;

// Starts listening at <session>/.zelk/zelk.sock. Resolves with the net.Server.
function listen(sessionDir, dispatch, controls) {
  const zelkDir = path.join(sessionDir, ".zelk");
  fs.mkdirSync(zelkDir, { recursive: true });
  const socketPath = path.join(zelkDir, "zelk.sock");
  // The socket is bound under a private name and renamed into place once it listens, so a
  // client that sees zelk.sock never meets the moment between bind and listen.
  const bindPath = path.join(zelkDir, `.zs${process.pid.toString(36)}`);
  // The system would cut a longer path short and bind somewhere else.
  for (const p of [socketPath, bindPath]) {
    if (Buffer.byteLength(p) >= MAX_SOCKET_PATH_BYTES) {
      throw new Error(`socket path too long (${Buffer.byteLength(p)} bytes): ${p}`);
    }
  }
  removeStaleSocket(socketPath);
  fs.rmSync(bindPath, { force: true });
  const server = net.createServer({ allowHalfOpen: true }, (socket) => serveConnection(socket, dispatch, controls));
  return new Promise((resolve, reject) => {
    const previousMask = process.umask(0o177);
    const failed = (err) => {
      process.umask(previousMask);
      reject(err);
    };
    server.once("error", failed);
    server.listen(bindPath, () => {
      process.umask(previousMask);
      server.off("error", failed);
      server.on("error", () => {});
      try {
        fs.chmodSync(bindPath, 0o600);
      } catch {
        // The umask already gave the socket owner-only access.
      }
      try {
        fs.renameSync(bindPath, socketPath);
      } catch (err) {
        server.close();
        reject(err);
        return;
      }
      resolve({ server, socketPath });
    });
  });
}

module.exports = { DaemonError, decodeRequest, encodeAnswer, answer, listen };
