"use strict";
// Review.

const { iso, newId, receiptChecks } = require("../util.cjs");
const { needText, optText, notFound, byId } = require("./shared.cjs");

module.exports = {
  "review.execute": (w, params) => {
    const id = needText(params, "task_id");
    const task = byId(w.tasks, id);
    if (!task) throw notFound("task", id);
    const passed = task.state === "shipped";
    if (passed) task.receipt = { status: "verified", checks: receiptChecks(), healthPenalty: 0, issuedAt: w.now() };
    return {
      review_id: newId("review"),
      task_id: id,
      status: passed ? "passed" : "not_ready",
      checks: passed ? 4 : 0,
      reviewed_at: iso(w.now()),
    };
  },
  "review.find_reviewer": (w, params) => {
    const task = byId(w.tasks, optText(params, "task_id") ?? "");
    const exclude = task ? task.assignee : optText(params, "agent_id");
    const reviewer =
      w.agents.find((a) => /qa|review/i.test(a.title) && a.agent_id !== exclude) ?? w.agents.find((a) => a.agent_id !== exclude) ?? null;
    return { reviewer: reviewer ? { agent_id: reviewer.agent_id, name: reviewer.name, role_code: w.roleCode(reviewer) } : null };
  },
};
