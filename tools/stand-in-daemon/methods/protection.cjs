"use strict";
// Protection layer.

const { iso, isObject, text } = require("../util.cjs");
const { obj } = require("./shared.cjs");

function evaluateIntent(params, context) {
  const p = obj(params);
  const block = context.controls.block;
  if (block.size === 0) return { verdict: "ALLOWED" };
  const named = new Set();
  const add = (v) => {
    if (typeof v === "string" && v.length > 0) named.add(v);
  };
  add(p.action_target);
  add(p.action_type);
  add(p.method);
  add(p.target);
  if (typeof p.action_type === "string" && p.action_type.includes(":")) add(p.action_type.slice(p.action_type.indexOf(":") + 1));
  if (isObject(p.action_metadata)) {
    add(p.action_metadata.uri);
    add(p.action_metadata.method);
  }
  for (const name of named) {
    if (block.has(name)) return { verdict: "BLOCKED", reason: `Blocked by stand-in rule: ${name}` };
  }
  return { verdict: "ALLOWED" };
}

module.exports = {
  "intent.evaluate": (w, params, ctx) => {
    const verdict = evaluateIntent(params, ctx);
    const p = obj(params);
    w.intents = [
      ...(w.intents ?? []).slice(-199),
      { intent_id: text(p.intent_id), action_type: text(p.action_type), verdict: verdict.verdict, at: iso(w.now()) },
    ];
    return verdict;
  },
};
