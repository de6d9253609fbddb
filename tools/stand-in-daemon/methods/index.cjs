"use strict";
// Every daemon method the application can send, as one table: method name → handler, joined
// from one file per method family. A handler takes (world, params, context) and returns the
// result, or throws a DaemonError. Reads are computed from the world's state; writes change
// it, so the next read shows them.

const FAMILIES = [
  require("./protocol.cjs"),
  require("./adoption.cjs"),
  require("./agents.cjs"),
  require("./attestation.cjs"),
  require("./audit.cjs"),
  require("./bench.cjs"),
  require("./memory.cjs"),
  require("./channel.cjs"),
  require("./imports.cjs"),
  require("./session.cjs"),
  require("./cost.cjs"),
  require("./decisions.cjs"),
  require("./denials.cjs"),
  require("./digest.cjs"),
  require("./doctor.cjs"),
  require("./drift.cjs"),
  require("./errors.cjs"),
  require("./frameworks.cjs"),
  require("./gates.cjs"),
  require("./headcount.cjs"),
  require("./health.cjs"),
  require("./high-risk.cjs"),
  require("./owner.cjs"),
  require("./protection.cjs"),
  require("./job-descriptions.cjs"),
  require("./lifecycle.cjs"),
  require("./live.cjs"),
  require("./lockouts.cjs"),
  require("./notifications.cjs"),
  require("./personas.cjs"),
  require("./policy.cjs"),
  require("./prevention.cjs"),
  require("./receipts.cjs"),
  require("./review.cjs"),
  require("./roles.cjs"),
  require("./skills.cjs"),
  require("./steward.cjs"),
  require("./tasks.cjs"),
  require("./tuning.cjs"),
  require("./zone1.cjs"),
];

const METHODS = Object.assign({}, ...FAMILIES);

// The methods the application's poller sends every cycle (besides one gate.get per agent).
const POLL_METHODS = [
  "digest.get",
  "agent.list",
  "task.list",
  "cost.summary",
  "model.usage",
  "heartbeat.check",
  "drift.sweep",
  "session.config",
  "session.meta",
  "notification.unread_count",
  "lockout.list",
  "persona.list",
  "today.get",
  "ulvek.band",
  "decision.list",
  "channel.query",
  "live.recent",
  "live.agents_status",
  "audit.query_sentences",
  "acp.status",
  "bench.list",
  "acp.assumptions",
  "skills.list",
];

module.exports = { METHODS, POLL_METHODS };
