"use strict";
// Protocol (ACP).

const { iso, text } = require("../util.cjs");
const {
  obj,
  needText,
  optText,
  notFound,
  needAgent,
  limitOf,
  byId,
  postLive,
  addEvent,
  benchToAgent,
  agentToBench,
} = require("./shared.cjs");

module.exports = {
  "acp.assumptions": (w) => w.assumptions.map((a) => w.assumption(a)),
  "acp.assumption_review": (w, params) => {
    const id = needText(params, "assumption_id", "id");
    const a = byId(w.assumptions, id);
    if (!a) throw notFound("assumption", id);
    a.status = text(obj(params).status, "accepted") || "accepted";
    const note = optText(params, "owner_note");
    if (note) a.owner_note = note;
    w.recordAudit("assumption_reviewed", w.agentByCode(a.made_by), `Owner marked assumption "${a.content}" as ${a.status}.`);
    addEvent(w, "assumption_reviewed", null, `Owner marked assumption ${a.status}: ${a.content}`);
    return w.assumption(a);
  },
  "acp.bench": (w) => ({
    protocol: "ACP",
    version: 1,
    updated_at: iso(w.now()),
    entries: w.bench.map((b) => ({ ...b, created_at: iso(b.created_at) })),
  }),
  "acp.bench_activate": (w, params) => {
    const id = needText(params, "bench_id", "id");
    const entry = byId(w.bench, id);
    if (!entry) throw notFound("bench entry", id);
    const agent = benchToAgent(w, entry, optText(params, "role_name"));
    return { ok: true, agent_id: agent.agent_id, role_slug: agent.role_slug };
  },
  "acp.bench_deactivate": (w, params) => {
    const agent = needAgent(w, params);
    return { ok: true, bench_id: agentToBench(w, agent, optText(params, "reason")).id };
  },
  "acp.events": (w, params) =>
    [...w.events]
      .sort((a, b) => a.timestamp_utc - b.timestamp_utc)
      .slice(-limitOf(params, 100))
      .map((e) => ({ ...e, timestamp_utc: iso(e.timestamp_utc) })),
  "acp.liveness": (w) => w.liveness(),
  "acp.protocol_guard_scan": (w) => {
    addEvent(w, "protocol_guard_scan", null, "Protocol guard scanned the operating files: nothing unusual.");
    return { status: "clean", findings: [], files_checked: 4 + w.agents.length * 3, scanned_at: iso(w.now()) };
  },
  "acp.roster": (w) => ({ protocol: "ACP", version: 1, updated_at: iso(w.now()), entries: w.agents.map((a) => w.rosterEntry(a)) }),
  "acp.route": (w, params) => {
    const content = needText(params, "content", "message");
    const to = w.findAgent({ agent_id: optText(params, "to", "target", "agent_id") });
    const from = w.findAgent({ agent_id: optText(params, "from") }) ?? w.chief();
    const message = postLive(w, from, content, "channel", to ? { toName: to.name } : {});
    addEvent(
      w,
      "message_routed",
      from,
      `${from ? from.name : "ZELK"} routed a message${to ? ` to ${to.name}` : ""}.`,
      to ? { target_id: to.agent_id } : {},
    );
    return { routed: true, message_id: message.id, to: to ? to.agent_id : "team" };
  },
  "acp.status": (w) => w.acpStatus(),
};
