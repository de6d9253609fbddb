"use strict";
// Live.

const { MINUTE, iso } = require("../util.cjs");
const { obj, limitOf } = require("./shared.cjs");

module.exports = {
  "live.agents_status": (w) =>
    w.agents.map((a) => {
      const task = a.current_task_id ? w.tasks.find((t) => t.id === a.current_task_id) : null;
      const entry = {
        agentId: a.agent_id,
        name: a.name,
        role: a.title,
        framework: a.harness,
        status: a.status,
        currentTask: task ? task.summary : "",
      };
      if (!task) entry.idleSince = iso(w.now() - 25 * MINUTE);
      return entry;
    }),
  "live.recent": (w, params) =>
    [...w.live]
      .sort((a, b) => a.at - b.at)
      .slice(-limitOf(params, 100))
      .map((m) => w.liveMessage(m)),
  "live.since": (w, params) => {
    const raw = obj(params).since;
    const since = typeof raw === "number" ? raw : typeof raw === "string" ? Date.parse(raw) : 0;
    return [...w.live]
      .filter((m) => m.at > (Number.isFinite(since) ? since : 0))
      .sort((a, b) => a.at - b.at)
      .map((m) => w.liveMessage(m));
  },
};
