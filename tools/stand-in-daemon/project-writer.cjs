"use strict";
// New projects for project.create and chat_import.create: a fresh folder beside the current
// session (or the folder the request names), holding enough of a project tree for a
// project switch to accept it and for a stand-in started there to show the planned team.

const fs = require("node:fs");
const path = require("node:path");
const { iso, newId, sha256, roleSlug, frameworkId, bareRoleCode, isObject, text } = require("./util.cjs");

function yamlQuote(value) {
  return '"' + String(value).replace(/\\/g, "\\\\").replace(/"/g, '\\"').replace(/\n/g, "\\n") + '"';
}

function folderName(projectName) {
  const slug = String(projectName ?? "")
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, "-")
    .replace(/^-+|-+$/g, "")
    .slice(0, 48);
  return slug.length > 0 ? slug : "zelk-project";
}

function isDirectory(dir) {
  try {
    return fs.statSync(dir).isDirectory();
  } catch {
    return false;
  }
}

// Where the new project goes. A named folder must be an absolute, normalised path without
// NUL bytes, inside an existing folder, and be missing or empty; otherwise the project gets
// a new folder beside the current session, named after the project.
function chooseFolder(sessionDir, params, DaemonError) {
  const named = typeof params.session_path === "string" ? params.session_path : null;
  if (named !== null) {
    const plain = named.replace(/\/+$/, "");
    if (named.includes("\0") || !path.isAbsolute(named) || plain.length === 0 || path.normalize(plain) !== plain) {
      throw new DaemonError("INVALID_PARAMS", `Not a usable project folder: ${named}`);
    }
    if (!isDirectory(path.dirname(plain))) {
      throw new DaemonError("INVALID_PARAMS", `The folder for the new project does not exist: ${path.dirname(plain)}`);
    }
    if (fs.existsSync(plain) && !(isDirectory(plain) && fs.readdirSync(plain).length === 0)) {
      throw new DaemonError("CONFLICT", `Not an empty folder: ${plain}`);
    }
    return plain;
  }
  const parent = path.dirname(path.resolve(sessionDir));
  const base = folderName(params.project_name);
  for (let i = 1; i < 1000; i++) {
    const candidate = path.join(parent, i === 1 ? base : `${base}-${i}`);
    if (!fs.existsSync(candidate)) return candidate;
  }
  throw new DaemonError("CONFLICT", "No free folder name for the new project");
}

function writeFile(file, content) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, content);
}

function writeJson(file, value) {
  writeFile(file, JSON.stringify(value, null, 2));
}

const TASK_STATES = { queued: "queued", in_flight: "queued", blocked: "blocked", shipped: "done", failed: "failed", abandoned: "failed" };

function writeTree(dir, params, now) {
  const stamp = iso(now);
  const name = text(params.project_name, "New project") || "New project";
  const description = text(params.project_description, name);
  const intent = text(params.intent, "other") || "other";
  for (const sub of [".zelk/acp", "agents", "registry", "roles/_shared", "tasks", "artifacts"]) {
    fs.mkdirSync(path.join(dir, sub), { recursive: true });
  }
  writeFile(
    path.join(dir, "zelk.yaml"),
    [
      "session:",
      `  name: ${yamlQuote(folderName(name))}`,
      "  topology: chief_of_staff",
      `  goal: ${yamlQuote(`${intent} ${description}`)}`,
      "  out_of_scope: []",
      "runtime:",
      "  mode: work_hours",
      "ulvek:",
      "  enabled: true",
      "",
    ].join("\n"),
  );
  writeJson(path.join(dir, ".zelk/session-meta.json"), {
    calibration: params.calibration ?? null,
    createdAt: stamp,
    frameworks: [],
    installId: typeof params.install_id === "string" ? params.install_id : null,
    ownerName: typeof params.owner_name === "string" ? params.owner_name : null,
    ownerTitle: typeof params.owner_title === "string" ? params.owner_title : null,
    projectDescription: description,
    projectName: name,
    projectType: intent,
    role: "",
  });

  const accepted = Array.isArray(params.accepted) ? params.accepted.filter(isObject) : [];
  const byInitials = new Map();
  const roster = [];
  const teamLines = [];
  for (const persona of accepted) {
    const initials = text(persona.initials);
    const title = text(persona.title, "Specialist");
    const harness = text(persona.harness, "Claude");
    const agentId = newId("agent");
    const slug = roleSlug(title, initials);
    byInitials.set(initials, { agentId, slug, name: text(persona.name) });
    const jd = text(persona.jd);
    writeJson(path.join(dir, "roles", slug, "jd-versions.json"), [
      { active: true, authored_by: "mirel", content: jd, created_at: stamp, hash: sha256(jd), version: 1 },
    ]);
    writeFile(
      path.join(dir, "registry", `${agentId}.yaml`),
      [
        `agent_id: ${yamlQuote(agentId)}`,
        `name: ${yamlQuote(text(persona.name))}`,
        `framework: ${yamlQuote(frameworkId(harness))}`,
        `role: ${yamlQuote(title)}`,
        `role_slug: ${yamlQuote(slug)}`,
        `registered_at: ${yamlQuote(stamp)}`,
        "",
      ].join("\n"),
    );
    const isCos = persona.isCoS === true;
    teamLines.push(`- ${text(persona.name)} [${initials}] - ${title} (${harness})${isCos ? " - Chief of Staff" : ""} - ${agentId}`);
    roster.push({
      activated_at: stamp,
      agent_id: agentId,
      current_task: null,
      framework: frameworkId(harness),
      health: 100,
      is_chief_of_staff: isCos,
      last_heartbeat_at: stamp,
      last_wake_at: stamp,
      layer: "active",
      name: text(persona.name),
      phase: "phase_1",
      role_slug: slug,
      status: "available",
      title,
      visible: true,
    });
  }

  const tasks = Array.isArray(params.first_tasks) ? params.first_tasks.filter(isObject) : [];
  for (const task of tasks) {
    const owner = byInitials.get(bareRoleCode(task.assignedTo));
    if (!owner) continue;
    const id =
      typeof task.id === "string" && /^[A-Za-z0-9_.-]+$/.test(task.id) && task.id !== "." && task.id !== ".." ? task.id : newId("task");
    const state = TASK_STATES[task.state] ?? "queued";
    const lines = [
      `task_id: ${yamlQuote(id)}`,
      `description: ${yamlQuote(text(task.summary))}`,
      'capability: "general"',
      `state: ${state}`,
      "priority: normal",
      "depends_on: []",
      `assigned_to: ${yamlQuote(owner.agentId)}`,
    ];
    if (state !== "queued") lines.push(`claimed_at: ${yamlQuote(text(task.startedAt, stamp) || stamp)}`);
    lines.push(`created_at: ${yamlQuote(stamp)}`, "created_by: owner", "");
    writeFile(path.join(dir, "tasks", `${id}.yaml`), lines.join("\n"));
    const entry = roster.find((r) => r.agent_id === owner.agentId);
    if (entry && entry.current_task === null) {
      entry.current_task = id;
      entry.status = "starting";
    }
  }

  if (roster.length > 0) {
    writeJson(path.join(dir, ".zelk/acp/team-roster.json"), { entries: roster, protocol: "ACP", updated_at: stamp, version: 1 });
    writeFile(
      path.join(dir, "roles/_shared/operating-state.md"),
      ["# ZELK Operating State", "", `Updated: ${stamp}`, `Project: ${name}`, "", "## Team", ...teamLines].join("\n"),
    );
  }

  const messages = Array.isArray(params.live_messages) ? params.live_messages.filter(isObject).slice(0, 3) : [];
  if (messages.length > 0) {
    const lines = messages.map((m) => {
      const sender = byInitials.get(bareRoleCode(m.agentId));
      return JSON.stringify({
        category: "general",
        content: text(m.content),
        from_name: text(m.fromName),
        from_role_slug: sender ? sender.slug : "system",
        from_title: text(m.fromRole),
        id: text(m.id) || newId("msg"),
        kind: "ambient",
        requires_action: false,
        timestamp_utc: text(m.at) || stamp,
      });
    });
    writeFile(path.join(dir, ".zelk/channel.jsonl"), lines.join("\n") + "\n");
  }

  const decisions = Array.isArray(params.first_decisions) ? params.first_decisions.filter(isObject) : [];
  if (decisions.length > 0) {
    writeJson(
      path.join(dir, ".zelk/decisions.json"),
      decisions.map((d) => {
        const sender = byInitials.get(bareRoleCode(d.from));
        return {
          actions: Array.isArray(d.actions)
            ? d.actions.filter(isObject).map((a) => ({ id: text(a.id), label: text(a.label), verb: text(a.verb) }))
            : [],
          created_at: text(d.filedAt) || stamp,
          detail: typeof d.context === "string" ? d.context : null,
          from_name: sender ? sender.name : "Mirel",
          from_role_slug: sender ? sender.slug : "system",
          id: text(d.id) || newId("decision"),
          proposal: text(d.proposal),
          type: "approval",
        };
      }),
    );
  }
  return { personas: roster.length, tasks: tasks.length, messages: messages.length, decisions: decisions.length };
}

function createProject(world, params, context, kind) {
  const { DaemonError } = require("./server.cjs");
  const p = isObject(params) ? params : {};
  if (typeof p.project_name !== "string" || p.project_name.trim().length === 0) {
    throw new DaemonError("INVALID_PARAMS", "Missing parameter: project_name");
  }
  const dir = chooseFolder(world.sessionDir, p, DaemonError);
  let seeded;
  try {
    seeded = writeTree(dir, p, world.now());
  } catch (err) {
    throw new DaemonError("IO_ERROR", `Failed to create project: ${err.message}`);
  }
  world.recordAudit(
    kind === "chat_import" ? "chat_import_created" : "project_created",
    null,
    `The owner created the project "${p.project_name.trim()}".`,
  );
  return { success: true, sessionPath: dir, seeded };
}

module.exports = { createProject, chooseFolder, folderName };
