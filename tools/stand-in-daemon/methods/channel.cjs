"use strict";
// Channel.

const { newId, text } = require("../util.cjs");
const { obj, needText, limitOf, postLive } = require("./shared.cjs");

module.exports = {
  "channel.query": (w, params) =>
    [...w.channel]
      .sort((a, b) => b.at - a.at)
      .slice(0, limitOf(params, 50))
      .map((m) => w.channelMessage(m)),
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
    postLive(
      w,
      sender,
      content,
      "channel",
      sender ? {} : { fromName: message.fromName, fromRole: message.fromTitle, fromFramework: "ZELK" },
    );
    return w.channelMessage(message);
  },
};
