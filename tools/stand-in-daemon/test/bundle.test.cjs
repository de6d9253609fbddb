"use strict";
// The build's daemon-bundle.cjs, started as the supervisor starts it. The build passes its
// path in ZELK_STANDIN_BUNDLE; run outside the build this test is skipped.
const test = require("node:test");
const assert = require("node:assert/strict");
const { spawn } = require("node:child_process");
const fs = require("node:fs");
const path = require("node:path");
const { tempSession, waitFor, ask } = require("./helpers.cjs");

const bundle = process.env.ZELK_STANDIN_BUNDLE;

test("the build's daemon-bundle.cjs runs the stand-in", { skip: !bundle && "no build bundle given" }, async () => {
  const dir = tempSession();
  const child = spawn(process.execPath, [bundle, dir], { cwd: "/", stdio: "ignore" });
  try {
    const socket = path.join(dir, ".zelk", "zelk.sock");
    assert.ok(await waitFor(() => fs.existsSync(socket), 20_000), "socket created");
    const answer = await ask(socket, "agent.list");
    assert.ok(Array.isArray(answer.result) && answer.result.length > 0);
  } finally {
    child.kill("SIGKILL");
  }
});
