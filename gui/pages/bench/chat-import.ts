// Turning picked past chats into a new project: the intent their words imply, the project's
// name and brief, the selection rule and the `chat-import/create` body.

import { isText } from "../../core/guards";
import type { BuildEnv } from "../../core/planning/first-work";
import { planProject, type ProjectPlan } from "../../core/planning/project-plan";
import type { Calibration } from "../../core/planning/records";

export interface ChatCandidate {
  id: string;
  title?: string;
  provider?: string;
  messageCount?: number;
  preview?: string;
  sourceKind?: string;
  updatedAt?: string;
  sourcePath?: string;
}

export interface ChatScanReply {
  candidates: ChatCandidate[];
  total: number;
  offset: number;
  nextOffset?: number;
  scannedPaths: string[];
  errors: unknown[];
}

export const MAX_SELECTED = 5;
export const PAGE_SIZE = 5;
export const FALLBACK_NAME = "Imported Chat Project";

/** Substrings tested in this order; the first group with a hit gives the intent. */
export const IMPORT_INTENT_PATTERNS: readonly [intent: string, words: readonly string[]][] = [
  ["software", ["game", "app", "website", "site", "software", "code", "api", "saas", "prototype", "backend", "frontend", "mobile"]],
  ["design", ["flyer", "poster", "logo", "brand", "design", "visual", "mockup"]],
  ["content", ["write", "book", "story", "script", "blog", "newsletter", "content", "article"]],
  ["research", ["crypto", "stock", "mutual fund", "index fund", "etf", "market research", "source", "study", "research"]],
  ["evaluate", ["evaluate", "worth", "validate", "competitor", "competitive", "due diligence"]],
  ["plan", ["budget", "forecast", "financial", "finance", "retirement", "college savings", "buying a house"]],
  ["learn", ["learn", "teach", "practice", "course", "study"]],
  ["start", ["business", "startup", "venture", "launch", "idea"]],
];

export function inferImportIntent(candidates: readonly ChatCandidate[]): string {
  const text = candidates
    .map((c) => `${c.title ?? ""} ${c.preview ?? ""}`)
    .join(" ")
    .toLowerCase();
  return IMPORT_INTENT_PATTERNS.find(([, words]) => words.some((w) => text.includes(w)))?.[0] ?? "other";
}

export function importProjectName(candidates: readonly ChatCandidate[]): string {
  const named = candidates.find((c) => (c.title ?? "").trim().toLowerCase() !== "new chat");
  return named?.title?.trim() || FALLBACK_NAME;
}

export function importProjectBrief(candidates: readonly ChatCandidate[]): string {
  return [
    "Create a clean ZELK project from these imported chat sessions.",
    "Turn the prior chat context into an execution plan, preserve the useful context, ignore stale conversational noise, and start the right team for the actual work.",
    "",
    ...candidates.map((c, i) => `${i + 1}. ${c.title ?? ""} (${c.provider ?? ""}, ${c.messageCount ?? 0} messages): ${c.preview ?? ""}`),
  ].join("\n");
}

/** Toggles one candidate; a sixth is refused. Selection order is kept. */
export function toggleSelection(selected: readonly ChatCandidate[], candidate: ChatCandidate): ChatCandidate[] {
  if (selected.some((c) => c.id === candidate.id)) return selected.filter((c) => c.id !== candidate.id);
  if (selected.length >= MAX_SELECTED) return [...selected];
  return [...selected, candidate];
}

export function readScanReply(reply: unknown): ChatScanReply {
  const r = (reply ?? {}) as Record<string, unknown>;
  const candidates = Array.isArray(r.candidates)
    ? (r.candidates as unknown[]).filter((c): c is ChatCandidate => !!c && typeof (c as ChatCandidate).id === "string")
    : [];
  return {
    candidates,
    total: typeof r.total === "number" ? r.total : candidates.length,
    offset: typeof r.offset === "number" ? r.offset : 0,
    ...(typeof r.nextOffset === "number" ? { nextOffset: r.nextOffset } : {}),
    scannedPaths: Array.isArray(r.scannedPaths) ? r.scannedPaths.filter(isText) : [],
    errors: Array.isArray(r.errors) ? r.errors : [],
  };
}

export function scanHeader(reply: Pick<ChatScanReply, "total" | "offset">): string {
  return `${reply.total} candidate${reply.total === 1 ? "" : "s"} found · page starts at ${reply.offset + 1}`;
}

/** "<source kind with its first underscore as a space> · <time ago> · <source path>". */
export function candidateMetaLine(c: ChatCandidate, nowMs: number, timeAgo: (at: string, now: number) => string): string {
  const parts = [(c.sourceKind ?? "").replace("_", " ")];
  if (c.updatedAt) parts.push(timeAgo(c.updatedAt, nowMs));
  if (c.sourcePath) parts.push(c.sourcePath);
  return parts.filter((p) => p !== "").join(" · ");
}

/** A scan notice as text: the daemon may send texts or {path, message} records. */
export function noticeText(notice: unknown): string {
  if (typeof notice === "string") return notice;
  if (notice && typeof notice === "object") {
    const n = notice as { path?: unknown; message?: unknown; error?: unknown };
    const message = typeof n.message === "string" ? n.message : typeof n.error === "string" ? n.error : JSON.stringify(notice);
    return typeof n.path === "string" ? `${n.path}: ${message}` : message;
  }
  return String(notice);
}

export type ChatImportBody = Omit<ProjectPlan, "calibration"> & {
  project_name: string;
  project_description: string;
  intent: string;
  install_id: string;
  candidates: ChatCandidate[];
  calibration: Calibration & { intent: string; operatingStyle: "hands-on"; source: "chat_import"; selectedSessions: number };
};

export function buildChatImportBody(selected: readonly ChatCandidate[], installId: string, env: BuildEnv = {}): ChatImportBody {
  const intent = inferImportIntent(selected);
  const name = importProjectName(selected);
  const brief = importProjectBrief(selected);
  const { calibration, accepted, first_tasks, live_messages, first_decisions } = planProject(
    { intent, detail: brief, ownerTitle: "", operatingStyle: "hands-on", projectName: name },
    env,
  );
  return {
    project_name: name,
    project_description: brief,
    intent,
    install_id: installId,
    candidates: [...selected],
    accepted,
    first_tasks,
    live_messages,
    first_decisions,
    calibration: { ...calibration, intent, operatingStyle: "hands-on", source: "chat_import", selectedSessions: selected.length },
  };
}
