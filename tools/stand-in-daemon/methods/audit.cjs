"use strict";
// Audit.

const { obj, limitOf } = require("./shared.cjs");

module.exports = {
  "audit.query": (w, params) => {
    const p = obj(params);
    let list = w.auditRecords;
    if (typeof p.action === "string") list = list.filter((r) => r.action === p.action);
    if (typeof p.actor === "string") list = list.filter((r) => r.actor === p.actor);
    return list.slice(-limitOf(params, 1000)).map((r) => structuredClone(r));
  },
  "audit.query_sentences": (w, params) =>
    [...w.audit]
      .sort((a, b) => (a.at < b.at ? 1 : a.at > b.at ? -1 : 0))
      .slice(0, limitOf(params, 50))
      .map((e) => ({ ...e })),
};
