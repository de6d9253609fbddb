"use strict";
// The session trees that the native onboarding writes (its golden test outputs), read by the
// stand-in: every rostered agent, task file, decision and channel line must come through.
const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { World } = require("../world.cjs");
const { METHODS } = require("../methods/index.cjs");

const GOLDEN = path.join(__dirname, "..", "..", "..", "tests", "onboarding", "golden");
const context = { controls: { block: new Set() } };

function sessionFolders(dir, depth = 0) {
  if (depth > 4 || !fs.existsSync(dir)) return [];
  if (fs.existsSync(path.join(dir, "zelk.yaml"))) return [dir];
  return fs
    .readdirSync(dir, { withFileTypes: true })
    .filter((e) => e.isDirectory())
    .flatMap((e) => sessionFolders(path.join(dir, e.name), depth + 1));
}

function readJson(file, fallback) {
  try {
    return JSON.parse(fs.readFileSync(file, "utf8"));
  } catch {
    return fallback;
  }
}

const folders = sessionFolders(GOLDEN);

test("onboarded session trees come through whole", { skip: folders.length === 0 && "no onboarding golden trees here" }, () => {
  for (const dir of folders) {
    const name = path.relative(GOLDEN, dir);
    const world = new World(dir);
    const call = (method, params) => METHODS[method](world, params, context);

    const roster = readJson(path.join(dir, ".zelk/acp/team-roster.json"), { entries: [] }).entries;
    const rosterIds = [...new Set(roster.map((e) => e.agent_id))];
    if (rosterIds.length > 0) {
      assert.deepEqual(
        call("agent.list").map((a) => a.agent_id),
        rosterIds,
        name,
      );
      assert.ok(
        call("persona.list").every((p) => /^\[.+\]$/.test(p.roleCode) && p.name.length > 0),
        name,
      );
    }
    const taskFiles = fs.existsSync(path.join(dir, "tasks"))
      ? fs.readdirSync(path.join(dir, "tasks")).filter((f) => f.endsWith(".yaml"))
      : [];
    if (world.source === "tree") assert.equal(call("task.list").length, taskFiles.length, name);
    const decisions = readJson(path.join(dir, ".zelk/decisions.json"), null);
    if (Array.isArray(decisions)) assert.equal(call("decision.list").length, decisions.length, name);
    const channelFile = path.join(dir, ".zelk/channel.jsonl");
    if (fs.existsSync(channelFile)) {
      const lines = fs
        .readFileSync(channelFile, "utf8")
        .split("\n")
        .filter((l) => l.trim());
      assert.equal(call("channel.query", { limit: 1000 }).length, lines.length, name);
    }
    const meta = readJson(path.join(dir, ".zelk/session-meta.json"), null);
    if (meta) assert.equal(call("session.meta").projectName, meta.projectName, name);
  }
});
