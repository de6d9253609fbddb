"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { METHODS, POLL_METHODS } = require("../methods/index.cjs");

// The application's published daemon routes (the native route table's test reads the same
// file): each route's method is the route with every / as a dot, unless it is an exception.
function routeTableMethods() {
  const file = path.join(__dirname, "..", "..", "..", "tests", "commands", "fixtures", "daemon_routes.json");
  const { routes, exceptions } = JSON.parse(fs.readFileSync(file, "utf8"));
  return routes.map((route) => ({ route, method: exceptions[route] ?? route.replace(/\//g, ".") }));
}

test("the method table holds exactly the route table's daemon methods", () => {
  const routes = routeTableMethods();
  assert.equal(routes.length, 165);
  const expected = new Set(routes.map((r) => r.method));
  assert.equal(expected.size, 161);
  const actual = new Set(Object.keys(METHODS));
  assert.equal(actual.size, 161);
  assert.deepEqual(
    [...actual].filter((m) => !expected.has(m)),
    [],
    "methods no route reaches",
  );
  assert.deepEqual(
    [...expected].filter((m) => !actual.has(m)),
    [],
    "routes without a method",
  );
});

test("the poller's methods and the proxy's are all in the table", () => {
  assert.equal(POLL_METHODS.length, 23);
  assert.equal(new Set(POLL_METHODS).size, 23);
  for (const m of [...POLL_METHODS, "gate.get", "intent.evaluate", "receipt.ingest"]) {
    assert.equal(typeof METHODS[m], "function", m);
  }
});
