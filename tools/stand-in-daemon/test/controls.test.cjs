"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { startStandIn, tempSession, sleep, waitFor, ask, exchange, result } = require("./helpers.cjs");

test("ZELK_STANDIN_SOCKET_DELAY_MS holds the socket back", async () => {
  const daemon = await startStandIn({ env: { ZELK_STANDIN_SOCKET_DELAY_MS: "600" }, waitForSocket: false });
  try {
    const started = Date.now();
    await sleep(200);
    assert.equal(fs.existsSync(daemon.socketPath), false);
    assert.ok(await waitFor(() => fs.existsSync(daemon.socketPath)));
    assert.ok(Date.now() - started >= 550);
    assert.equal((await result(daemon, "ping")).ok, true);
  } finally {
    await daemon.stop();
  }
});

test("ZELK_STANDIN_NO_SOCKET=1 never creates the socket but keeps running", async () => {
  const daemon = await startStandIn({ env: { ZELK_STANDIN_NO_SOCKET: "1" }, waitForSocket: false });
  try {
    await sleep(500);
    assert.equal(fs.existsSync(daemon.socketPath), false);
    assert.equal(daemon.child.exitCode, null);
  } finally {
    await daemon.stop();
  }
});

test("ZELK_STANDIN_FAIL and ZELK_STANDIN_SILENT", async () => {
  const daemon = await startStandIn({ env: { ZELK_STANDIN_FAIL: "agent.list, task.list", ZELK_STANDIN_SILENT: "drift.sweep" } });
  try {
    for (const method of ["agent.list", "task.list"]) {
      assert.deepEqual((await daemon.ask(method)).error, { code: "STANDIN_FAIL", message: `Stand-in failure: ${method}` });
    }
    const silent = ask(daemon.socketPath, "drift.sweep", undefined, { timeoutMs: 400 });
    assert.ok(Array.isArray((await daemon.ask("persona.list")).result), "others answer meanwhile");
    assert.equal(await silent, null);
  } finally {
    await daemon.stop();
  }
});

test("ZELK_STANDIN_LOG records every request line as received", async () => {
  const log = path.join(tempSession(), "requests.jsonl");
  const daemon = await startStandIn({ env: { ZELK_STANDIN_LOG: log } });
  try {
    const lines = [
      '{"id":"req_0_1","method":"agent.list"}',
      '{"id":"req_1_1","method":"channel.query","params":{"limit":50}}',
      '{"id":"req_2_1","method":"no.such"}',
    ];
    for (const line of lines) await exchange(daemon.socketPath, line + "\n");
    assert.deepEqual(fs.readFileSync(log, "utf8").trim().split("\n"), lines);
  } finally {
    await daemon.stop();
  }
});

test("ZELK_STANDIN_BLOCK decides intent.evaluate", async () => {
  const daemon = await startStandIn({ env: { ZELK_STANDIN_BLOCK: "delete_repo,resources/read" } });
  const record = (type, target) => ({
    action_metadata: { method: "POST", source: "yeln", uri: "/mcp" },
    action_target: target,
    action_type: type,
    agent_id: "agent_x",
    intent_id: "0f8f2a1e-1111-4c3b-9a00-000000000001",
  });
  try {
    const cases = [
      ["tool_call:delete_repo", "delete_repo", "BLOCKED"],
      ["tool_call:search", "search", "ALLOWED"],
      ["http_request", "non-mcp", "ALLOWED"],
    ];
    for (const [type, target, verdict] of cases) {
      const answer = await result(daemon, "intent.evaluate", record(type, target));
      if (verdict === "BLOCKED") assert.deepEqual(answer, { verdict, reason: "Blocked by stand-in rule: delete_repo" }, type);
      else assert.deepEqual(answer, { verdict }, type);
    }
    assert.equal((await result(daemon, "intent.evaluate", { method: "resources/read" })).verdict, "BLOCKED");
    assert.equal((await result(daemon, "receipt.ingest", { action_type: "tool_call:search", agent_id: "agent_x" })).ok, true);
  } finally {
    await daemon.stop();
  }
  const open = await startStandIn();
  try {
    assert.equal((await result(open, "intent.evaluate", record("tool_call:delete_repo", "delete_repo"))).verdict, "ALLOWED");
  } finally {
    await open.stop();
  }
});

test("ZELK_STANDIN_SCRIPT answers as the file says, read at every request", async () => {
  const script = path.join(tempSession(), "script.json");
  const daemon = await startStandIn({ env: { ZELK_STANDIN_SCRIPT: script } });
  try {
    const usual = (await daemon.ask("task.list")).result;
    assert.ok(Array.isArray(usual) && usual.length > 0);
    fs.writeFileSync(
      script,
      JSON.stringify({ "task.list": { nullFirst: true }, "drift.sweep": { result: { odd: 1 } }, ping: { nullFirst: true } }),
    );
    assert.deepEqual((await daemon.ask("task.list")).result, [null, ...usual]);
    assert.deepEqual((await daemon.ask("drift.sweep")).result, { odd: 1 });
    assert.equal((await daemon.ask("ping")).result.ok, true, "nullFirst leaves an answer that is no list alone");
    fs.writeFileSync(script, "not json");
    assert.deepEqual((await daemon.ask("task.list")).result, usual);
  } finally {
    await daemon.stop();
  }
});
