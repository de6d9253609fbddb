// The prompt bar's wording and where a message goes.

import type { Persona } from "../../core/store/records";

export const TEAM_TARGET = "team";
export const HELP_TARGET = "zelk-help";
export const ATTACH_ACCEPT = "image/*,.pdf,.doc,.docx,.txt,.md,.csv,.json,.xlsx,.pptx,.zip";

export interface Attachment {
  id: string;
  name: string;
  type: string;
  size: number;
  previewUrl?: string;
}

export function formatAttachmentSize(bytes: number): string {
  if (bytes < 1024) return `${bytes}B`;
  if (bytes < 1_048_576) return `${Math.round(bytes / 1024)}KB`;
  return `${(bytes / 1_048_576).toFixed(1)}MB`;
}

export function targetLabelOf(target: string, personas: readonly Persona[], artifactCreator?: string): string {
  if (artifactCreator) return artifactCreator;
  if (target === HELP_TARGET) return "Ask about ZELK";
  if (target === TEAM_TARGET) return "Everyone";
  return personas.find((p) => p.roleCode === target)?.name ?? "Team";
}

export function placeholderOf(options: { artifactName?: string; target: string; chiefOfStaffName: string; targetLabel: string }): string {
  if (options.artifactName) return `Comment on ${options.artifactName}...`;
  if (options.target === HELP_TARGET) return "How do I add a team member? What does Agent Health do?...";
  if (options.target === TEAM_TARGET) return `Ask ${options.chiefOfStaffName} or give your team a directive...`;
  return `Message ${options.targetLabel}...`;
}

export function canSend(prompt: string, attachments: readonly Attachment[]): boolean {
  return prompt.trim() !== "" || attachments.length > 0;
}

export function composeMessage(prompt: string, attachments: readonly Attachment[]): string {
  const text = prompt.trim() || "Please review the attached file.";
  return attachments.length > 0 ? `${text}\n\nAttached: ${attachments.map((a) => a.name).join(", ")}` : text;
}

export type Recipient = { kind: "team" } | { kind: "persona"; roleCode: string };

/** The persona whose full name or first name is this name (any case). */
export function personaByFirstOrFullNameAnyCase(personas: readonly Persona[], name: string): Persona | undefined {
  const wanted = name.trim().toLowerCase();
  if (!wanted) return undefined;
  return personas.find((p) => {
    const full = p.name.trim().toLowerCase();
    return full === wanted || full.split(/\s+/)[0] === wanted;
  });
}

/** With an artifact open the message goes to its creator, never to the whole team. */
export function chooseRecipient(options: {
  artifactOpen: boolean;
  artifactCreator?: string;
  target: string;
  personas: readonly Persona[];
}): Recipient {
  const { artifactOpen, artifactCreator, target, personas } = options;
  if (!artifactOpen && target === TEAM_TARGET) return { kind: "team" };
  const creator = artifactOpen && artifactCreator ? personaByFirstOrFullNameAnyCase(personas, artifactCreator) : undefined;
  if (creator) return { kind: "persona", roleCode: creator.roleCode };
  if (artifactOpen || target === TEAM_TARGET || target === HELP_TARGET) return { kind: "persona", roleCode: "[COS]" };
  return { kind: "persona", roleCode: target };
}

export interface TextPart {
  text: string;
  mention: boolean;
}

/** The names a mention may name, of the personas named `personaNames` (full or first, lower
 *  case), longest first. */
export function mentionNamesOf(personaNames: readonly string[]): readonly string[] {
  const names = new Set<string>();
  for (const name of personaNames) {
    const full = name.trim();
    if (!full) continue;
    names.add(full.toLowerCase());
    names.add(full.split(/\s+/)[0].toLowerCase());
  }
  return [...names].sort((a, b) => b.length - a.length);
}

/** Splits a line into plain text and "@<name>" mentions of known persona names (full or first). */
export function splitMentions(text: string, personas: readonly Persona[]): TextPart[] {
  return splitMentionsOf(text, mentionNamesOf(personas.map((p) => p.name)));
}

/** As splitMentions, with the names of `mentionNamesOf` worked out once for many lines. */
export function splitMentionsOf(text: string, sorted: readonly string[]): TextPart[] {
  const parts: TextPart[] = [];
  let plain = "";
  let i = 0;
  while (i < text.length) {
    if (text[i] === "@") {
      const rest = text.slice(i + 1).toLowerCase();
      const name = sorted.find((n) => rest.startsWith(n) && !/[\p{L}\p{N}_]/u.test(rest.charAt(n.length)));
      if (name) {
        if (plain) parts.push({ text: plain, mention: false });
        plain = "";
        parts.push({ text: text.slice(i, i + 1 + name.length), mention: true });
        i += 1 + name.length;
        continue;
      }
    }
    plain += text[i];
    i += 1;
  }
  if (plain) parts.push({ text: plain, mention: false });
  return parts;
}
