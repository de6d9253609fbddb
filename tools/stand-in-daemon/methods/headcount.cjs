"use strict";
// Headcount.

const { iso, newId, text } = require("../util.cjs");
const { obj, needText, notFound } = require("./shared.cjs");

function setHeadcount(world, params, status) {
  const id = needText(params, "request_id", "id");
  const entry = world.headcount.find((h) => h.request_id === id);
  if (!entry) throw notFound("headcount request", id);
  entry.status = status;
  entry.decided_at = iso(world.now());
  return { ...entry };
}

module.exports = {
  "headcount.list": (w) => w.headcount.map((h) => ({ ...h })),
  "headcount.approve": (w, params) => setHeadcount(w, params, "approved"),
  "headcount.reject": (w, params) => setHeadcount(w, params, "rejected"),
  "headcount.request": (w, params) => {
    const entry = {
      request_id: newId("headcount"),
      title: needText(params, "title", "role"),
      reason: text(obj(params).reason),
      requested_by: w.chief() ? w.chief().agent_id : null,
      status: "pending",
      requested_at: iso(w.now()),
    };
    w.headcount.push(entry);
    return { ...entry };
  },
};
