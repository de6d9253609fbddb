// Filters and rewrites for the message feeds: protocol chatter is hidden, repeated lines
// are shown once, and a few machine phrasings are turned into plain speech.

import { afterLeadingName, escapeRegExp, isFillerLine } from "../operating/text";
import type { ChannelMessage, LiveMessage, Persona } from "../store/records";
import { cleanTaskTitle } from "./tasks";

export type ArtifactKind =
  "web" | "backend" | "social-visual" | "video" | "social" | "newsletter" | "blog" | "ecommerce" | "game" | "office" | "doc";

const ARTIFACT_RULES: readonly [ArtifactKind, readonly string[], readonly string[]][] = [
  ["web", ["html", "css", "tsx", "jsx", "vue", "svelte"], ["website", "landing", "page", "ui"]],
  ["backend", ["ts", "js", "py", "go", "rs", "java", "rb"], ["api", "service", "backend", "middleware"]],
  ["social-visual", ["png", "jpg", "jpeg", "gif", "webp", "svg"], ["image", "visual", "design", "flyer"]],
  ["video", ["mp4", "mov", "webm"], ["video"]],
  ["social", [], ["post", "linkedin", "twitter", "instagram", "social"]],
  ["newsletter", [], ["newsletter", "email"]],
  ["blog", [], ["blog", "seo"]],
  ["ecommerce", [], ["shop", "store", "ecommerce", "commerce"]],
  ["game", [], ["game"]],
  ["office", ["pdf", "docx", "xlsx", "pptx"], ["report", "forecast", "spreadsheet", "deck"]],
];

const EXTENSION_PATTERNS = new Map(
  ARTIFACT_RULES.map(([kind, extensions]) => [kind, new RegExp(`\\.(?:${extensions.join("|") || "(?!)"})(?![a-z0-9])`)]),
);

export function classifyArtifactKind(path: string | undefined | null, title: string | undefined | null): ArtifactKind {
  const text = `${path ?? ""} ${title ?? ""}`.toLowerCase();
  for (const [kind, , words] of ARTIFACT_RULES) {
    if (EXTENSION_PATTERNS.get(kind)!.test(text) || words.some((word) => text.includes(word))) return kind;
  }
  return "doc";
}

/** The feeds' name for the one filler-line rule (core/operating/text.ts). */
export { isFillerLine as isPlaceholderLine };

const NOISE_PHRASES = [
  "heartbeat",
  "waiting_on_provider",
  "waiting on provider",
  "provider unavailable",
  "wake packet",
  "claimed task",
  "released lease",
  "roster seeded",
  "bench seeded",
  "output: artifacts/",
  "known from supplied context",
  "no receipt is attached yet",
];

export function isProtocolNoise(message: Pick<LiveMessage, "fromRole" | "fromFramework" | "content" | "fromName">): boolean {
  if ((message.fromRole ?? "").toLowerCase().includes("agentic communications protocol")) return true;
  if ((message.fromFramework ?? "").toLowerCase() === "acp") return true;
  const content = message.content ?? "";
  const lowered = content.toLowerCase();
  if (NOISE_PHRASES.some((phrase) => lowered.includes(phrase))) return true;
  const name = message.fromName?.trim();
  if (name && /^\s*:/.test(afterLeadingName(content, name, true) ?? "")) return true;
  return isFillerLine(content);
}

const GERUNDS: readonly [RegExp, string][] = [
  [/^create\b/i, "creating"],
  [/^review\b/i, "reviewing"],
  [/^take\b/i, "taking"],
  [/^write\b/i, "writing"],
];

const FINISHED_TAIL = /^ finished (.+?)\. @(\w+),/;

/**
 * "<name> finished <task>. @<who>," at the start becomes "I'm done with <task>. @<who>,".
 * The task's text goes through `cleanTitle` first (the task-title cleaning unless told otherwise).
 */
export function rewriteFinishedLine(
  message: Pick<LiveMessage, "fromName" | "content">,
  cleanTitle: (task: string) => string = cleanTaskTitle,
): string {
  const content = message.content ?? "";
  const name = message.fromName?.trim();
  if (!name) return content;
  const rest = afterLeadingName(content, name);
  const found = rest === undefined ? null : FINISHED_TAIL.exec(rest);
  if (!rest || !found) return content;
  let title = cleanTitle(found[1]);
  for (const [verb, gerund] of GERUNDS) title = title.replace(verb, gerund);
  title = title.replace(/\band assign\b/g, "and assigning");
  return `I'm done with ${title}. @${found[2]},${rest.slice(found[0].length)}`;
}

/** What a feed item tells of its sender, of the persona of its role code. */
export type FeedSender = Pick<Persona, "roleCode" | "title" | "harness">;

/** The team as the feeds name its senders (a persona's status, which moves far more often, aside). */
export function feedSenders(personas: readonly Persona[]): FeedSender[] {
  return personas.map(({ roleCode, title, harness }) => ({ roleCode, title, harness }));
}

/** A channel message as a feed item: the sender's title and harness from the team, "System" for "[??]". */
export function channelMessageAsLive(message: ChannelMessage, personas: readonly FeedSender[]): LiveMessage {
  const sender = personas.find((p) => p.roleCode === message.fromRoleCode);
  return {
    id: message.id,
    type: message.kind === "escalation" ? "conversation" : "channel",
    fromName: message.fromName,
    fromRole: sender?.title || (message.fromRoleCode === "[??]" ? "System" : message.fromRoleCode),
    fromFramework: sender?.harness ?? "",
    content: message.text,
    at: message.at,
    agentId: message.fromRoleCode,
    conversationId: message.decisionId,
    severity: message.severity,
  };
}

export function isNotableChannelMessage(message: ChannelMessage): boolean {
  return message.kind === "escalation" || !!message.decisionId || typeof message.severity === "number";
}

export function matchesPeerFilter(message: LiveMessage, filterOn: boolean): boolean {
  return !filterOn || message.type === "peer_report" || typeof message.severity === "number";
}

export function normalizeMessageText(text: string | undefined | null): string {
  return (text ?? "")
    .replace(/\s+/g, " ")
    .replace(/^\s*(?:handoff|receipt):/i, "")
    .replace(/output: artifacts\/\S*/gi, "")
    .trim()
    .toLowerCase();
}

function timeOf(message: LiveMessage): number {
  const ms = Date.parse(message.at ?? "");
  return Number.isNaN(ms) ? 0 : ms;
}

/** The messages of one list once per sender and normalised text: each kept with its time, the
 *  latest (the last of equal times), in the order of each key's first message. */
export type DedupedPart = ReadonlyMap<string, { readonly message: LiveMessage; readonly at: number }>;

export function dedupedPart(list: readonly LiveMessage[]): DedupedPart {
  // Each message's time is read once: a feed of thousands would otherwise parse its times
  // again at every comparison of the sort.
  const byKey = new Map<string, { message: LiveMessage; at: number }>();
  for (const message of list) {
    if (!(message.content ?? "").trim()) continue;
    const key = `${message.fromName ?? ""}::${normalizeMessageText(message.content)}`;
    const at = timeOf(message);
    const present = byKey.get(key);
    if (!present || at >= present.at) byKey.set(key, { message, at });
  }
  return byKey;
}

/** The parts of lists taken in turn as one list: a later part's message of the same key and a
 *  time not earlier wins, in the place of the key's first message; oldest first. */
export function mergeDedupedParts(parts: readonly DedupedPart[]): LiveMessage[] {
  const byKey = new Map(parts[0]);
  for (const part of parts.slice(1)) {
    for (const [key, kept] of part) {
      const present = byKey.get(key);
      if (!present || kept.at >= present.at) byKey.set(key, kept);
    }
  }
  return [...byKey.values()].sort((a, b) => a.at - b.at).map((kept) => kept.message);
}

/** One message per sender and normalised text, the latest kept, oldest first. */
export function dedupeMessages(...lists: readonly (readonly LiveMessage[])[]): LiveMessage[] {
  return mergeDedupedParts(lists.map(dedupedPart));
}

const JD_HEADINGS = [
  "Role summary:",
  "Key responsibilities:",
  "Skills/capabilities:",
  "Communication expectations:",
  "Scope boundaries:",
  "Title:",
];
const PROJECT_CONTEXT_BLOCK = new RegExp(
  `\\n*Project context:[\\s\\S]*?(?=\\n(?:${JD_HEADINGS.map(escapeRegExp).join("|")})|$(?![\\s\\S]))`,
  "g",
);

export function stripProjectContext(text: string | undefined | null): string {
  if (!text) return "";
  // The block gives way to a paragraph break, so the heading after it stays apart from the text before.
  return text
    .replace(PROJECT_CONTEXT_BLOCK, "\n\n")
    .replace(/\n{3,}/g, "\n\n")
    .trim();
}
