"use strict";
// Imports and new projects.

const { MINUTE, iso } = require("../util.cjs");
const { createProject } = require("../project-writer.cjs");
const { obj, limitOf } = require("./shared.cjs");
const { SAMPLE_CHATS } = require("../sample-team.cjs");

function chatCandidates(world) {
  const t = world.now();
  return SAMPLE_CHATS.map(([id, title, provider, messageCount, preview], i) => ({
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

// What every scan reports besides its candidates: files it could not read.
const SCAN_NOTICES = [
  { path: "~/Downloads/chatgpt-export/conversations.json", message: "2 conversations skipped: no messages" },
  { path: "~/.config/claude/conversations/draft.json", message: "Not a chat transcript" },
];

module.exports = {
  "chat_import.create": (w, params, ctx) => createProject(w, params, ctx, "chat_import"),
  "chat_import.scan": (w, params) => {
    const p = obj(params);
    const all = chatCandidates(w);
    const offset = Number.isInteger(p.offset) && p.offset >= 0 ? p.offset : 0;
    const limit = limitOf(params, 5);
    const page = all.slice(offset, offset + limit);
    const reply = {
      candidates: page,
      total: all.length,
      offset,
      scannedPaths: [
        typeof p.source_path === "string" && p.source_path.trim() ? p.source_path.trim() : "~/.config/claude/",
        "~/Downloads/chatgpt-export",
      ],
      errors: SCAN_NOTICES,
    };
    if (offset + limit < all.length) reply.nextOffset = offset + limit;
    return reply;
  },
  "project.create": (w, params, ctx) => createProject(w, params, ctx, "project"),
};
