"use strict";
// Steward (constitution and agent threads).

const { DaemonError } = require("../server.cjs");
const { iso, newId, sha256, isObject, text } = require("../util.cjs");
const { obj, needText, notFound } = require("./shared.cjs");

function findConversation(world, params) {
  const id = needText(params, "conversation_id", "id");
  const conv = world.conversations.find((c) => c.conversation_id === id);
  if (!conv) throw notFound("conversation", id);
  return conv;
}

function constitutionUpdate(world, params) {
  const p = obj(params);
  // One amendment changes one section; anything else in the body is refused, not ignored.
  const sections = ["communication", "escalation", "operational"].filter((s) => isObject(p[s]));
  if (sections.length !== 1 || Object.keys(p).length !== 1) {
    throw new DaemonError("INVALID_PARAMS", "Amendment must name exactly one section: communication, escalation or operational");
  }
  const c = world.constitution;
  for (const section of sections) c[section] = { ...c[section], ...p[section] };
  c.previous_hash = c.hash;
  c.version += 1;
  c.signed_at = iso(world.now());
  c.signed_by = "ulvek";
  c.hash = sha256(
    JSON.stringify({
      v: c.version,
      communication: c.communication,
      escalation: c.escalation,
      operational: c.operational,
      prev: c.previous_hash,
    }),
  );
  world.constitutionHistory.push({ version: c.version, signed_at: c.signed_at, signed_by: c.signed_by, hash: c.hash });
  world.recordAudit("constitution_amended", null, `The owner amended the constitution (${sections[0]}); ZELK signed v${c.version}.`);
  return structuredClone(c);
}

module.exports = {
  "steward.close": (w, params) => {
    const conv = findConversation(w, params);
    conv.status = "closed";
    conv.outcome = text(obj(params).outcome, "Closed by the owner") || "Closed by the owner";
    return structuredClone(conv);
  },
  "steward.compliance.check": (w) => {
    const t = w.now();
    const staleAfter = w.constitution.operational.stale_conversation_timeout_seconds * 1000;
    const open = w.conversations.filter((c) => c.status === "open");
    const load = Object.create(null);
    for (const c of open) for (const p of c.participants) load[p] = (load[p] ?? 0) + 1;
    return {
      stale_conversations: open
        .filter((c) => t - Date.parse(c.messages.length > 0 ? c.messages[c.messages.length - 1].timestamp : c.started_at) > staleAfter)
        .map((c) => c.conversation_id),
      unresolved_escalations: w.conversations.filter((c) => c.status === "escalated").map((c) => c.conversation_id),
      overloaded_agents: Object.entries(load)
        .filter(([, n]) => n > w.constitution.communication.max_concurrent_conversations_per_agent)
        .map(([name]) => name),
      checked_at: iso(t),
    };
  },
  "steward.constitution.get": (w) => structuredClone(w.constitution),
  "steward.constitution.history": (w) => w.constitutionHistory.map((h) => ({ ...h })),
  "steward.constitution.update": (w, params) => constitutionUpdate(w, params),
  "steward.conversation.get": (w, params) => structuredClone(findConversation(w, params)),
  "steward.conversation.list": (w) => w.conversations.map((c) => ({ ...structuredClone(c), messages: [] })),
  "steward.health": (w) => ({
    status: "ok",
    open_conversations: w.conversations.filter((c) => c.status === "open").length,
    escalated: w.conversations.filter((c) => c.status === "escalated").length,
    held_messages: w.conversations.reduce((n, c) => n + c.held_messages.length, 0),
    checked_at: iso(w.now()),
  }),
  "steward.held.release": (w, params) => {
    const id = needText(params, "message_id");
    const conv = w.conversations.find((c) => c.held_messages.includes(id));
    if (!conv) throw notFound("held message", id);
    conv.held_messages = conv.held_messages.filter((m) => m !== id);
    const message = conv.messages.find((m) => m.message_id === id);
    if (message) message.steward_action = "released";
    return { ok: true, message_id: id, conversation_id: conv.conversation_id };
  },
  "steward.metrics": (w) => ({
    conversations: w.conversations.length,
    open: w.conversations.filter((c) => c.status === "open").length,
    escalated: w.conversations.filter((c) => c.status === "escalated").length,
    closed: w.conversations.filter((c) => c.status === "closed").length,
    messages: w.conversations.reduce((n, c) => n + c.messages.length, 0),
    loops_detected: w.conversations.filter((c) => c.loop_detected).length,
  }),
  "steward.send": (w, params) => {
    const p = obj(params);
    const content = needText(params, "content", "message");
    const from = text(p.from, "Owner") || "Owner";
    const to = text(p.to, w.chief() ? w.chief().name : "Mirel");
    let conv = typeof p.conversation_id === "string" ? w.conversations.find((c) => c.conversation_id === p.conversation_id) : null;
    if (typeof p.conversation_id === "string" && !conv) throw notFound("conversation", p.conversation_id);
    if (!conv) {
      conv = {
        conversation_id: newId("conv"),
        status: "open",
        participants: [from, to],
        intent: text(p.intent, "direct message") || "direct message",
        round_count: 0,
        started_at: iso(w.now()),
        loop_detected: false,
        held_messages: [],
        messages: [],
      };
      w.conversations.push(conv);
    }
    const message = {
      message_id: newId("smsg"),
      sequence: conv.messages.length + 1,
      from,
      to,
      content,
      timestamp: iso(w.now()),
      intent: conv.intent,
    };
    conv.messages.push(message);
    conv.round_count = conv.messages.length;
    return { ...message, conversation_id: conv.conversation_id, steward_action: "routed" };
  },
};
