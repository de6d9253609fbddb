"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { startStandIn, exchange, result, waitFor, tempSession } = require("./helpers.cjs");
const { METHODS } = require("../methods/index.cjs");

const kind = (v) => (v === null ? "null" : Array.isArray(v) ? "array" : typeof v);

// The poll methods, their parameters, and the JSON type each answers with.
const POLL = [
  ["digest.get", undefined, "object"],
  ["agent.list", undefined, "array"],
  ["task.list", undefined, "array"],
  ["cost.summary", undefined, "object"],
  ["model.usage", undefined, "object"],
  ["heartbeat.check", undefined, "object"],
  ["drift.sweep", undefined, "array"],
  ["session.config", undefined, "object"],
  ["session.meta", undefined, "object"],
  ["notification.unread_count", undefined, "object"],
  ["lockout.list", undefined, "array"],
  ["persona.list", undefined, "array"],
  ["today.get", undefined, "object"],
  ["ulvek.band", undefined, "object"],
  ["decision.list", undefined, "array"],
  ["channel.query", { limit: 50 }, "array"],
  ["live.recent", undefined, "array"],
  ["live.agents_status", undefined, "array"],
  ["audit.query_sentences", { limit: 50 }, "array"],
  ["acp.status", undefined, "object"],
  ["bench.list", undefined, "array"],
  ["acp.assumptions", undefined, "array"],
  ["skills.list", undefined, "array"],
];

test("the stand-in protocol", async (t) => {
  const daemon = await startStandIn();
  t.after(() => daemon.stop());

  await t.test("the socket is private to its user", () => {
    assert.equal(fs.statSync(daemon.socketPath).mode & 0o777, 0o600);
  });

  await t.test("every poll method answers with its JSON type", async () => {
    assert.equal(POLL.length, 23);
    for (const [method, params, type] of POLL) {
      assert.equal(kind(await result(daemon, method, params)), type, method);
    }
  });

  await t.test("agent.list holds objects with a text agent_id, and gate.get answers for each", async () => {
    const agents = await result(daemon, "agent.list");
    assert.ok(agents.length >= 4);
    for (const agent of agents) {
      assert.equal(typeof agent.agent_id, "string");
      assert.equal(kind(await result(daemon, "gate.get", { agent_id: agent.agent_id })), "object");
    }
  });

  await t.test("session.config carries ulvek.enabled as a boolean", async () => {
    const config = await result(daemon, "session.config");
    assert.equal(typeof config.ulvek.enabled, "boolean");
  });

  await t.test("the sample team: Mirel as Chief of Staff and a drifting agent", async () => {
    const personas = await result(daemon, "persona.list");
    const cos = personas.find((p) => p.roleCode === "[COS]");
    assert.equal(cos.name, "Mirel");
    assert.ok(personas.length >= 4);
    const sweep = await result(daemon, "drift.sweep");
    assert.ok(sweep.some((e) => e.compositeDriftScore > 0.6 && e.shouldTransition === true));
    const states = new Set((await result(daemon, "task.list")).map((task) => task.state));
    assert.deepEqual([...states].sort(), ["abandoned", "blocked", "in_flight", "queued", "shipped"]);
    assert.ok((await result(daemon, "decision.list")).length > 0);
    const acp = await result(daemon, "acp.status");
    assert.equal(acp.quorvant.agents.length, personas.length);
  });

  await t.test("an unknown method is an error answer carrying the request id", async () => {
    const answer = await daemon.ask("no.such.method");
    assert.deepEqual(answer.error, { code: "METHOD_NOT_FOUND", message: "Unknown method: no.such.method" });
  });

  await t.test("bad request lines get an error answer with an empty id, and the server lives on", async () => {
    for (const line of ["not json\n", "[1,2]\n", '{"id":5,"method":"ping"}\n', '{"id":"a"}\n', "\n"]) {
      const answer = await exchange(daemon.socketPath, line);
      const parsed = JSON.parse(answer);
      assert.ok(parsed.error && typeof parsed.error.code === "string" && typeof parsed.error.message === "string", line);
      assert.equal(parsed.id, line.includes('"a"') ? "a" : "");
    }
    assert.equal((await result(daemon, "ping")).ok, true);
  });

  await t.test("a request without its newline is answered once the client stops writing", async () => {
    const answer = await exchange(daemon.socketPath, '{"id":"x1","method":"ping"}', { halfClose: true });
    assert.equal(JSON.parse(answer).id, "x1");
  });

  await t.test("only the first line of a connection is answered", async () => {
    const answer = await exchange(daemon.socketPath, '{"id":"one","method":"ping"}\n{"id":"two","method":"ping"}\n');
    assert.equal(answer.trim().split("\n").length, 1);
    assert.equal(JSON.parse(answer).id, "one");
  });

  await t.test("many connections at once are each answered", async () => {
    const methods = Array.from({ length: 60 }, (_, i) => POLL[i % POLL.length]);
    const answers = await Promise.all(methods.map(([m, p]) => daemon.ask(m, p)));
    const unanswered = methods.filter((_, i) => !(answers[i] && "result" in answers[i])).map(([m]) => m);
    assert.deepEqual(unanswered, []);
  });

  await t.test("every method answers, whatever its parameters, without an internal fault", async () => {
    const odd = { agent_id: "__proto__", role_slug: "constructor", task_id: "toString", decision_id: "__proto__" };
    for (const method of Object.keys(METHODS)) {
      for (const params of [undefined, {}, [], "text", odd]) {
        const answer = await daemon.ask(method, params);
        assert.ok(answer && ("result" in answer || "error" in answer), method);
        assert.notEqual(answer.error && answer.error.code, "INTERNAL", `${method}: ${JSON.stringify(answer.error)}`);
      }
    }
  });
});

test("a socket left by a killed stand-in is replaced at the next start", async () => {
  const first = await startStandIn();
  first.child.kill("SIGKILL");
  await first.exited;
  assert.ok(fs.existsSync(first.socketPath), "a killed process leaves its socket behind");
  const second = await startStandIn({ dir: first.dir, waitForSocket: false });
  try {
    assert.ok(await waitFor(() => second.stderr.includes("listening"), 20_000));
    assert.equal((await result(second, "ping")).ok, true);
  } finally {
    await second.stop();
  }
});

test("a session path too long for a socket stops the stand-in instead of binding elsewhere", async () => {
  const base = tempSession();
  const dir = path.join(base, "p".repeat(120));
  const daemon = await startStandIn({ dir, waitForSocket: false });
  const { code } = await daemon.exited;
  assert.equal(code, 1);
  assert.match(daemon.stderr, /socket path too long/);
  assert.deepEqual(fs.readdirSync(base), ["p".repeat(120)]);
});
