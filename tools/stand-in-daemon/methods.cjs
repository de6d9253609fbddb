"use strict";
// Every daemon method the application can send, as one table: method name → handler.
// A handler takes (world, params, context) and returns the result, or throws a DaemonError.
// Reads are computed from the world's state; writes change it, so the next read shows them.

const { DaemonError } = require("./server.cjs");
const { MINUTE, iso, newId, sign, sha256, harnessName, frameworkId, roleSlug, bareRoleCode, clamp, isObject, text, makeAgent } = require("./util.cjs");
const { createProject } = require("./project-writer.cjs");

// ---- parameter helpers ----------------------------------------------------------------------

function obj(params) {
  return isObject(params) ? params : {};
}

function needText(params, ...keys) {
  const p = obj(params);
  for (const key of keys) if (typeof p[key] === "string" && p[key].length > 0) return p[key];
  throw new DaemonError("INVALID_PARAMS", `Missing parameter: ${keys[0]}`);
}

function optText(params, ...keys) {
  const p = obj(params);
  for (const key of keys) if (typeof p[key] === "string") return p[key];
  return null;
}

function notFound(what, id) {
  return new DaemonError("NOT_FOUND", `Unknown ${what}: ${id}`);
}

function needAgent(world, params) {
  const agent = world.findAgent(params);
  if (!agent) throw notFound("agent", optText(params, "agent_id", "role_slug", "role_code", "id") ?? "(none)");
  return agent;
}

function limitOf(params, fallback) {
  const n = obj(params).limit;
  return Number.isInteger(n) && n > 0 ? n : fallback;
}

function byId(list, id, key = "id") {
  return list.find((x) => x[key] === id) ?? null;
}

// Task states the page uses, with the protocol's words accepted as well.
const TASK_STATES = { queued: "queued", in_flight: "in_flight", shipped: "shipped", blocked: "blocked", abandoned: "abandoned", claimed: "in_flight", in_progress: "in_flight", done: "shipped", failed: "abandoned" };

// ---- shared write bodies ------------------------------------------------------------------

// Who speaks for a record: the agent, or the system itself.
function speaker(agent) {
  return agent ? { name: agent.name, role: agent.title, framework: agent.harness } : { name: "ZELK", role: "System", framework: "ZELK" };
}

function postLive(world, agent, content, type = "channel", extra = {}) {
  const who = speaker(agent);
  const message = {
    id: newId("lm"),
    type,
    fromName: who.name,
    fromRole: who.role,
    fromFramework: who.framework,
    content,
    at: world.now(),
    ...(agent ? { agentId: world.roleCode(agent) } : {}),
    ...extra,
  };
  world.live.push(message);
  if (world.live.length > 500) world.live.splice(0, world.live.length - 500);
  return message;
}

function addEvent(world, kind, agent, summary, extra = {}) {
  const who = speaker(agent);
  const event = {
    event_id: newId("acp_evt"),
    kind,
    actor_id: agent ? agent.agent_id : "system",
    actor_name: who.name,
    actor_role: who.role,
    actor_framework: who.framework,
    summary,
    severity: "info",
    timestamp_utc: world.now(),
    ...extra,
  };
  world.events.push(event);
  return event;
}

function swapAgent(world, agent, reason) {
  const previous = agent.harness;
  const choices = ["Claude", "ChatGPT", "Gemini", "DeepSeek"].filter((h) => h !== previous);
  const next = choices[0];
  const entry = { roleCode: world.roleCode(agent), at: iso(world.now()), healthAtSwap: agent.health, previousHarness: previous, newHarness: next, reason };
  agent.harness = next;
  agent.framework = frameworkId(next);
  agent.health = 92;
  agent.drift = 0.1;
  for (const key of Object.keys(agent.signals)) agent.signals[key] = 0.1;
  agent.status = agent.current_task_id ? "working" : "available";
  agent.operating_state = "active";
  world.driftHistory[agent.agent_id].push({ timestamp: world.now(), score: 0.1 });
  world.autoSwapLog.unshift(entry);
  world.pendingSwaps = world.pendingSwaps.filter((s) => s.agent_id !== agent.agent_id);
  world.lockouts = world.lockouts.filter((l) => l.agent_id !== agent.agent_id);
  delete world.gates[agent.agent_id];
  world.recordAudit("agent_swapped", agent, `ZELK swapped ${agent.name} from ${previous} to ${next}: ${reason}.`);
  postLive(world, null, `${agent.name} moved from ${previous} to ${next}. ${reason}.`, "system");
  return { ok: true, agent_id: agent.agent_id, previous_harness: previous, new_harness: next, swapped_at: entry.at };
}

function roleView(world, agent) {
  return {
    role_slug: agent.role_slug,
    title: agent.title,
    display_name: agent.name,
    role_code: world.roleCode(agent),
    current_agent_id: agent.agent_id,
    created_at: iso(agent.joined_at),
    agent_history: [{ agent_id: agent.agent_id, started_at: iso(agent.joined_at), ended_at: null, exit_reason: null }],
  };
}

function benchToAgent(world, entry, roleName) {
  const title = roleName && roleName.trim().length > 0 ? roleName.trim() : entry.title || "Specialist";
  let initials = title.split(/\s+/).map((w) => w[0] ?? "").join("").toUpperCase().replace(/[^A-Z0-9]/g, "").slice(0, 4) || "NEW";
  while (world.agentByCode(initials)) initials += "2";
  const agent = makeAgent({
    agent_id: newId("agent"),
    name: entry.name,
    initials,
    title,
    role_slug: roleSlug(title, initials),
    framework: entry.framework || "claude",
    harness: harnessName(entry.framework),
    health: entry.health,
    joined_at: world.now(),
    jd: entry.reason,
    named_by_zelk: entry.source === "suggested_by_zelk",
  });
  world.addAgent(agent);
  world.bench = world.bench.filter((b) => b !== entry);
  world.recordAudit("bench_activated", agent, `${agent.name} joined the active team as ${agent.title}.`);
  addEvent(world, "bench_activated", agent, `${agent.name} is joining the active team for this phase.`);
  return agent;
}

function agentToBench(world, agent, reason) {
  const entry = {
    id: newId("bench"),
    name: agent.name,
    title: agent.title,
    framework: agent.framework,
    health: agent.health,
    phase: "phase_2",
    reason: reason || `${agent.name} moved to the bench until the work needs them again.`,
    source: "previously_active",
    suggested_skills: [],
    visible: true,
    created_at: world.now(),
  };
  world.bench.push(entry);
  removeAgent(world, agent);
  world.recordAudit("agent_benched", null, `${agent.name} moved to the bench: ${entry.reason}`);
  addEvent(world, "agent_benched", agent, `${agent.name} is moving to the bench until the work needs them again.`);
  return entry;
}

function removeAgent(world, agent) {
  world.agents = world.agents.filter((a) => a !== agent);
  for (const task of world.tasks) if (task.assignee === agent.agent_id) task.assignee = null;
  world.skillAssignments = world.skillAssignments.filter((s) => s.roleCode !== world.roleCode(agent));
  delete world.gates[agent.agent_id];
}

function makeReport(world, analysis) {
  const harness = analysis.source_harness;
  const laneMismatch = /research|legal/i.test(analysis.assigned_role_slug ?? "") && /cursor|codex/i.test(harness);
  return {
    status: "complete",
    import_id: analysis.analysis_id,
    source_harness: harness,
    source_session_name: analysis.harness_session_id,
    checks: [
      { name: "Behavior baseline", status: "pass", detail: "Action mix within the expected range" },
      { name: "Memory provenance", status: "pass", detail: "All memory entries carry local signatures" },
      { name: "Lane fit", status: laneMismatch ? "warning" : "pass", detail: laneMismatch ? "Session history fits an engineering lane better than the intended role" : "Session history fits the intended role" },
    ],
    overall_status: laneMismatch ? "review" : "clear",
    lane_mismatch: laneMismatch,
    screened_at: iso(world.now()),
  };
}

function startAnalysis(world, params) {
  const p = obj(params);
  const analysis = {
    analysis_id: newId("analysis"),
    harness_session_id: needText(params, "harness_session_id", "source_path"),
    source_harness: text(p.source_harness, "unknown") || "unknown",
    assigned_role_slug: text(p.assigned_role_slug, ""),
    started_at: world.now(),
  };
  analysis.report = makeReport(world, analysis);
  world.analyses.set(analysis.analysis_id, analysis);
  return analysis;
}

function chatCandidates(world) {
  const t = world.now();
  const rows = [
    ["chat_ceramics_pricing", "Pricing my ceramics", "ChatGPT", 42, "How should I price handmade mugs compared to mass-market ones?"],
    ["chat_shop_site", "Online shop website", "Claude", 88, "Help me plan a small shop site with a checkout."],
    ["chat_new", "New chat", "ChatGPT", 3, "hello"],
    ["chat_brand_story", "Brand story draft", "Claude", 25, "Write a short story about the studio for the about page."],
    ["chat_kiln_schedule", "Kiln firing schedule", "ChatGPT", 17, "Plan a weekly firing schedule for two kilns."],
    ["chat_market_fairs", "Craft fair research", "Claude", 31, "Which craft fairs in Europe are worth a stand?"],
    ["chat_newsletter", "Newsletter ideas", "ChatGPT", 12, "Ideas for a monthly newsletter for customers."],
  ];
  return rows.map(([id, title, provider, messageCount, preview], i) => ({
    id,
    title,
    provider,
    messageCount,
    preview,
    sourceKind: provider === "Claude" ? "desktop_cache" : "export_file",
    updatedAt: iso(t - (i + 1) * 26 * 60 * MINUTE),
    sourcePath: provider === "Claude" ? `~/.config/claude/conversations/${id}.json` : `~/Downloads/chatgpt-export/conversations.json#${id}`,
  }));
}

function constitutionUpdate(world, params) {
  const p = obj(params);
  const sections = ["communication", "escalation", "operational"].filter((s) => isObject(p[s]));
  if (sections.length === 0) {
    throw new DaemonError("INVALID_PARAMS", "Amendment must name one section: communication, escalation or operational");
  }
  const c = world.constitution;
  for (const section of sections) c[section] = { ...c[section], ...p[section] };
  c.previous_hash = c.hash;
  c.version += 1;
  c.signed_at = iso(world.now());
  c.signed_by = "ulvek";
  c.hash = sha256(JSON.stringify({ v: c.version, communication: c.communication, escalation: c.escalation, operational: c.operational, prev: c.previous_hash }));
  world.constitutionHistory.push({ version: c.version, signed_at: c.signed_at, signed_by: c.signed_by, hash: c.hash });
  world.recordAudit("constitution_amended", world.chief(), `The owner amended the constitution (${sections.join(", ")}); ZELK signed v${c.version}.`);
  return structuredClone(c);
}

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

// ---- the table ----------------------------------------------------------------------------

const METHODS = {
  // protocol (ACP)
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
  "acp.bench": (w) => ({ protocol: "ACP", version: 1, updated_at: iso(w.now()), entries: w.bench.map((b) => ({ ...b, created_at: iso(b.created_at) })) }),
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
  "acp.events": (w, params) => [...w.events].sort((a, b) => a.timestamp_utc - b.timestamp_utc).slice(-limitOf(params, 100)).map((e) => ({ ...e, timestamp_utc: iso(e.timestamp_utc) })),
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
    addEvent(w, "message_routed", from, `${from ? from.name : "ZELK"} routed a message${to ? ` to ${to.name}` : ""}.`, to ? { target_id: to.agent_id } : {});
    return { routed: true, message_id: message.id, to: to ? to.agent_id : "team" };
  },
  "acp.status": (w) => w.acpStatus(),

  // adoption of outside agents
  "adoption.exam": (w, params) => ({ exam_id: newId("exam"), subject: optText(params, "agent_id", "harness_session_id") ?? "unknown", status: "passed", score: 0.86, checks: [{ name: "Scope fit", status: "pass" }, { name: "Behaviour baseline", status: "pass" }], examined_at: iso(w.now()) }),
  "adoption.import": (w, params) => {
    const entry = { id: newId("bench"), name: text(obj(params).name, "Imported agent") || "Imported agent", title: text(obj(params).title, "Imported Specialist") || "Imported Specialist", framework: frameworkId(text(obj(params).source_harness, "claude")) || "claude", health: 80, phase: "phase_1", reason: "Imported from an outside session; screened on arrival.", source: "imported_work", suggested_skills: [], visible: true, created_at: w.now() };
    w.bench.push(entry);
    w.imports = [...(w.imports ?? []), { import_id: entry.id, source_path: optText(params, "source_path"), imported_at: iso(w.now()), status: "staged" }];
    return { import_id: entry.id, bench_id: entry.id, status: "staged" };
  },
  "adoption.import_history": (w) => [...(w.imports ?? [])],
  "adoption.scan": (w) => ({ candidates: [], scanned_paths: [], scanned_at: iso(w.now()) }),

  // agents
  "agent.list": (w) => w.agents.map((a) => ({ ...w.acpAgent(a), title: a.title, role_code: w.roleCode(a), harness: a.harness, status: a.status, health: a.health, drift_score: a.drift, is_chief_of_staff: a === w.chief() })),
  "agent.add": (w, params) => {
    const p = obj(params);
    const name = needText(params, "name").trim();
    if (name.length === 0) throw new DaemonError("INVALID_PARAMS", "Missing parameter: name");
    const title = text(p.title, text(p.role, "Specialist")) || "Specialist";
    const initials = bareRoleCode(text(p.initials)).trim() || name.split(/\s+/).map((x) => x[0]).join("").toUpperCase().slice(0, 3);
    if (w.agentByCode(initials)) throw new DaemonError("CONFLICT", `Role code already in use: [${initials}]`);
    const harness = text(p.harness) || harnessName(text(p.framework, "claude"));
    const agent = makeAgent({
      agent_id: newId("agent"),
      name,
      initials,
      title,
      role_slug: roleSlug(title, initials),
      framework: text(p.framework) || frameworkId(harness),
      harness,
      drift: 0.05,
      joined_at: w.now(),
      jd: text(p.jd, `${title} for this project.`),
    });
    w.addAgent(agent);
    w.recordAudit("agent_added", agent, `The owner added ${agent.name} as ${agent.title} on ${agent.harness}.`);
    return METHODS["agent.get"](w, { agent_id: agent.agent_id });
  },
  "agent.get": (w, params) => {
    const a = needAgent(w, params);
    return { ...w.acpAgent(a), title: a.title, role_code: w.roleCode(a), harness: a.harness, status: a.status, health: a.health, drift_score: a.drift, is_chief_of_staff: a === w.chief(), persona: w.persona(a) };
  },
  "agent.remove": (w, params) => {
    const a = needAgent(w, params);
    removeAgent(w, a);
    w.recordAudit("agent_removed", null, `The owner removed ${a.name} (${a.title}) from the team.`);
    return { ok: true, agent_id: a.agent_id };
  },
  "lifecycle.handoff": (w, params) => swapAgent(w, needAgent(w, params), text(obj(params).reason, "Owner asked for a handoff") || "Owner asked for a handoff"),

  // attestation
  "attestation.get": (w, params) => {
    const a = needAgent(w, params);
    return { agent_id: a.agent_id, attestation_id: `att_${a.agent_id.slice(6)}`, issued_at: iso(a.joined_at), valid: true, jd_hash: w.activeJd(a).hash, signature: sign("attest", a.agent_id) };
  },
  "attestation.issue": (w, params) => {
    const a = needAgent(w, params);
    return { agent_id: a.agent_id, attestation_id: newId("att"), issued_at: iso(w.now()), valid: true, jd_hash: w.activeJd(a).hash, signature: sign("attest", a.agent_id, w.now()) };
  },
  "attestation.verify": (w, params) => ({ valid: typeof obj(params).signature === "string" ? obj(params).signature.startsWith("0x") : true, verified_at: iso(w.now()) }),

  // audit
  "audit.query": (w, params) => {
    const p = obj(params);
    let list = w.auditRecords;
    if (typeof p.action === "string") list = list.filter((r) => r.action === p.action);
    if (typeof p.actor === "string") list = list.filter((r) => r.actor === p.actor);
    return list.slice(-limitOf(params, 1000)).map((r) => structuredClone(r));
  },
  "audit.query_sentences": (w, params) => [...w.audit].sort((a, b) => (a.at < b.at ? 1 : a.at > b.at ? -1 : 0)).slice(0, limitOf(params, 50)).map((e) => ({ ...e })),

  // bench
  "bench.list": (w) => w.bench.map((b) => w.benchEntry(b)),
  "bench.assign": (w, params) => {
    const id = optText(params, "bench_id", "id");
    const entry = id ? byId(w.bench, id) : null;
    if (!entry) return { ok: false, error: `Bench entry not found: ${id ?? "(none)"}` };
    const agent = benchToAgent(w, entry, optText(params, "role_name"));
    return { ok: true, agent_id: agent.agent_id, role_slug: agent.role_slug, role_code: w.roleCode(agent) };
  },
  "bench.deactivate": (w, params) => {
    const agent = w.findAgent(params);
    if (!agent) return { ok: false, error: `Role not found: ${optText(params, "role_slug", "agent_id") ?? "(none)"}` };
    if (agent === w.chief()) return { ok: false, error: "The Chief of Staff cannot be benched" };
    return { ok: true, bench_id: agentToBench(w, agent, optText(params, "reason")).id };
  },
  "bench.scan": (w, params) => {
    const source = optText(params, "source_path");
    const label = source ? source.split(/[\\/]/).filter(Boolean).pop() ?? source : "local harness folders";
    const entry = { id: newId("bench"), name: `Imported session (${label})`, title: "Imported Specialist", framework: "claude", health: 78, phase: "phase_1", reason: `Staged from ${label}; screened with a signed health check.`, source: "imported_work", suggested_skills: ["prior context"], visible: true, created_at: w.now() };
    w.bench.push(entry);
    return { staged: [w.benchEntry(entry)], errors: [], scanned_paths: [source ?? "~/.config/claude/"], scanned_at: iso(w.now()) };
  },

  // memory (canon)
  "canon.get": (w, params) => {
    const slug = optText(params, "role_slug");
    return w.canon.filter((c) => !slug || c.role_slug === slug).map((c) => ({ ...c }));
  },
  "canon.add": (w, params) => {
    const agent = needAgent(w, params);
    const content = needText(params, "content");
    const p = obj(params);
    const entry = w.addCanon(agent, text(p.type, "note") || "note", content, w.now(), { tags: Array.isArray(p.tags) ? p.tags.filter((t) => typeof t === "string") : [], drift_score: typeof p.drift_score === "number" ? p.drift_score : 0 });
    w.recordAudit("canon_written", agent, `${agent.name} wrote a ${entry.type} entry to canon.`);
    return { ...entry };
  },
  "canon.invalidate": (w, params) => setCanonStatus(w, params, "invalidated"),
  "canon.journal.read": (w, params) => {
    const slug = optText(params, "role_slug");
    return w.journal.filter((j) => !slug || j.role_slug === slug).map((j) => structuredClone(j));
  },
  "canon.journal.append": (w, params) => {
    const agent = needAgent(w, params);
    const p = obj(params);
    const strings = (v) => (Array.isArray(v) ? v.filter((x) => typeof x === "string") : []);
    return structuredClone(w.addJournal(agent, { summary: needText(params, "summary"), decisions_made: strings(p.decisions_made), open_questions: strings(p.open_questions), at: w.now() }));
  },
  "canon.quarantine": (w, params) => setCanonStatus(w, params, "quarantined"),
  "canon.reliable": (w, params) => {
    const slug = optText(params, "role_slug");
    return w.canon.filter((c) => c.status === "active" && (!slug || c.role_slug === slug)).map((c) => ({ ...c }));
  },
  "canon.shared.get": (w) => w.sharedCanon.map((c) => structuredClone(c)),
  "canon.shared.add": (w, params) => {
    const agent = w.findAgent(params) ?? w.chief();
    if (!agent) throw new DaemonError("NOT_FOUND", "No agent to contribute shared canon");
    return structuredClone(w.addShared(agent, needText(params, "topic", "title"), needText(params, "content"), w.now()));
  },
  "canon.suspect": (w, params) => {
    if (optText(params, "entry_id", "id")) return setCanonStatus(w, params, "suspect");
    return w.canon.filter((c) => c.status === "suspect").map((c) => ({ ...c }));
  },

  // channel
  "channel.query": (w, params) => [...w.channel].sort((a, b) => b.at - a.at).slice(0, limitOf(params, 50)).map((m) => w.channelMessage(m)),
  "channel.post": (w, params) => {
    const p = obj(params);
    const content = needText(params, "content", "text");
    const slug = text(p.from_role_slug, "owner") || "owner";
    const sender = w.agentBySlug(slug);
    const message = {
      id: newId("msg"),
      kind: text(p.kind, "ambient") || "ambient",
      category: text(p.category, "general") || "general",
      from_slug: slug,
      fromRoleCode: sender ? undefined : slug === "owner" ? "[CEO]" : "[SYS]",
      fromName: text(p.from_name) || (sender ? sender.name : w.meta.ownerName || "Owner"),
      fromTitle: text(p.from_title) || (sender ? sender.title : w.meta.ownerTitle || "Owner"),
      text: content,
      at: w.now(),
    };
    w.channel.push(message);
    postLive(w, sender, content, "channel", sender ? {} : { fromName: message.fromName, fromRole: message.fromTitle, fromFramework: "ZELK" });
    return w.channelMessage(message);
  },

  // imports and new projects
  "chat_import.create": (w, params, ctx) => createProject(w, params, ctx, "chat_import"),
  "chat_import.scan": (w, params) => {
    const p = obj(params);
    const all = chatCandidates(w);
    const offset = Number.isInteger(p.offset) && p.offset >= 0 ? p.offset : 0;
    const limit = limitOf(params, 5);
    const page = all.slice(offset, offset + limit);
    const reply = { candidates: page, total: all.length, offset, scannedPaths: [typeof p.source_path === "string" && p.source_path.trim() ? p.source_path.trim() : "~/.config/claude/", "~/Downloads/chatgpt-export"], errors: [] };
    if (offset + limit < all.length) reply.nextOffset = offset + limit;
    return reply;
  },
  "project.create": (w, params, ctx) => createProject(w, params, ctx, "project"),

  // session
  "session.config": (w) => ({
    session: { name: w.config.name, topology: "chief_of_staff", goal: w.config.goal, out_of_scope: [] },
    runtime: { mode: w.mode },
    ulvek: { enabled: w.config.ulvekEnabled !== false, telemetry: true, schema_version: 1, heartbeat_interval_seconds: 5, drift_sweep_interval_seconds: 15, lifecycle_check_interval_seconds: 30 },
    routing: { strategy: "balanced", cost_cap_per_session: 50 },
    cost: { alerts: { soft_alert_at: 0.75, warning_at: 0.9, hard_pause_at: 1 } },
    logs: { retention_days: 30, include_raw_traces: true },
    paused: w.paused,
  }),
  "session.meta": (w) => ({ ...structuredClone(w.meta), leadership: w.meta.leadership ?? "chief_of_staff" }),
  "session.enforcement_mode": (w, params) => {
    const mode = optText(params, "mode");
    if (mode !== null) {
      if (!["enforce", "observe", "off"].includes(mode)) throw new DaemonError("INVALID_PARAMS", `Unknown enforcement mode: ${mode}`);
      w.enforcementMode = mode;
    }
    return { mode: w.enforcementMode };
  },
  "session.enforcement_mode.get": (w) => ({ mode: w.enforcementMode }),
  "session.mode": (w, params) => {
    const mode = optText(params, "mode");
    if (mode) w.mode = mode;
    return { mode: w.mode, paused: w.paused };
  },
  "session.pause": (w) => {
    if (!w.paused) {
      w.paused = true;
      w.recordAudit("session_paused", null, "The owner paused the session; agents hold their work.");
      postLive(w, null, "Session paused by the owner. Agents hold their work.", "system");
    }
    return { paused: true, at: iso(w.now()) };
  },
  "session.resume": (w) => {
    if (w.paused) {
      w.paused = false;
      w.recordAudit("session_resumed", null, "The owner resumed the session.");
      postLive(w, null, "Session resumed. Work continues.", "system");
    }
    return { paused: false, at: iso(w.now()) };
  },

  // cost
  "cost.summary": (w) => w.costSummary(),
  "cost.record": (w, params) => {
    const p = obj(params);
    if (typeof p.amount_usd !== "number" || !Number.isFinite(p.amount_usd) || p.amount_usd < 0) {
      throw new DaemonError("INVALID_PARAMS", "Missing parameter: amount_usd");
    }
    const entry = { id: newId("cost"), agent_id: text(p.agent_id) || null, amount_usd: p.amount_usd, purpose: text(p.purpose, "runtime_work"), at: iso(w.now()) };
    w.costLedger.push(entry);
    return { ...entry };
  },
  "cost.reset": (w) => {
    w.costLedger = [];
    w.usageRecords = [];
    return { ok: true, reset_at: iso(w.now()) };
  },

  // decisions
  "decision.list": (w) => w.openDecisions().map((d) => w.decision(d)),
  "decision.all": (w) => w.decisions.map((d) => w.decision(d)),
  "decision.resolve": (w, params) => {
    const id = needText(params, "decision_id", "id");
    const decision = byId(w.decisions, id);
    if (!decision) throw notFound("decision", id);
    if (decision.resolved) throw new DaemonError("CONFLICT", `Decision already resolved: ${id}`);
    const actionId = needText(params, "action_id");
    const action = decision.actions.find((a) => a.id === actionId);
    if (!action) throw notFound("action", actionId);
    decision.resolved = { action_id: action.id, verb: action.verb, label: action.label, at: iso(w.now()) };
    w.recordAudit("decision_resolved", w.agentByCode(decision.from), `The owner chose "${action.label}" on "${decision.proposal}".`);
    w.notifications.forEach((n) => {
      if (n.kind === "decision") n.body = `${w.openDecisions().length} decisions need your call.`;
    });
    return { ok: true, decision_id: decision.id, action_id: action.id, verb: action.verb, resolved_at: decision.resolved.at };
  },

  // denials
  "denial.chain": (w, params) => {
    const agentId = optText(params, "agent_id");
    let prev = "0x0";
    return w.denials.filter((d) => !agentId || d.agent_id === agentId).map((d) => {
      const hash = sign("denial", d.denial_id, prev);
      const link = { ...d, previous_hash: prev, hash };
      prev = hash;
      return link;
    });
  },
  "denial.list": (w) => w.denials.map((d) => ({ ...d })),

  // digest
  "digest.get": (w) => {
    const today = w.today();
    return {
      generated_at: iso(w.now()),
      period: "today",
      headline: `${today.counts.inFlight} moving, ${today.counts.shipped} shipped, ${today.counts.needsYou} waiting on you`,
      summary: `${w.chief() ? w.chief().name : "Mirel"} is coordinating ${w.agents.length} agents on ${w.meta.projectName ?? "the project"}.`,
      highlights: today.shippedToday.map((s) => `${s.byName} shipped ${s.summary}`),
      counts: today.counts,
    };
  },

  // import screen (doctor)
  "doctor.finalize": (w, params) => {
    const id = needText(params, "analysis_id");
    const verdict = needText(params, "verdict");
    if (!["transfer", "cancel", "override"].includes(verdict)) throw new DaemonError("INVALID_PARAMS", `Unknown verdict: ${verdict}`);
    const analysis = w.analyses.get(id);
    if (!analysis) throw notFound("analysis", id);
    analysis.verdict = verdict;
    const role = text(obj(params).role_name, "Imported Agent") || "Imported Agent";
    const sentence = { transfer: `The owner moved the imported work into a fresh ${role}.`, cancel: "The owner cancelled the import; no persona was created.", override: `The owner overrode the import warning and brought in ${role}.` }[verdict];
    const entry = w.recordAudit("import_finalized", null, sentence);
    return { ok: true, analysis_id: id, verdict, audit_id: entry.id, finalized_at: entry.at };
  },
  "doctor.scan": (w, params) => {
    const analysis = startAnalysis(w, params);
    return { analysis_id: analysis.analysis_id, status: "running", started_at: iso(analysis.started_at) };
  },
  "doctor.screen": (w, params) => startAnalysis(w, params).report,
  "doctor.status": (w, params) => {
    const id = needText(params, "analysis_id");
    const analysis = w.analyses.get(id);
    if (!analysis) throw notFound("analysis", id);
    return { status: "done", analysis_id: id, report: structuredClone(analysis.report) };
  },

  // drift
  "drift.assess": (w, params) => w.sweepEntry(needAgent(w, params)),
  "drift.history": (w, params) => {
    const agent = w.findAgent(params);
    return agent ? (w.driftHistory[agent.agent_id] ?? []).map((s) => ({ ...s })) : [];
  },
  "drift.rate": (w, params) => {
    const agent = w.findAgent(params);
    return agent ? w.driftRate(agent) : { direction: "stable", slope: 0, samples: 0 };
  },
  "drift.sweep": (w) => w.agents.map((a) => w.sweepEntry(a)),

  // errors
  "error.translate": (w, params) => {
    const original = optText(params, "message", "error", "code") ?? "";
    let plain = "Something went wrong; the team will retry.";
    if (/ECONNREFUSED|connect/i.test(original)) plain = "A service the team needs is not answering right now.";
    else if (/timeout|timed out/i.test(original)) plain = "A step took too long and was stopped.";
    else if (/quota|rate/i.test(original)) plain = "The model provider is limiting requests for a while.";
    return { original, plain };
  },

  // harness frameworks
  "framework.archive_session": (w, params) => ({ ok: true, session_id: needText(params, "session_id", "id"), archived_at: iso(w.now()) }),
  "framework.bulk_import": (w, params) => {
    const sessions = Array.isArray(obj(params).sessions) ? obj(params).sessions : [];
    return { imported: sessions.length, skipped: 0, imported_at: iso(w.now()) };
  },
  "framework.list_sessions": (w) => w.agents.map((a) => ({ session_id: `sess_${a.agent_id.slice(6, 14)}`, framework: a.framework, agent_id: a.agent_id, started_at: iso(a.joined_at), status: "active" })),
  "framework.provision": (w, params) => ({ ok: true, framework: needText(params, "framework"), provisioned_at: iso(w.now()) }),
  "framework.verify": (w, params) => ({ ok: true, framework: optText(params, "framework") ?? "claude", verified_at: iso(w.now()), reachable: true }),

  // gates
  "gate.get": (w, params) => {
    const id = needText(params, "agent_id");
    const gate = w.gates[id] ?? { state: "open", reason: null, updated_at: iso(w.now()) };
    return { agent_id: id, ...gate, open: gate.state === "open", paused: w.paused };
  },
  "gate.block": (w, params) => {
    const agent = needAgent(w, params);
    w.gates[agent.agent_id] = { state: "blocked", reason: text(obj(params).reason, "Blocked by the owner") || "Blocked by the owner", updated_at: iso(w.now()) };
    w.recordAudit("gate_blocked", agent, `The gate for ${agent.name} was closed: ${w.gates[agent.agent_id].reason}.`);
    return METHODS["gate.get"](w, { agent_id: agent.agent_id });
  },
  "gate.open": (w, params) => {
    const agent = needAgent(w, params);
    delete w.gates[agent.agent_id];
    w.recordAudit("gate_opened", agent, `The gate for ${agent.name} was opened.`);
    return METHODS["gate.get"](w, { agent_id: agent.agent_id });
  },
  "gate.update": (w, params) => {
    const agent = needAgent(w, params);
    const p = obj(params);
    const current = w.gates[agent.agent_id] ?? { state: "open", reason: null };
    const next = { ...current, updated_at: iso(w.now()) };
    if (p.state === "open" || p.state === "blocked") next.state = p.state;
    if (typeof p.reason === "string") next.reason = p.reason;
    w.gates[agent.agent_id] = next;
    return METHODS["gate.get"](w, { agent_id: agent.agent_id });
  },

  // headcount
  "headcount.list": (w) => w.headcount.map((h) => ({ ...h })),
  "headcount.approve": (w, params) => setHeadcount(w, params, "approved"),
  "headcount.reject": (w, params) => setHeadcount(w, params, "rejected"),
  "headcount.request": (w, params) => {
    const entry = { request_id: newId("headcount"), title: needText(params, "title", "role"), reason: text(obj(params).reason), requested_by: w.chief() ? w.chief().agent_id : null, status: "pending", requested_at: iso(w.now()) };
    w.headcount.push(entry);
    return { ...entry };
  },

  // health and swaps
  "health.approve_swap": (w, params) => {
    const swap = findSwap(w, params);
    const agent = w.agentById(swap.agent_id);
    if (!agent) throw notFound("agent", swap.agent_id);
    return swapAgent(w, agent, swap.reason);
  },
  "health.config": (w) => ({ ...w.healthConfig }),
  "health.force_swap": (w, params) => swapAgent(w, needAgent(w, params), "Owner forced a swap"),
  "health.pending_swaps": (w) => w.pendingSwaps.map((s) => ({ ...s })),
  "health.reject_swap": (w, params) => {
    const swap = findSwap(w, params);
    w.pendingSwaps = w.pendingSwaps.filter((s) => s !== swap);
    return { ok: true, swap_id: swap.swap_id, rejected_at: iso(w.now()) };
  },
  "health.set_swap_mode": (w, params) => {
    const auto = obj(params).auto_swap;
    if (typeof auto !== "boolean") throw new DaemonError("INVALID_PARAMS", "Missing parameter: auto_swap");
    w.healthConfig.auto_swap = auto;
    w.recordAudit("settings_changed", null, `Auto-swap is now ${auto ? "on" : "off"}.`);
    return { ...w.healthConfig };
  },
  "health.set_thresholds": (w, params) => {
    const p = obj(params);
    const ok = (v) => typeof v === "number" && Number.isFinite(v) && v >= 0 && v <= 1;
    if (p.alert_threshold === undefined && p.swap_threshold === undefined) throw new DaemonError("INVALID_PARAMS", "Missing parameter: alert_threshold");
    for (const key of ["alert_threshold", "swap_threshold"]) {
      if (p[key] !== undefined && !ok(p[key])) throw new DaemonError("INVALID_PARAMS", `${key} must be a number from 0 to 1`);
    }
    if (ok(p.alert_threshold)) w.healthConfig.alert_threshold = p.alert_threshold;
    if (ok(p.swap_threshold)) w.healthConfig.swap_threshold = p.swap_threshold;
    w.recordAudit("settings_changed", null, `Health thresholds set: alert ${Math.round(w.healthConfig.alert_threshold * 100)}, swap ${Math.round(w.healthConfig.swap_threshold * 100)}.`);
    return { ...w.healthConfig };
  },

  "heartbeat.check": (w) => {
    const list = w.liveness();
    return {
      checked_at: iso(w.now()),
      agents: list,
      alive: list.filter((l) => l.status === "alive").length,
      stale: list.filter((l) => l.status === "stale").length,
      dead: list.filter((l) => l.status === "dead").length,
    };
  },

  // high-risk actions
  "high_risk.baseline": (w, params) => {
    const agent = w.findAgent(params);
    const list = agent ? [agent] : w.agents;
    return list.map((a) => ({ agent_id: a.agent_id, high_risk_actions_per_day: a.drift > 0.6 ? 6 : 1, baseline_since: iso(a.joined_at) }));
  },
  "high_risk.check": (w, params) => {
    const action = needText(params, "action", "action_type");
    const whitelisted = w.highRiskWhitelist.includes(action);
    const risky = /delete|deploy|payment|scrape|send_email|publish/i.test(action);
    return { action, risk: risky && !whitelisted ? "high" : "low", whitelisted, reasons: risky && !whitelisted ? ["Irreversible or external effect"] : [] };
  },
  "high_risk.whitelist": (w, params) => {
    const action = optText(params, "action", "action_type");
    if (action && !w.highRiskWhitelist.includes(action)) w.highRiskWhitelist.push(action);
    return { whitelist: [...w.highRiskWhitelist] };
  },

  // the owner
  "human.state": (w) => ({ owner_name: w.meta.ownerName ?? "Owner", owner_title: w.meta.ownerTitle ?? null, present: true, paused: w.paused, pending_decisions: w.openDecisions().length, last_seen_at: iso(w.now() - 2 * MINUTE) }),
  "human.sla_check": (w) => {
    const open = w.openDecisions();
    const slaMinutes = 240;
    const oldest = open.reduce((m, d) => Math.min(m, d.filed_at), Infinity);
    return {
      sla_minutes: slaMinutes,
      pending: open.length,
      oldest_at: open.length > 0 ? iso(oldest) : null,
      breached: open.filter((d) => w.now() - d.filed_at > slaMinutes * MINUTE).map((d) => d.id),
      checked_at: iso(w.now()),
    };
  },

  // protection layer
  "intent.evaluate": (w, params, ctx) => {
    const verdict = evaluateIntent(params, ctx);
    const p = obj(params);
    w.intents = [...(w.intents ?? []).slice(-199), { intent_id: text(p.intent_id), action_type: text(p.action_type), verdict: verdict.verdict, at: iso(w.now()) }];
    return verdict;
  },

  // job descriptions
  "jd.get": (w, params) => {
    const slug = needText(params, "role_slug");
    const agent = w.agentBySlug(slug);
    if (!agent) return { role_slug: slug, active: null, versions: [] };
    w.activeJd(agent);
    const versions = agent.jd_versions.map((v) => ({ ...v }));
    return { role_slug: slug, active: { ...w.activeJd(agent) }, versions };
  },
  "jd.create": (w, params) => {
    const slug = needText(params, "role_slug");
    const agent = w.agentBySlug(slug);
    if (!agent) throw notFound("role", slug);
    const body = needText(params, "content", "body", "jd");
    w.activeJd(agent);
    for (const v of agent.jd_versions) v.isActive = false;
    const version = { version: agent.jd_versions.length + 1, hash: sha256(body), body, authoredAt: iso(w.now()), authored_by: "owner", changeNote: text(obj(params).change_note, "Updated by the owner") || "Updated by the owner", isActive: true };
    agent.jd_versions.push(version);
    agent.jd = body;
    w.recordAudit("jd_published", agent, `A new job description (v${version.version}) was published for ${agent.name}.`);
    return { ...version };
  },

  // lifecycle
  "lifecycle.quarantine": (w, params) => {
    const agent = needAgent(w, params);
    agent.operating_state = "quarantined";
    agent.status = "quarantined";
    w.gates[agent.agent_id] = { state: "blocked", reason: "Quarantined", updated_at: iso(w.now()) };
    w.recordAudit("agent_quarantined", agent, `${agent.name} was quarantined: ${text(obj(params).reason, "owner request") || "owner request"}.`);
    return { ok: true, agent_id: agent.agent_id, state: "quarantined" };
  },
  "lifecycle.transition": (w, params) => {
    const agent = needAgent(w, params);
    const state = needText(params, "state", "to", "target_state");
    const statuses = { active: agent.current_task_id ? "working" : "available", working: "working", bench: "standby", retired: "standby", quarantined: "quarantined", blocked: "blocked", handoff_ready: "handoff_ready", waiting_on_agent: "waiting_on_agent", waiting_on_ceo: "waiting_on_owner" };
    if (!(state in statuses)) throw new DaemonError("INVALID_PARAMS", `Unknown lifecycle state: ${state}`);
    agent.operating_state = state;
    agent.status = statuses[state];
    return { ok: true, agent_id: agent.agent_id, state };
  },

  // live
  "live.agents_status": (w) => w.agents.map((a) => {
    const task = a.current_task_id ? w.tasks.find((t) => t.id === a.current_task_id) : null;
    const entry = { agentId: a.agent_id, name: a.name, role: a.title, framework: a.harness, status: a.status, currentTask: task ? task.summary : "" };
    if (!task) entry.idleSince = iso(w.now() - 25 * MINUTE);
    return entry;
  }),
  "live.recent": (w, params) => [...w.live].sort((a, b) => a.at - b.at).slice(-limitOf(params, 100)).map((m) => w.liveMessage(m)),
  "live.since": (w, params) => {
    const raw = obj(params).since;
    const since = typeof raw === "number" ? raw : typeof raw === "string" ? Date.parse(raw) : 0;
    return [...w.live].filter((m) => m.at > (Number.isFinite(since) ? since : 0)).sort((a, b) => a.at - b.at).map((m) => w.liveMessage(m));
  },

  // lockouts
  "lockout.history": (w) => w.lockoutHistory.map((l) => ({ ...l })),
  "lockout.list": (w) => w.lockouts.map((l) => ({ ...l })),
  "lockout.release": (w, params) => {
    const id = optText(params, "lockout_id", "agent_id", "id");
    const lockout = w.lockouts.find((l) => l.lockout_id === id || l.agent_id === id);
    if (!lockout) throw notFound("lockout", id ?? "(none)");
    w.lockouts = w.lockouts.filter((l) => l !== lockout);
    lockout.status = "released";
    lockout.released_at = iso(w.now());
    delete w.gates[lockout.agent_id];
    return { ok: true, ...lockout };
  },
  "lockout.status": (w, params) => {
    const id = optText(params, "agent_id");
    const lockout = w.lockouts.find((l) => !id || l.agent_id === id) ?? null;
    return { agent_id: id, locked: Boolean(lockout && (!id || lockout.agent_id === id)), lockout: lockout ? { ...lockout } : null };
  },

  "model.usage": (w) => w.modelUsage(),

  // notifications
  "notification.list": (w) => w.notifications.filter((n) => !n.dismissed).map((n) => ({ ...n })),
  "notification.dismiss": (w, params) => {
    const n = findNotification(w, params);
    n.dismissed = true;
    n.read = true;
    return { ok: true, id: n.id };
  },
  "notification.read": (w, params) => {
    const id = optText(params, "notification_id", "id");
    if (id === null) {
      for (const n of w.notifications) n.read = true;
      return { ok: true, read: w.notifications.length };
    }
    const n = findNotification(w, params);
    n.read = true;
    return { ok: true, id: n.id };
  },
  "notification.unread_count": (w) => ({ count: w.notifications.filter((n) => !n.read && !n.dismissed).length }),

  "peer.report": (w, params) => {
    const target = w.findAgent({ agent_id: needText(params, "target_id", "agent_id", "target") });
    if (!target) throw notFound("agent", optText(params, "target_id", "agent_id", "target"));
    const p = obj(params);
    const report = { report_id: newId("peer"), reporter_id: text(p.reporter_id, "owner") || "owner", target_id: target.agent_id, severity: typeof p.severity === "number" ? clamp(p.severity, 0, 1) : 0.5, reason: text(p.reason, "Unusual behaviour"), timestamp: w.now() };
    w.peerReports.push(report);
    addEvent(w, "drift_report_filed", w.agentById(report.reporter_id), `Peer report filed against ${target.name}: ${report.reason}`, { target_id: target.agent_id, severity: "warning" });
    return { ...report, timestamp: iso(report.timestamp) };
  },

  // personas
  "persona.list": (w) => w.agents.map((a) => w.persona(a)),
  "persona.get": (w, params) => w.persona(needAgent(w, params)),

  "ping": (w) => ({ ok: true, pong: true, at: iso(w.now()), daemon: "stand-in" }),

  // policy
  "policy.get": (w, params) => {
    const id = optText(params, "agent_id");
    return { global: { ...w.policies.global }, agent: id ? { ...(w.policies.agents[id] ?? {}) } : null, agents: structuredClone(w.policies.agents) };
  },
  "policy.set_global": (w, params) => {
    const p = obj(params);
    w.policies.global = { ...w.policies.global, ...(isObject(p.policy) ? p.policy : p) };
    return { global: { ...w.policies.global } };
  },
  "policy.set": (w, params) => {
    const agent = needAgent(w, params);
    const p = obj(params);
    w.policies.agents[agent.agent_id] = { ...(w.policies.agents[agent.agent_id] ?? {}), ...(isObject(p.policy) ? p.policy : {}) };
    return { agent_id: agent.agent_id, policy: { ...w.policies.agents[agent.agent_id] } };
  },
  "policy.verify": (w, params) => ({ allowed: true, action: optText(params, "action") ?? null, policy_hash: sign("policy", JSON.stringify(w.policies)), verified_at: iso(w.now()) }),

  // prevention
  "prevention.rules.set": (w, params) => {
    const rules = obj(params).rules;
    if (!Array.isArray(rules)) throw new DaemonError("INVALID_PARAMS", "Missing parameter: rules");
    w.preventionRules = rules.filter(isObject).map((r, i) => ({ id: text(r.id, `rule_${i + 1}`), description: text(r.description), active: r.active !== false }));
    return { rules: w.preventionRules.map((r) => ({ ...r })) };
  },
  "prevention.health_threshold": (w, params) => {
    const v = obj(params).threshold;
    if (v !== undefined) {
      if (typeof v !== "number" || v < 0 || v > 100) throw new DaemonError("INVALID_PARAMS", "threshold must be a number from 0 to 100");
      w.preventionThreshold = v;
    }
    return { threshold: w.preventionThreshold ?? 70 };
  },

  "proposal.generate": (w, params) => {
    const topic = optText(params, "topic", "context", "prompt") ?? "the next step";
    return { proposal_id: newId("proposal"), proposal: `Proposal: move forward with ${topic}`, actions: [{ id: "approve", label: "Approve", verb: "approve" }, { id: "discuss", label: "Discuss", verb: "discuss" }], generated_at: iso(w.now()) };
  },

  // receipts
  "receipt.batch": (w, params, ctx) => {
    const list = Array.isArray(obj(params).receipts) ? obj(params).receipts : [];
    const ids = list.map((r) => METHODS["receipt.ingest"](w, r, ctx).receipt_id);
    return { accepted: ids.length, receipt_ids: ids };
  },
  "receipt.history": (w, params) => {
    const agent = w.findAgent(params);
    return agent ? (w.receipts[agent.agent_id] ?? []).map((r) => ({ ...r })) : [];
  },
  "receipt.ingest": (w, params) => {
    const p = obj(params);
    const t = w.now();
    const agentId = text(p.agent_id, "unknown") || "unknown";
    const receipt = { receiptId: newId("rcpt"), agentTimestamp: t, persistedAt: iso(t), actionType: text(p.action_type, "unknown") || "unknown", signature: sign("receipt", agentId, t, p.action_type).slice(2), payloadHash: sha256(JSON.stringify(p)) };
    (w.receipts[agentId] ??= []).push(receipt);
    return { ok: true, receipt_id: receipt.receiptId, persisted_at: receipt.persistedAt };
  },
  "receipt.stats": (w) => {
    const byAgent = Object.create(null);
    const byAction = Object.create(null);
    for (const [agentId, list] of Object.entries(w.receipts)) {
      byAgent[agentId] = list.length;
      for (const r of list) byAction[r.actionType] = (byAction[r.actionType] ?? 0) + 1;
    }
    return { total: Object.values(byAgent).reduce((a, b) => a + b, 0), by_agent: byAgent, by_action: byAction };
  },

  // review
  "review.execute": (w, params) => {
    const id = needText(params, "task_id");
    const task = byId(w.tasks, id);
    if (!task) throw notFound("task", id);
    const passed = task.state === "shipped";
    if (passed) task.receipt = { status: "verified", checks: 4, healthPenalty: 0, issuedAt: w.now() };
    return { review_id: newId("review"), task_id: id, status: passed ? "passed" : "not_ready", checks: passed ? 4 : 0, reviewed_at: iso(w.now()) };
  },
  "review.find_reviewer": (w, params) => {
    const task = byId(w.tasks, optText(params, "task_id") ?? "");
    const exclude = task ? task.assignee : optText(params, "agent_id");
    const reviewer = w.agents.find((a) => /qa|review/i.test(a.title) && a.agent_id !== exclude) ?? w.agents.find((a) => a.agent_id !== exclude) ?? null;
    return { reviewer: reviewer ? { agent_id: reviewer.agent_id, name: reviewer.name, role_code: w.roleCode(reviewer) } : null };
  },

  // roles
  "role.list": (w) => [...w.agents.map((a) => roleView(w, a)), ...w.extraRoles.map((r) => ({ ...r }))],
  "role.create": (w, params) => {
    const title = needText(params, "title");
    const p = obj(params);
    const slug = text(p.role_slug) || roleSlug(title, text(p.initials));
    if (w.agentBySlug(slug) || w.extraRoles.some((r) => r.role_slug === slug)) throw new DaemonError("CONFLICT", `Role already exists: ${slug}`);
    const role = { role_slug: slug, title, display_name: text(p.display_name, title) || title, current_agent_id: null, created_at: iso(w.now()), agent_history: [] };
    w.extraRoles.push(role);
    return { ...role };
  },
  "role.get": (w, params) => {
    const slug = needText(params, "role_slug");
    const agent = w.agentBySlug(slug);
    if (agent) return roleView(w, agent);
    const role = w.extraRoles.find((r) => r.role_slug === slug);
    if (!role) throw notFound("role", slug);
    return { ...role };
  },
  "role.rename": (w, params) => {
    const slug = needText(params, "role_slug");
    const name = needText(params, "display_name", "name").trim();
    if (name.length === 0) throw new DaemonError("INVALID_PARAMS", "Missing parameter: display_name");
    const agent = w.agentBySlug(slug);
    if (!agent) throw notFound("role", slug);
    const before = agent.name;
    agent.name = name;
    w.recordAudit("persona_renamed", agent, `The owner renamed ${before} to ${name}.`);
    return roleView(w, agent);
  },

  // skills
  "skills.list": (w) => w.skills.map((s) => ({ ...s })),
  "skills.assign": (w, params) => {
    const agent = needAgent(w, params);
    const name = needText(params, "name", "skill_id");
    const harness = optText(params, "source_harness");
    const skill = w.skills.find((s) => (s.name === name || s.id === name) && (!harness || s.harness === harness));
    if (!skill) throw notFound("skill", name);
    const assignment = w.assignSkill(agent, skill);
    if (assignment) w.recordAudit("skill_assigned", agent, `${skill.name} was attached to ${agent.name}.`);
    const current = w.skillAssignments.find((x) => x.skillId === skill.id && x.roleCode === w.roleCode(agent));
    return { ok: true, ...current };
  },
  "skills.assigned": (w, params) => {
    const slug = optText(params, "role_slug");
    return w.skillAssignments.filter((x) => !slug || x.role_slug === slug).map(({ role_slug, ...rest }) => ({ ...rest }));
  },
  "skills.discover": (w) => ({ discovered: w.skills.map((s) => ({ ...s })), sources: [...new Set(w.skills.map((s) => s.harness))], discovered_at: iso(w.now()) }),
  "skills.get": (w, params) => {
    const id = needText(params, "skill_id", "id");
    const skill = byId(w.skills, id);
    if (!skill) throw notFound("skill", id);
    return { ...skill, assignments: w.skillAssignments.filter((x) => x.skillId === id).map(({ role_slug, ...rest }) => rest) };
  },
  "skills.revoke": (w, params) => {
    const agent = needAgent(w, params);
    const id = needText(params, "skill_id");
    const before = w.skillAssignments.length;
    w.skillAssignments = w.skillAssignments.filter((x) => !(x.skillId === id && x.roleCode === w.roleCode(agent)));
    const removed = before !== w.skillAssignments.length;
    if (removed) w.recordAudit("skill_revoked", agent, `${id} was removed from ${agent.name}.`);
    return { ok: true, removed };
  },
  "skills.scan": (w) => ({ skills: w.skills.map((s) => ({ ...s })), errors: [], scanned_at: iso(w.now()) }),

  // steward (constitution and agent threads)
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
      stale_conversations: open.filter((c) => t - Date.parse(c.messages.length > 0 ? c.messages[c.messages.length - 1].timestamp : c.started_at) > staleAfter).map((c) => c.conversation_id),
      unresolved_escalations: w.conversations.filter((c) => c.status === "escalated").map((c) => c.conversation_id),
      overloaded_agents: Object.entries(load).filter(([, n]) => n > w.constitution.communication.max_concurrent_conversations_per_agent).map(([name]) => name),
      checked_at: iso(t),
    };
  },
  "steward.constitution.get": (w) => structuredClone(w.constitution),
  "steward.constitution.history": (w) => w.constitutionHistory.map((h) => ({ ...h })),
  "steward.constitution.update": (w, params) => constitutionUpdate(w, params),
  "steward.conversation.get": (w, params) => structuredClone(findConversation(w, params)),
  "steward.conversation.list": (w) => w.conversations.map((c) => ({ ...structuredClone(c), messages: [] })),
  "steward.health": (w) => ({ status: "ok", open_conversations: w.conversations.filter((c) => c.status === "open").length, escalated: w.conversations.filter((c) => c.status === "escalated").length, held_messages: w.conversations.reduce((n, c) => n + c.held_messages.length, 0), checked_at: iso(w.now()) }),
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
      conv = { conversation_id: newId("conv"), status: "open", participants: [from, to], intent: text(p.intent, "direct message") || "direct message", round_count: 0, started_at: iso(w.now()), loop_detected: false, held_messages: [], messages: [] };
      w.conversations.push(conv);
    }
    const message = { message_id: newId("smsg"), sequence: conv.messages.length + 1, from, to, content, timestamp: iso(w.now()), intent: conv.intent };
    conv.messages.push(message);
    conv.round_count = conv.messages.length;
    return { ...message, conversation_id: conv.conversation_id, steward_action: "routed" };
  },

  // tasks
  "task.list": (w) => w.tasks.map((t) => w.task(t)),
  "task.add": (w, params) => {
    const p = obj(params);
    const summary = needText(params, "summary", "description");
    const assignee = optText(params, "assigned_to", "assignedTo", "agent_id", "role_code");
    const agent = assignee ? w.findAgent({ assigned_to: assignee }) : null;
    if (assignee && !agent) throw notFound("agent", assignee);
    const state = TASK_STATES[text(p.state, "queued")] ?? "queued";
    const task = { id: newId("task"), summary, state, assignee: agent ? agent.agent_id : null, eta: text(p.eta) || null, started_at: state === "in_flight" ? w.now() : null, shipped_at: state === "shipped" ? w.now() : null, receipt: null, depends_on: Array.isArray(p.depends_on) ? p.depends_on.filter((d) => typeof d === "string") : [], created_at: w.now() };
    w.tasks.push(task);
    w.recordAudit("task_added", agent, `A task was added${agent ? ` for ${agent.name}` : ""}: "${summary}".`);
    return w.task(task);
  },
  "task.assign": (w, params) => {
    const id = needText(params, "task_id", "id");
    const task = byId(w.tasks, id);
    if (!task) throw notFound("task", id);
    const agent = w.findAgent({ assigned_to: optText(params, "assigned_to", "assignedTo", "agent_id", "role_code", "role_slug") }) ?? w.findAgent({ role_slug: optText(params, "role_slug") });
    if (!agent) throw notFound("agent", optText(params, "assigned_to", "agent_id", "role_code", "role_slug") ?? "(none)");
    task.assignee = agent.agent_id;
    w.recordAudit("task_assigned", agent, `"${task.summary}" was assigned to ${agent.name}.`);
    return w.task(task);
  },
  "task.transition": (w, params) => {
    const id = needText(params, "task_id", "id");
    const task = byId(w.tasks, id);
    if (!task) throw notFound("task", id);
    const raw = needText(params, "state", "to", "new_state");
    const state = TASK_STATES[raw];
    if (!state) throw new DaemonError("INVALID_PARAMS", `Unknown task state: ${raw}`);
    task.state = state;
    const t = w.now();
    if (state === "in_flight" && !task.started_at) task.started_at = t;
    if (state === "shipped") task.shipped_at = t;
    const agent = w.agentById(task.assignee);
    if (agent) {
      if (state === "in_flight") {
        agent.current_task_id = task.id;
        if (agent.status === "available" || agent.status === "idle") agent.status = "working";
      } else if (agent.current_task_id === task.id && state !== "blocked") {
        agent.current_task_id = null;
        if (agent.status === "working") agent.status = "available";
      }
    }
    w.recordAudit("task_transitioned", agent, `"${task.summary}" moved to ${state}.`);
    if (state === "shipped") addEvent(w, "deliverable_completed", agent, `${agent ? agent.name : "The team"} finished ${task.summary}.`, { task_id: task.id });
    return w.task(task);
  },

  "today.get": (w) => w.today(),

  // tuning
  "tuning.suggestions": (w) => [
    { id: "tune_swap_threshold", suggestion: "Lower the swap threshold to 65 while the team is new", metric: "swap_threshold", current: Math.round(w.healthConfig.swap_threshold * 100), proposed: 65 },
    { id: "tune_sweep_interval", suggestion: "Sweep drift every 10 seconds during launch week", metric: "drift_sweep_interval_seconds", current: 15, proposed: 10 },
  ],
  "tuning.record_override": (w, params) => {
    const entry = { id: newId("override"), suggestion_id: needText(params, "suggestion_id", "id"), value: obj(params).value ?? null, recorded_at: iso(w.now()) };
    w.tuningOverrides.push(entry);
    return { ...entry };
  },

  "ulvek.band": (w) => w.ulvekBand(),

  // zone 1 (the protected operating files)
  "zone1.status": (w) => ({ zone: "zone1", status: "sealed", files: 4 + w.agents.length * 4, verified_at: iso(w.now() - 5 * MINUTE) }),
  "zone1.verify": (w) => ({ ok: true, mismatches: [], verified_at: iso(w.now()) }),
};

function setCanonStatus(world, params, status) {
  const id = needText(params, "entry_id", "id");
  const entry = byId(world.canon, id) ?? byId(world.sharedCanon, id);
  if (!entry) throw notFound("canon entry", id);
  entry.status = status;
  return { ...entry };
}

function setHeadcount(world, params, status) {
  const id = needText(params, "request_id", "id");
  const entry = world.headcount.find((h) => h.request_id === id);
  if (!entry) throw notFound("headcount request", id);
  entry.status = status;
  entry.decided_at = iso(world.now());
  return { ...entry };
}

function findSwap(world, params) {
  const id = optText(params, "swap_id", "agent_id", "id");
  const swap = world.pendingSwaps.find((s) => s.swap_id === id || s.agent_id === id);
  if (!swap) throw notFound("pending swap", id ?? "(none)");
  return swap;
}

function findNotification(world, params) {
  const id = needText(params, "notification_id", "id");
  const n = world.notifications.find((x) => x.id === id);
  if (!n) throw notFound("notification", id);
  return n;
}

function findConversation(world, params) {
  const id = needText(params, "conversation_id", "id");
  const conv = world.conversations.find((c) => c.conversation_id === id);
  if (!conv) throw notFound("conversation", id);
  return conv;
}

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

module.exports = { METHODS, POLL_METHODS, evaluateIntent };
