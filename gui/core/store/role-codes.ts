// Role codes: a persona's short code in brackets, such as [COS] for the Chief of Staff.

import type { AcpAgent } from "../api/protocol";

/** Title keywords tested in this order; a plain substring test ("Director" holds "cto"). */
export const ROLE_CODE_KEYWORDS: readonly (readonly [readonly string[], string])[] = [
  [["chief of staff"], "[COS]"],
  [["cto"], "[CTO]"],
  [["cmo"], "[CMO]"],
  [["coo"], "[COO]"],
  [["cfo"], "[CFO]"],
  [["clo", "legal"], "[CLO]"],
];

const BRACKETED_CODE = /\[([A-Z][A-Za-z0-9]{1,5})\]/;
const TRAILING_CODE = /\s*\[[A-Z][A-Za-z0-9]{1,5}\]\s*$/;
const CHIEF_OF_STAFF = /chief of staff/i;

export function titleNamesChiefOfStaff(title: string | undefined | null): boolean {
  return CHIEF_OF_STAFF.test(title ?? "");
}

/**
 * Code of a role from its slug and title: a keyword of the title, else the slug's last part
 * when it is short, else the slug's initials and its 1-based position in `roles`. A slug the
 * list lacks takes `unlistedPosition` (the store's loaders count it as the first; the drift
 * poll writes 00).
 */
export function roleCodeFor(
  roleSlug: string | undefined,
  title: string | undefined,
  roles: readonly { role_slug?: string }[] = [],
  unlistedPosition: number = 1,
): string {
  const lowered = (title ?? "").toLowerCase();
  for (const [words, code] of ROLE_CODE_KEYWORDS) {
    if (words.some((word) => lowered.includes(word))) return code;
  }
  const slug = roleSlug ?? "";
  const parts = slug.split("-").filter(Boolean);
  const last = (parts.at(-1) ?? "").toUpperCase();
  if (/^[A-Z]{2,4}$/.test(last)) return `[${last}]`;
  const letters = parts
    .map((part) => part[0])
    .join("")
    .toUpperCase()
    .slice(0, 2);
  const found = roles.findIndex((role) => role.role_slug === slug);
  const position = found >= 0 ? found + 1 : unlistedPosition;
  return `[${letters}${String(position).padStart(2, "0")}]`;
}

/** Code of a protocol agent: a code in its title, the Chief of Staff, or its slug's initials. */
export function roleCodeForAgent(agent: AcpAgent, index: number): string {
  const title = agent.title ?? "";
  const found = BRACKETED_CODE.exec(title);
  if (found) return `[${found[1]}]`;
  if (titleNamesChiefOfStaff(title)) return "[COS]";
  const initials = (agent.role_slug ?? "")
    .split(/[-_]/)
    .filter(Boolean)
    .map((part) => part[0])
    .join("")
    .toUpperCase()
    .slice(0, 3);
  return `[${initials || `A${index + 1}`}]`;
}

/** Bracketed code found anywhere in a title, or undefined. */
export function bracketedCodeIn(title: string | undefined): string | undefined {
  const found = BRACKETED_CODE.exec(title ?? "");
  return found ? `[${found[1]}]` : undefined;
}

export function stripRoleCodeSuffix(title: string | undefined): string {
  const text = title ?? "";
  const stripped = text.replace(TRAILING_CODE, "");
  return stripped === "" ? text : stripped;
}

/** Whether a persona (or anything with its code and title) is the Chief of Staff. */
export const isChiefOfStaff = (p: { roleCode?: string; title?: string }) => p.roleCode === "[COS]" || titleNamesChiefOfStaff(p.title);

/** The first Chief of Staff among them. */
export function findChiefOfStaff<T extends { roleCode?: string; title?: string }>(personas: readonly T[]): T | undefined {
  return personas.find(isChiefOfStaff);
}
