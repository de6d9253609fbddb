"use strict";
// Test controls, read once from the environment when the stand-in starts.
// See README.md for what each variable does.

function methodList(text) {
  if (typeof text !== "string") return new Set();
  return new Set(
    text
      .split(",")
      .map((m) => m.trim())
      .filter((m) => m.length > 0),
  );
}

function readControls(env) {
  const delay = Number.parseInt(env.ZELK_STANDIN_SOCKET_DELAY_MS ?? "", 10);
  return {
    socketDelayMs: Number.isFinite(delay) && delay > 0 ? delay : 0,
    noSocket: env.ZELK_STANDIN_NO_SOCKET === "1",
    noProfiles: env.ZELK_STANDIN_NO_PROFILES === "1",
    fail: methodList(env.ZELK_STANDIN_FAIL),
    silent: methodList(env.ZELK_STANDIN_SILENT),
    block: methodList(env.ZELK_STANDIN_BLOCK),
    logFile: env.ZELK_STANDIN_LOG ? env.ZELK_STANDIN_LOG : null,
    scriptFile: env.ZELK_STANDIN_SCRIPT ? env.ZELK_STANDIN_SCRIPT : null,
  };
}

module.exports = { readControls, methodList };
