// Project memory: signed canon entries, journal entries (handoffs among them) and shared
// canon, each shown only when a signed audit record vouches for it.

import { mapInFlight } from "../api/calls-in-flight";
import { getRoute, postRoute } from "../api/request-route";
import { readList, shape, text, texts, type Reader } from "../read-shape";
import type { MemoryEntry, RoleRecord } from "./records";
import { codeRoles, readRoles } from "./role-slugs";

interface AuditRecord {
  timestamp?: string;
  action?: string;
  actor?: string;
  subject?: string;
  signature?: string;
  detail?: { kind?: string; entry_id?: string; role_slug?: string };
}

interface CanonEntry {
  id?: string;
  status?: string;
  type?: string;
  content?: string;
  created_at?: string;
}

interface JournalEntry {
  role_slug?: string;
  agent_id?: string;
  timestamp?: string;
  summary?: string;
  decisions_made?: string[];
  open_questions?: string[];
}

interface SharedEntry {
  id?: string;
  status?: string;
  topic?: string;
  content?: string;
  contributed_by?: string[];
  created_at?: string;
  updated_at?: string;
}

export const JOURNAL_MATCH_WINDOW_MS = 10_000;

export function titleRule(text: string | undefined, fallback: string): string {
  const first =
    (text ?? "")
      .trim()
      .split(/\n|\. /)[0]
      ?.trim() ?? "";
  if (!first) return fallback;
  return first.length > 72 ? `${first.slice(0, 69)}...` : first;
}

export function excerptRule(text: string | undefined): string | undefined {
  const collapsed = (text ?? "").replace(/\s+/g, " ").trim();
  if (!collapsed) return undefined;
  return collapsed.length > 180 ? `${collapsed.slice(0, 177)}...` : collapsed;
}

function hex(signature: string): string {
  return signature.startsWith("0x") ? signature : `0x${signature}`;
}

const readAuditRecord = shape<AuditRecord>({
  timestamp: text,
  action: text,
  actor: text,
  subject: text,
  signature: text,
  detail: shape<NonNullable<AuditRecord["detail"]>>({ kind: text, entry_id: text, role_slug: text }),
});
const readCanonEntry = shape<CanonEntry>({ id: text, status: text, type: text, content: text, created_at: text });
const readJournalEntry = shape<JournalEntry>({
  role_slug: text,
  agent_id: text,
  timestamp: text,
  summary: text,
  decisions_made: texts,
  open_questions: texts,
});
const readSharedEntry = shape<SharedEntry>({
  id: text,
  status: text,
  topic: text,
  content: text,
  contributed_by: texts,
  created_at: text,
  updated_at: text,
});

/** A list reply read item by item; a failed request or a reply that is no list is empty. */
async function listOr<T>(request: Promise<unknown>, read: Reader<T>): Promise<T[]> {
  try {
    return readList(read)(await request);
  } catch {
    return [];
  }
}

function timeOf(value: string | undefined): number {
  const t = value ? Date.parse(value) : NaN;
  return Number.isNaN(t) ? NaN : t;
}

/** What memory is joined from: the roles with their codes, the signed canon records, each role's canon and journal, the shared canon. */
export interface MemorySources {
  roles: { slug: string; code: string }[];
  audit: AuditRecord[];
  /** In the roles' order. */
  perRole: { canon: CanonEntry[]; journal: JournalEntry[] }[];
  shared: SharedEntry[];
}

/**
 * The reads memory needs, in the order the page makes them: the signed records, each role's
 * canon and journal (a few roles at a time), then the shared canon.
 */
export async function readMemorySources(roles?: RoleRecord[]): Promise<MemorySources> {
  const list = roles ?? (await readRoles()) ?? [];
  const coded = codeRoles(list);
  const audit = (await listOr(postRoute("audit/query", { action: "canon.written", limit: 1000 }), readAuditRecord)).filter(
    (r) => r && typeof r.signature === "string" && r.signature !== "",
  );
  const perRole = await mapInFlight(coded, async ({ slug }) => ({
    canon: await listOr(postRoute("canon", { role_slug: slug }), readCanonEntry),
    journal: await listOr(postRoute("canon/journal", { role_slug: slug }), readJournalEntry),
  }));
  const shared = await listOr(getRoute("canon/shared"), readSharedEntry);
  return { roles: coded, audit, perRole, shared };
}

/** The entries each signed record vouches for, newest first. A plain function of its sources. */
export function joinMemory({ roles, audit, perRole, shared: sharedEntries }: MemorySources): MemoryEntry[] {
  const codeBySlug = new Map<string, string>();
  for (const { slug, code } of roles) if (!codeBySlug.has(slug)) codeBySlug.set(slug, code);
  // The journal records by role and actor, in the audit's order, each with its time.
  const journalRecords = new Map<string | undefined, Map<string | undefined, { record: AuditRecord; at: number }[]>>();
  const index = new Map<string, AuditRecord>();
  for (const record of audit) {
    const kind = record.detail?.kind;
    const entryId = record.detail?.entry_id;
    if (kind === "journal") {
      const role = record.detail?.role_slug;
      let byActor = journalRecords.get(role);
      if (!byActor) journalRecords.set(role, (byActor = new Map()));
      let records = byActor.get(record.actor);
      if (!records) byActor.set(record.actor, (records = []));
      records.push({ record, at: timeOf(record.timestamp) });
    } else if (kind !== undefined && entryId !== undefined) index.set(`${kind}:${entryId}`, record);
  }

  const entries: MemoryEntry[] = [];
  const used = new Set<AuditRecord>();
  perRole.forEach(({ canon: canonList, journal: journalList }, i) => {
    const { code } = roles[i];
    for (const canon of canonList) {
      const record = canon?.status === "active" ? index.get(`canon:${canon.id}`) : undefined;
      if (!record) continue;
      entries.push({
        id: String(canon.id),
        roleCode: code,
        kind: "canon",
        title: titleRule(canon.content, `${canon.type ?? ""} canon`.trim()),
        excerpt: excerptRule(canon.content),
        writtenAt: canon.created_at,
        inherited: false,
        signature: hex(record.signature!),
      });
    }
    for (const journal of journalList) {
      if (!journal) continue;
      const at = timeOf(journal.timestamp);
      let best: AuditRecord | undefined;
      let bestDistance = Infinity;
      for (const { record, at: recordAt } of journalRecords.get(journal.role_slug)?.get(journal.agent_id) ?? []) {
        if (used.has(record)) continue;
        const distance = Math.abs(recordAt - at);
        if (distance < bestDistance) {
          best = record;
          bestDistance = distance;
        }
      }
      if (!best || !(bestDistance <= JOURNAL_MATCH_WINDOW_MS)) continue;
      used.add(best);
      const inherited = /inherited|handoff|transferred/i.test(journal.summary ?? "");
      const parts = [journal.summary ?? ""];
      if (Array.isArray(journal.decisions_made) && journal.decisions_made.length > 0)
        parts.push(`Decisions: ${journal.decisions_made.join("; ")}`);
      if (Array.isArray(journal.open_questions) && journal.open_questions.length > 0)
        parts.push(`Open: ${journal.open_questions.join("; ")}`);
      entries.push({
        id: `${journal.role_slug}_${journal.timestamp}`,
        roleCode: code,
        kind: inherited ? "handoff" : "journal",
        title: titleRule(journal.summary, inherited ? "Role handoff" : "Journal entry"),
        excerpt: excerptRule(parts.filter(Boolean).join(" ")),
        writtenAt: journal.timestamp,
        inherited,
        signature: hex(best.signature!),
      });
    }
  });

  for (const shared of sharedEntries) {
    if (!shared || shared.status !== "active") continue;
    const record = index.get(`shared:${shared.id}`);
    const contributor = (Array.isArray(shared.contributed_by) ? shared.contributed_by : []).find((slug) => codeBySlug.has(slug));
    if (!record || !contributor) continue;
    entries.push({
      id: String(shared.id),
      roleCode: codeBySlug.get(contributor),
      kind: "shared",
      title: shared.topic ?? "",
      excerpt: excerptRule(shared.content),
      writtenAt: shared.updated_at || shared.created_at,
      inherited: false,
      signature: hex(record.signature!),
    });
  }

  return entries
    .map((entry, i) => ({ entry, i, t: timeOf(entry.writtenAt) }))
    .sort((a, b) => (Number.isNaN(b.t) ? -Infinity : b.t) - (Number.isNaN(a.t) ? -Infinity : a.t) || a.i - b.i)
    .map((x) => x.entry);
}

/** Memory as the page shows it. */
export async function loadMemory(roles?: RoleRecord[]): Promise<MemoryEntry[]> {
  return joinMemory(await readMemorySources(roles));
}
