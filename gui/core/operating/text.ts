// Text functions that turn the protocol's machine wording into plain first-person lines.
// Pattern tests ignore case; names never enter a pattern, they are compared as text.

import type { AcpEvent } from "../api/protocol";

export function escapeRegExp(text: string): string {
  return text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
}

/**
 * What follows `name` at the start of `text`, or undefined when the text does not start with it.
 * Names are compared as text, never compiled into a pattern: a name of any length stays readable.
 */
export function afterLeadingName(text: string, name: string, ignoreCase = false): string | undefined {
  const head = text.slice(0, name.length);
  const same = ignoreCase ? head.toLowerCase() === name.toLowerCase() : head === name;
  return same ? text.slice(name.length) : undefined;
}

/**
 * Remember the results of a pure text function. The poller re-sends mostly the same texts
 * every two seconds, so the feed is rebuilt mostly from remembered lines. What is no text (a
 * daemon's member of another type) is read as empty text.
 */
function remembered<T extends string | boolean>(fn: (text: string) => T): (text: unknown) => T {
  const cache = new Map<string, T>();
  return (text) => {
    const key = typeof text === "string" ? text : "";
    let out = cache.get(key);
    if (out === undefined) {
      if (cache.size > 5000) cache.clear();
      out = fn(key);
      cache.set(key, out);
    }
    return out;
  };
}

export function collapse(text: string): string {
  return text.replace(/\s+/g, " ").trim();
}

const SOFT_TERMS: readonly [RegExp, string | ((word: string) => string)][] = [
  [/\bwaiting_on_provider\b/gi, "waiting for model access"],
  [/provider unavailable/gi, "model access is not ready"],
  [/\bheartbeat\b/gi, "check-in"],
  [/wake packet/gi, "startup note"],
  [/\bliveness\b/gi, "check-in"],
  [/\bruntimes?\b/gi, (word) => (word.length > "runtime".length ? "agents" : "agent")],
];

export const softenTerms = remembered((text: string): string => {
  let out = text;
  for (const [pattern, replacement] of SOFT_TERMS) {
    out = typeof replacement === "string" ? out.replace(pattern, replacement) : out.replace(pattern, replacement);
  }
  return collapse(out);
});

export const plainQuotes = remembered((text: string): string =>
  collapse(
    text
      .replace(/[\u201C\u201D\u201E\u201F\u2033]/g, '"')
      .replace(/[\u2018\u2019\u201A\u201B\u2032]/g, "'")
      .replace(/"([^"]*)"/g, "$1"),
  ),
);

export const plainText = remembered((text: string): string => plainQuotes(softenTerms(text)));

const WAIT_TERMS: readonly [RegExp, string][] = [
  [/\bblockers\b/gi, "waits"],
  [/\bblocker\b/gi, "wait"],
  [/\bblocked\b/gi, "waiting"],
  [/\bunblock\b/gi, "next reply"],
];

export const waitTerms = remembered((text: string): string => {
  let out = plainText(text);
  for (const [pattern, replacement] of WAIT_TERMS) out = out.replace(pattern, replacement);
  return collapse(out);
});

/** Leading verbs and their running forms; whole words only ("finished" stays). */
export const LEADING_VERBS: readonly [string, string][] = [
  ["finish", "finishing"],
  ["define", "defining"],
  ["coordinate", "coordinating"],
  ["wire", "wiring"],
  ["draft", "drafting"],
  ["review", "reviewing"],
  ["prepare", "preparing"],
  ["build", "building"],
  ["create", "creating"],
  ["write", "writing"],
  ["take", "taking"],
  ["update", "updating"],
  ["connect", "connecting"],
  ["ship", "shipping"],
];
const LEADING_VERB_PATTERNS = LEADING_VERBS.map(([verb, running]) => [new RegExp(`^${verb}\\b`, "i"), running] as const);

export const JOINED_VERBS: readonly [string, string][] = [
  ["and assign", "and assigning"],
  ["and create", "and creating"],
  ["and write", "and writing"],
  ["and take", "and taking"],
  ["and review", "and reviewing"],
  ["and define", "and defining"],
];
const JOINED_VERB_PATTERNS = JOINED_VERBS.map(([from, to]) => [new RegExp(`\\b${from}\\b`, "gi"), to] as const);

export const taskPhrase = remembered((text: string): string => {
  let out = plainText(text)
    .replace(/\btask[_-]+/gi, "")
    .replace(/[_-]+/g, " ");
  out = collapse(out).replace(/\.+$/, "").trim();
  out = out.charAt(0).toLowerCase() + out.slice(1);
  for (const [pattern, running] of LEADING_VERB_PATTERNS) {
    if (pattern.test(out)) {
      out = out.replace(pattern, running);
      break;
    }
  }
  for (const [pattern, to] of JOINED_VERB_PATTERNS) out = out.replace(pattern, to);
  return out;
});

export function mention(name: string | undefined | null): string {
  return name ? `@${name}` : "@team";
}

export function mentionNames(text: string | undefined | null, names: readonly string[]): string {
  let out = waitTerms(text);
  for (const name of names) {
    if (!name) continue;
    out = mentionName(out, name);
  }
  return out;
}

const MENTION_TAIL = /\s*,/y;

/** Each "<name>," at the start or after a space becomes "@<name>,", ignoring the name's case. */
function mentionName(text: string, name: string): string {
  const [hay, key] = [text.toLowerCase(), name.toLowerCase()];
  // Case folding that changes a length would shift the places found: such text is searched as it stands.
  const folded = hay.length === text.length && key.length === name.length;
  const [within, sought] = folded ? [hay, key] : [text, name];
  let out = "";
  let copied = 0;
  for (let at = within.indexOf(sought); at >= 0; at = within.indexOf(sought, Math.max(at + 1, copied))) {
    if (at > 0 && !/\s/.test(text[at - 1])) continue;
    MENTION_TAIL.lastIndex = at + name.length;
    if (!MENTION_TAIL.test(text)) continue;
    out += `${text.slice(copied, at)}@${name},`;
    copied = MENTION_TAIL.lastIndex;
  }
  return out + text.slice(copied);
}

const FIRST_PERSON_REWRITES: readonly [RegExp, string][] = [
  [/^\s+handed\s+work\s+to\s+/i, "I handed this to "],
  [/^\s+flagged\s+a\s+blocker\s+for\s+/i, "I need help from "],
  [/^\s+filed\s+a\s+receipt\s+for\s+/i, "I filed a receipt for "],
  [/^\s+filed\s+a\s+receipt\s*:\s*/i, "I filed a receipt: "],
  [/^\s+assigned\s+/i, "I assigned "],
  [/^\s+recorded\s+an\s+assumption\s+for\s+/i, "I'm assuming this for "],
  [/^\s+to\s+/i, "To "],
];

export function firstPersonSummary(event: Pick<AcpEvent, "summary" | "actor_name">): string {
  const text = softenTerms(event.summary);
  const name = event.actor_name;
  const rest = name ? afterLeadingName(text, name) : undefined;
  if (rest === undefined) return text;
  for (const [tail, replacement] of FIRST_PERSON_REWRITES) {
    const found = tail.exec(rest);
    if (found) return replacement + rest.slice(found[0].length);
  }
  return text;
}

export function eventBody(event: Pick<AcpEvent, "summary">, targetNames: readonly string[]): string {
  let text = plainText(event.summary);
  const colon = text.indexOf(":");
  if (colon >= 0) text = text.slice(colon + 1).trim();
  return mentionNames(text, targetNames);
}

const DONE_TAIL = /^\s+finished\s+([^]*?)\.\s+@([^\s,]+),/i;

export function doneLine(text: string, actorName: string | undefined | null): string {
  const rest = actorName ? afterLeadingName(text, actorName, true) : undefined;
  const found = rest === undefined ? null : DONE_TAIL.exec(rest);
  if (!rest || !found) return text;
  return `I'm done with ${taskPhrase(found[1])}. @${found[2]},${rest.slice(found[0].length)}`;
}

const FILLER_PHRASES = new Set(["known from supplied context", "not yet known", "deliverable now", "next action"]);

function isFillerStep(line: string): boolean {
  const bare = line.replace(/[.:]+$/, "").trim();
  return FILLER_PHRASES.has(bare) || bare.startsWith("known from supplied context output") || bare.includes("output: artifacts/");
}

/**
 * Template lines that carry no news ("Not yet known", "**Next action.**", "Output: artifacts/..."),
 * one rule for the narration and the message feeds. The line is normalised (curly double quotes
 * straightened, "**" removed, white space collapsed, lower-cased); then up to three times a leading
 * "I handed this to <someone>: ", "handoff:" or "receipt:" and a leading label (up to 80 characters
 * without a colon, then ": ") are taken off. Filler when the line, at any of these steps and with
 * its trailing full stops and colons dropped, is one of the four phrases, starts with "known from
 * supplied context output" or contains "output: artifacts/".
 */
export const isFillerLine: (text: string | undefined | null) => boolean = remembered((text: string): boolean => {
  let line = collapse(text.replace(/[\u201C\u201D]/g, '"').replace(/\*\*/g, "")).toLowerCase();
  for (let step = 0; step < 3; step++) {
    if (isFillerStep(line)) return true;
    // Every opening taken off ends in a colon: a line without one (most of a feed) is as it was.
    if (!line.includes(":")) return false;
    const rest = line
      .replace(/^i handed this to [^:]*:\s*/, "")
      .replace(/^(?:handoff|receipt):\s*/, "")
      .replace(/^[^:]{1,80}:\s+/, "");
    if (rest === line) return false;
    line = rest;
  }
  return isFillerStep(line);
});

const SOURCE_NAMES: readonly [(t: string) => boolean, string][] = [
  [(t) => t.includes("claude"), "Claude"],
  [(t) => t.includes("openai") || t.includes("chatgpt"), "OpenAI"],
  [(t) => t.includes("gemini"), "Gemini"],
  [(t) => t.includes("deepseek"), "DeepSeek"],
  [(t) => t.includes("grok"), "Grok"],
];

export function connectedSources(personas: readonly { harness?: string }[], frameworks: readonly unknown[] | undefined): string[] {
  const out: string[] = [];
  const named = new Set<string>();
  // A text met before names what it named then: a team of thousands has a few harnesses.
  const met = new Set<string>();
  const take = (source: unknown) => {
    if (typeof source !== "string" || source === "" || met.has(source)) return;
    met.add(source);
    const lowered = source.toLowerCase();
    const name = SOURCE_NAMES.find(([test]) => test(lowered))?.[1] ?? source;
    const key = name.toLowerCase();
    if (named.has(key)) return;
    named.add(key);
    out.push(name);
  };
  for (const p of personas) {
    take(p.harness);
    if (out.length === 5) return out;
  }
  if (Array.isArray(frameworks)) {
    for (const f of frameworks) {
      take(f);
      if (out.length === 5) return out;
    }
  }
  return out;
}

/** "<n> <noun>" with the plural "s" unless n is 1; `pluralForm` for irregular nouns. */
export function count(n: number, noun: string, pluralForm = `${noun}s`): string {
  return `${n} ${n === 1 ? noun : pluralForm}`;
}
