// "@word" mentions of the team in a feed line: a word that is exactly a persona's full name or
// the first word of it (case counts) is a mention; any other "@word" is plain text. Names are
// compared as texts, never put into a pattern.

import type { Persona } from "../../core/store/records";

export interface MentionPart {
  text: string;
  mention: boolean;
}

const AT_WORD = /@([\p{L}\p{N}_]+)/gu;

export function mentionNamesOf(personas: readonly Pick<Persona, "name">[]): Set<string> {
  const names = new Set<string>();
  for (const persona of personas) {
    const full = (persona.name ?? "").trim();
    if (!full) continue;
    names.add(full);
    names.add(full.split(/\s+/)[0]);
  }
  return names;
}

export function splitMentions(text: string, names: ReadonlySet<string>): MentionPart[] {
  const parts: MentionPart[] = [];
  let plainFrom = 0;
  for (const match of text.matchAll(AT_WORD)) {
    if (!names.has(match[1])) continue;
    const at = match.index ?? 0;
    if (at > plainFrom) parts.push({ text: text.slice(plainFrom, at), mention: false });
    parts.push({ text: match[0], mention: true });
    plainFrom = at + match[0].length;
  }
  if (plainFrom < text.length) parts.push({ text: text.slice(plainFrom), mention: false });
  return parts;
}
